// Much of the time to the first window goes to work that need not be done on the GUI thread:
// fontconfig reading its whole configuration and its caches, Qt listing the fonts and looking up
// the fallbacks of the window's font, and the first connection to the session bus, which without
// a session means starting a helper process. A thread of its own does them while the application
// connects to the display and the window makes its controls.
#pragma once

namespace morvane {

// Starts the thread on fontconfig's configuration. Called once, by main, first thing.
void StartWarmUp();

// The application object exists: the thread goes on to Qt's list of fonts, the window font's
// fallbacks, then the session bus.
void WarmUpWithApplication();

// Waits until the fonts are listed, or until the thread ends if it was not told to list them.
// Called on the GUI thread before anything measures or draws text, which would otherwise do the
// same work again meanwhile. In a build whose allocator may be left locked in the child of a fork
// (a first connection to the session bus may fork), it waits for the thread's end instead.
void WaitForFontList();

// Waits for the thread's end. Called by main before the application object goes.
void EndWarmUp();

}  // namespace morvane
