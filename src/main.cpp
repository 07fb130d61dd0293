// The game: one window; closing it ends the program.
#include <QApplication>
#include <exception>

#include "champions/prompter.h"
#include "store/settings_store.h"
#include "ui/accessibility_switch.h"
#include "ui/board_accessible.h"
#include "ui/game_icon.h"
#include "ui/main_form.h"
#include "ui/menu_bar_style.h"
#include "ui/session_signals.h"
#include "ui/translators.h"
#include "ui/warm_up_thread.h"

int main(int argc, char* argv[]) {
  morvane::StartWarmUp();
  morvane::SessionSignals sessionSignals;
  QApplication app(argc, argv);
  QApplication::setOrganizationName(morvane::kOrganization);
  QApplication::setApplicationName(morvane::kApplication);
  // Ties the window to its menu entry: the Wayland app id, the X11 window class's desktop file.
  QGuiApplication::setDesktopFileName(MORVANE_DESKTOP_ID);
  morvane::InstallSystemTranslators();
  morvane::InstallBoardAccessibility();
  morvane::InstallMenuBarStyle();
  try {
    morvane::TFormMain form;
    sessionSignals.CloseOnSignal(form);
    form.show();
    // Its calls on the session bus wait until the window is on its way to the screen.
    morvane::AccessibilitySwitch accessibilitySwitch;
    return app.exec();
  } catch (const std::exception& error) {
    sessionSignals.Listen();
    morvane::WaitForWarmUp();
    morvane::InstallGameIcon(nullptr);
    morvane::AccessibilitySwitch accessibilitySwitch;
    morvane::CurrentPrompter().ShowMessage(nullptr, QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
