// The yardstick of the start-up benchmark (scripts/startup_bench.sh): an empty window started the
// way the programs start theirs, so the comparison shows only what a program adds. An argument
// WIDTHxHEIGHT gives it the size of the program's window, whose back buffer counts in its memory.

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Empty"));
  QSize size(640, 480);
  if (argc > 1) {
    const QStringList wh = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) size = QSize(wh[0].toInt(), wh[1].toInt());
  }
  window.resize(size);
  window.show();
  return app.exec();
}
