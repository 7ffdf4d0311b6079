// A program that a test starts in the current directory and signals in the middle of its
// run: started with every signal at its default and none held, its standard output to a
// file of the test's choosing.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

class RunningProgram {
 public:
  RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                 const std::string& outName = "/dev/null");
  // A run still going is killed (SIGKILL) and waited for.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  // Waits until a file of the current directory that was not there at the start, whose
  // name starts with prefix and ends with suffix, holds bytes, then stops the program
  // (SIGSTOP). False when the program ended first (it is then waited for).
  bool stopOnceWritten(const std::string& prefix, const std::string& suffix);
  // Sends signal (and SIGCONT to a stopped program) and waits for the end; the wait
  // status.
  int endBy(int signal);

 private:
  pid_t pid_ = -1;
  std::set<std::string> before_;
};
