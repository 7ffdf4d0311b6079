/*
 * Lowers only the soft limit and leaves the hard one, so the destructor can raise it again without
 * privilege.
 */
#include "common/testing/file_size_limit.h"

#include <sys/resource.h>

#include <csignal>

FileSizeLimit::FileSizeLimit(std::size_t limit) {
  // Ignored before the limit drops, because the signal's default action ends the process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit current;
  getrlimit(RLIMIT_FSIZE, &current);
  previous_ = current.rlim_cur;
  current.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &current);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit current;
  getrlimit(RLIMIT_FSIZE, &current);
  current.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &current);
  std::signal(SIGXFSZ, previousHandler_);
}
