/*
 * Collects error texts in one string and pads short texts.
 */
#include "morvik/characterizable.h"

std::string Characterizable::errorText() {
  // Stores the default, so a later appendError continues after it.
  if (errors.empty()) errors = defaultError;
  return errors;
}

std::string Characterizable::appendError(const std::string& message) {
  errors += separator + message;
  return errors;
}

std::string Characterizable::padTo11(const std::string& text) {
  std::string padded = text;
  // Longer text comes back uncut.
  if (padded.size() < 11) padded.append(11 - padded.size(), ' ');
  return padded;
}
