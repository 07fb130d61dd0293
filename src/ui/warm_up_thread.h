// fontconfig reading its whole configuration and its caches takes a few milliseconds of the start
// and needs neither the application nor the display. A thread of its own reads it while the
// application connects to the display; Qt's first use of fontconfig then finds it loaded.
#pragma once

namespace morvane {

// Starts the thread. Called by main, first thing.
void StartWarmUp();

// Waits for the thread's end. Called on the GUI thread before anything lists fonts, which would
// otherwise read the same configuration again meanwhile, and before anything may fork (a first
// connection to the session bus may start a helper): the child must not find the thread's locks
// held.
void WaitForWarmUp();

}  // namespace morvane
