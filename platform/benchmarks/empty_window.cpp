// The yardstick of the start-up benchmark (scripts/startup_bench.sh): an empty window started the
// way the programs start theirs, so the comparison shows only what a program adds. An argument
// WIDTHxHEIGHT gives it the size of the program's window, whose back buffer counts in its memory.
// Built as text_window it shows one line of text as well: the least that any window showing text
// pays for its fonts, measured against the empty one.

#include <QApplication>
#include <QLabel>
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
#ifdef SHOW_TEXT
  auto* text = new QLabel(QStringLiteral("One line of text"), &window);
  text->move(10, 10);
#endif
  window.show();
  return app.exec();
}
