#include "font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace morvane {

// Qt loads the same default configuration with FcInit; once it is there, Qt's call only finds it.
FontConfigWarmUp::FontConfigWarmUp() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself when it needs it.
  }
}

FontConfigWarmUp::~FontConfigWarmUp() {
  Wait();
}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace morvane
