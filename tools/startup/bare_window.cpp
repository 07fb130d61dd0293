// The yardstick for the game's start: a Qt window holding one QLabel of the given client size.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  QLabel label(QStringLiteral("Morvane"));
  label.setWindowTitle(QStringLiteral("Bare"));
  label.setFixedSize(QString(argv[1]).toInt(), QString(argv[2]).toInt());
  label.show();
  return app.exec();
}
