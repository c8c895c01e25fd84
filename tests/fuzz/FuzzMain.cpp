#include "FuzzMain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

void initialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings about odd geometries and the like would drown libFuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
}

void check(const Outcome& outcome, const QByteArray& input, bool description)
{
    if (outcome.accepted || isCleanRejection(outcome, description))
        return;
    std::fprintf(stderr, "unexpected rejection of %lld bytes: %s: %s\n",
                 static_cast<long long>(input.size()), qPrintable(outcome.kind),
                 qPrintable(outcome.message));
    std::abort();
}

} // namespace Fuzz
