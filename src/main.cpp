// The game: one window; closing it ends the program.
#include <QApplication>
#include <exception>

#include "champions/prompter.h"
#include "ui/accessibility_switch.h"
#include "ui/main_form.h"
#include "ui/session_signals.h"
#include "ui/translators.h"

int main(int argc, char* argv[]) {
  morvane::SessionSignals sessionSignals;
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Telvik");
  QApplication::setApplicationName("Morvane");
  // Ties the window to its menu entry: the Wayland app id, the X11 window class's desktop file.
  QGuiApplication::setDesktopFileName(MORVANE_DESKTOP_ID);
  morvane::InstallSystemTranslators();
  morvane::AccessibilitySwitch accessibilitySwitch;
  try {
    TFormMain form;
    sessionSignals.CloseOnSignal(form);
    form.show();
    return app.exec();
  } catch (const std::exception& error) {
    sessionSignals.Listen();
    morvane::CurrentPrompter().ShowMessage(nullptr, QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
