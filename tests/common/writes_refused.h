// Makes the settings store refuse writes, for real, also when the tests run as root.
#pragma once

#include <sys/resource.h>

#include <csignal>

// While one lives, this process cannot grow any file (or none beyond `limit` bytes), so every
// write to the store is refused (or cut short) while what is stored stays readable. File
// permissions would not stop a test run as root; this does.
class WritesRefused {
 public:
  explicit WritesRefused(rlim_t limit = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Without this the first refused write would end the process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~WritesRefused() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  WritesRefused(const WritesRefused&) = delete;
  WritesRefused& operator=(const WritesRefused&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};
