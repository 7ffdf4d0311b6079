#include "platform/process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace platform {
namespace {

std::string& programToken() {
  static std::string token = "program.exe";
  return token;
}

std::string& argumentText() {
  static std::string text;
  return text;
}

// The base name, without blanks and without any ".exe" of its own, then ".exe".
std::string makeProgramToken(const char* argv0) {
  std::string name = argv0 != nullptr ? argv0 : "program";
  std::size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  std::string token;
  for (char c : name) {
    if (c != ' ') token.push_back(c);
  }
  for (std::size_t at; (at = token.find(".exe")) != std::string::npos;) token.erase(at, 4);
  if (token.empty()) token = "program";
  return token + ".exe";
}

}  // namespace

void setCommandLine(int argc, const char* const* argv) {
  programToken() = makeProgramToken(argc > 0 ? argv[0] : nullptr);
  std::string& text = argumentText();
  text.clear();
  for (int i = 1; i < argc; ++i) {
    text += ' ';
    text += argv[i];
  }
}

std::string commandLine() { return programToken() + argumentText(); }

bool reopenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open takes the lowest free descriptor, which is fd itself.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened < 0) return false;
    if (opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
  return true;
}

int openDocument(const std::string& file, const std::string& params) {
  std::vector<std::string> args = {"xdg-open", file};
  if (!params.empty()) args.push_back(params);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The caller does not wait for the opener, and no thread of this process may wait for
  // it either (the caller may be a library unloaded while the document is open): a short-
  // lived child starts the opener and ends, so the opener is reaped by the system.
  pid_t child = fork();
  if (child < 0) return 0;
  if (child == 0) {
    pid_t opener;
    _exit(posix_spawnp(&opener, "xdg-open", nullptr, nullptr, argv.data(), environ) == 0 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return 0;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

bool processRuns(long pid) {
  if (pid <= 0 || static_cast<long>(static_cast<pid_t>(pid)) != pid) return false;
  // Signal 0 only asks: EPERM is a process that runs under another user.
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace platform
