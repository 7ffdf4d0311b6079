/*
 * Passes both requests to the platform layer, refusing over-long text before anything is opened.
 */
#include "common/file_helpers.h"

#include "platform/file_system.h"
#include "platform/process.h"

int shellOpen(const std::string& file, const std::string& params, std::size_t maxChars) {
  if (file.size() > maxChars || params.size() > maxChars) return 0;
  return platform::openDocument(file, params);
}

int fileAgeOf(const std::string& name) { return platform::fileAge(name); }
