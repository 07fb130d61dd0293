// A window test on an offscreen screen of a chosen size, so that the board sizes that the screen
// holds are known.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace morvane::test {

template <class Test>
int RunOnScreen(int argc, char* argv[], int width, int height) {
  QTemporaryDir dir;
  const QString config = dir.path() + "/screens.json";
  QFile file(config);
  const QByteArray screens = QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0,
      "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                                 .arg(width)
                                 .arg(height)
                                 .toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0) return 1;
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  Test test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace morvane::test
