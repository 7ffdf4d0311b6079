#include "fenly/random_number_writer.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  // With a standard descriptor closed, the output file would take its number and receive
  // what is meant for standard output or error.
  if (!platform::reopenStandardDescriptors()) return kWriteFailed;
  return runFenly(argc, argv);
}
