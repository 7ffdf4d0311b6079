// For tests: collects the messages of what reaches Application()->OnException while it
// lives, in place of the exception box.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/widgets/application.h"

namespace widgets::testing_support {

class CaughtExceptions {
 public:
  CaughtExceptions() {
    Application()->OnException = [this](TObject*, const std::exception& error) {
      messages.push_back(error.what());
    };
  }
  ~CaughtExceptions() { Application()->OnException = nullptr; }
  CaughtExceptions(const CaughtExceptions&) = delete;
  CaughtExceptions& operator=(const CaughtExceptions&) = delete;

  std::vector<std::string> messages;
};

}  // namespace widgets::testing_support
