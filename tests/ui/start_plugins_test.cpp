// The window comes up without loading a single image format plugin: its pictures are read as the
// PNGs they are, and the menu bar's overflow icon waits until it is drawn. A process of its own,
// as any picture read elsewhere could load them first.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

#include "common/recording_prompter.h"
#include "common/temporary_store.h"
#include "ui/board_accessible.h"
#include "ui/main_form.h"
#include "ui/menu_bar_style.h"

using namespace morvane;
using namespace morvane::test;

namespace {

bool ImagePluginLoaded() {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return true;
  return maps.readAll().contains("/imageformats/");
}

}  // namespace

class StartPluginsTest : public QObject {
  Q_OBJECT

 private slots:
  void TheWindowLoadsNoImagePlugin() {
    TemporaryStore store;
    QVERIFY(store.valid());
    RecordingPrompter prompter;
    InstallBoardAccessibility();
    InstallMenuBarStyle();
    QStyle* base = static_cast<QProxyStyle*>(QApplication::style())->baseStyle();
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The icon is set once the window is shown.
    QTRY_VERIFY(form.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(!ImagePluginLoaded());
    // The overflow icon, once asked for, is the style's own.
    const QIcon late =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon own = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(late.availableSizes(), own.availableSizes());
    QVERIFY(!own.availableSizes().isEmpty());
    for (const QSize& size : own.availableSizes())
      QCOMPARE(late.pixmap(size).toImage(), own.pixmap(size).toImage());
  }
};

QTEST_MAIN(StartPluginsTest)
#include "start_plugins_test.moc"
