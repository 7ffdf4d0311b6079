// Files that must not outlive a run ended by SIGTERM, SIGINT, SIGHUP or SIGQUIT, such as
// the temporary of an output not yet given its name: such a signal removes every file
// registered here, then ends the process as the signal would have (its exit status and
// core dump as before). A signal the process ignores stays ignored. At most 16 files are
// registered at once; a file beyond that is left to the next start-up clean-up.
#pragma once

#include <string>

namespace platform {

void removeOnInterrupt(const std::string& path);
// Takes path off the list (it was renamed or removed).
void keepOnInterrupt(const std::string& path);

}  // namespace platform
