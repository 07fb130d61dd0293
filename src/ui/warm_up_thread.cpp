#include "warm_up_thread.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace morvane {

namespace {

// Joined at the latest when the program ends, if nothing waited for it before.
std::jthread warmUp;

}  // namespace

void StartWarmUp() {
  try {
    // Qt loads the same default configuration with FcInit.
    warmUp = std::jthread(FcInit);
  } catch (const std::system_error&) {
    // Without a thread Qt reads it itself when it needs it.
  }
}

void WaitForWarmUp() {
  if (warmUp.joinable()) warmUp.join();
}

}  // namespace morvane
