// The baseline for start-up time and memory: one empty Qt widget, shown. Its background is
// yellow, the colour by which bench_process sees a window painted.

#include <QApplication>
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
    window.show();
    return app.exec();
}
