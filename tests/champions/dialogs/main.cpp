// The dialog tests run without a display unless one is asked for.
#include <QApplication>

namespace morvane {
int RunRecordBoxTests(int argc, char** argv);
int RunGameOverTests(int argc, char** argv);
int RunChampionsDialogTests(int argc, char** argv);
int RunSimpleBoxTests(int argc, char** argv);
}  // namespace morvane

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int failed = 0;
  failed += morvane::RunRecordBoxTests(argc, argv);
  failed += morvane::RunGameOverTests(argc, argv);
  failed += morvane::RunChampionsDialogTests(argc, argv);
  failed += morvane::RunSimpleBoxTests(argc, argv);
  return failed == 0 ? 0 : 1;
}
