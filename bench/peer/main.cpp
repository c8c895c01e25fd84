// The main window of Зумпель written directly on Qt Widgets, with no window
// descriptions and no component layer: the peer that the program's start-up,
// ball speed and CPU are measured against (bench/bench_process, bench_screen).

#include "AboutBox.h"
#include "HelpWindow.h"
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zumpel.png")));
    auto* about = new AboutBox(nullptr);
    auto* help = new HelpWindow(nullptr);
    MainWindow window(about, help);
    window.show();
    const int status = application.exec();
    delete help;
    delete about;
    return status;
}
