// The baseline for start-up time and memory: one empty Qt widget, shown. Its background is
// yellow, the colour by which bench_process sees a window painted.
//
// With --text the widget also shows one line of text, so that Qt has to set up its fonts
// (fontconfig, FreeType, HarfBuzz), which an empty widget never needs: the cost that any
// window with a word on it pays.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(554, 441);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xff, 0x00));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (app.arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Горизонтальный шаг"), &window))->move(100, 10);
    window.show();
    return app.exec();
}
