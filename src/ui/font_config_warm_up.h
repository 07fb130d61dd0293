// The first text measured waits for fontconfig to read its whole configuration and its caches and
// for Qt to list the fonts: a good part of the time to the first window. A thread of its own does
// both while the application connects to the display and makes the window's controls.
#pragma once

namespace morvane {

// Starts the thread on fontconfig's configuration. Called once, by main, first thing.
void StartFontConfigWarmUp();

// The application object exists: the thread goes on to Qt's list of fonts.
void WarmUpFontDatabase();

// Waits for the thread, where one was started; without WarmUpFontDatabase it stops after the
// configuration. Called on the GUI thread before anything measures or draws text, which would
// otherwise do the same work again meanwhile, and before anything may fork (a first connection to
// the session bus may start one): the child must not find the thread's locks held.
void WaitForFontConfig();

}  // namespace morvane
