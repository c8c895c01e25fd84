#include "ProcessStart.h"

#include "WindowSystemChoice.h"

#include <QFileInfo>

#include <cstdio>

namespace Vcl {

ProcessStart::ProcessStart(int argc, char** argv) : m_commandLine(argc, argv)
{
    if (argc > 0)
        m_name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
}

std::optional<int> ProcessStart::prepare(const Texts& texts)
{
    const QString name = m_name.value_or(texts.fallbackName);
    if (m_commandLine.request() != CommandLine::Request::Run) {
        const QString text = m_commandLine.request() == CommandLine::Request::Help
                                 ? CommandLine::helpText(name, texts.summary)
                                 : CommandLine::versionText(name, texts.version);
        std::fputs(qUtf8Printable(text), stdout);
        return 0;
    }
    // On X, pictures go to the server through the connection, not through
    // shared memory: with shared memory Qt waits for the server before every
    // paint over a part it sent last, and a busy server would stop the ticks.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    preferX11WhereAvailable(m_commandLine.namesPlatform());
    // Qt aborts when no window system answers; the program says why in one line instead.
    const QString unreachable =
        unreachableDesktop(m_commandLine.platform(), m_commandLine.display());
    if (!unreachable.isEmpty()) {
        std::fputs(qUtf8Printable(QStringLiteral("%1: %2\n").arg(name, unreachable)), stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace Vcl
