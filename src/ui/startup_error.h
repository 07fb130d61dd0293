// A failure during start-up that ends the program with a message.
#pragma once

#include <stdexcept>

namespace morvane {

class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvane
