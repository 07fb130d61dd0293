// fontconfig reads its whole configuration and its caches the first time text is measured: a good
// part of the time to the first window. Started first thing, a thread of its own does that while
// the application connects to the display.
#pragma once

#include <thread>

namespace morvane {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();

  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Waits for the configuration. Called before anything measures or draws text, so that Qt never
  // uses fontconfig while the thread does.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace morvane
