/*
 * Stores the command line before WinMain starts the application with it.
 */
#include "platform/process.h"
#include "tarvo/application.h"
#include "tarvo/win_main.h"

int main(int argc, char** argv) {
  platform::setCommandLine(argc, argv);
  return WinMain(runApplication);
}
