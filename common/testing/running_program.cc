/*
 * Forks and executes one child, then steers it with signals and watches it through waitpid. The
 * constructor records the directory's names, which stopOnceWritten later uses to pick out new
 * files. A positive pid_ means a child still to be waited for; the method that reaps it sets pid_
 * to -1, so a later endBy or the destructor sends nothing to a recycled process number.
 */
#include "common/testing/running_program.h"

#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::string& outName) {
  // Listed before the fork, so no file the child makes can slip into before_.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    before_.insert(entry.path().filename().string());
  }
  pid_ = fork();
  if (pid_ != 0) return;
  // The signal mask and ignored signals survive execv, so both are reset in the child.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) ::signal(signal, SIG_DFL);
  if (std::freopen(outName.c_str(), "w", stdout) == nullptr) _exit(127);
  std::vector<char*> argv = {const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from the
  // test.
  _exit(127);
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) endBy(SIGKILL);
}

bool RunningProgram::stopOnceWritten(const std::string& prefix, const std::string& suffix) {
  for (;;) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::string name = entry.path().filename().string();
      struct stat info;
      if (name.starts_with(prefix) && name.ends_with(suffix) && !before_.count(name) &&
          stat(name.c_str(), &info) == 0 && info.st_size > 0) {
        kill(pid_, SIGSTOP);
        return true;
      }
    }
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    usleep(200);
  }
}

int RunningProgram::endBy(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  // A stopped process acts on a signal such as SIGTERM only once continued, so without this the
  // wait below could hang.
  kill(pid_, SIGCONT);
  int status = -1;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return status;
}
