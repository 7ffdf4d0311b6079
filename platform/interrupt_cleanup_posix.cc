#include "platform/interrupt_cleanup.h"

#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// A registered path; the handler reads only slots whose used flag is set, and the flag is
// set after the path is written (and cleared before it changes) with the signals held.
struct Slot {
  volatile sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};

std::array<Slot, 16> slots;

void removeRegistered(int signal) {
  for (const Slot& slot : slots) {
    if (slot.used) unlink(slot.path);
  }
  // The handler was reset to the default on entry (SA_RESETHAND) and the signal is not
  // held (SA_NODEFER): raising it again ends the process the way it would have ended.
  raise(signal);
}

void installHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int signal : kEndingSignals) {
    struct sigaction current;
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = removeRegistered;
    sigemptyset(&action.sa_mask);
    for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(signal, &action, nullptr);
  }
}

// Holds the ending signals back for the life of the object.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : kEndingSignals) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

}  // namespace

void removeOnInterrupt(const std::string& path) {
  if (path.empty() || path.size() >= PATH_MAX) return;
  SignalsHeld held;
  installHandlers();
  for (Slot& slot : slots) {
    if (slot.used) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used = 1;
    return;
  }
}

void keepOnInterrupt(const std::string& path) {
  SignalsHeld held;
  for (Slot& slot : slots) {
    if (slot.used && path == slot.path) {
      slot.used = 0;
      return;
    }
  }
}

}  // namespace platform
