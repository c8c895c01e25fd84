/*
 * Sorts the arguments in one pass into a help or version request, the options passed on to Qt, and
 * the rest, which is dropped. The constructor also builds the argument array for QApplication; it
 * holds the caller's own pointers, not copies, so argv has to outlive its use.
 */
#include "CommandLine.h"

#include <cstring>

namespace Vcl {

namespace {

// Compares whole arguments, so "-platform=xcb" does not match "-platform".
bool isOneOf(const char* argument, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(argument, name) == 0)
            return true;
    return false;
}

// The Qt options that are kept, each with the value that follows it.
bool isKeptQtOption(const char* argument)
{
    return isOneOf(argument, {"-platform", "--platform", "-display", "--display"});
}

} // namespace

CommandLine::CommandLine(int argc, char** argv)
{
    if (argc > 0)
        m_qtArgv.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (isOneOf(argument, {"--help", "-h", "-help", "-?"})) {
            // The first request ends the scan: "--version --help" shows the version.
            m_request = Request::Help;
            break;
        }
        if (isOneOf(argument, {"--version", "-v", "-version"})) {
            m_request = Request::Version;
            break;
        }
        // An option in last place has no value and is dropped. The value itself is not examined:
        // "-platform --help" makes "--help" the platform name.
        if (isKeptQtOption(argument) && i + 1 < argc) {
            const QString value = QString::fromLocal8Bit(argv[i + 1]);
            if (isOneOf(argument, {"-platform", "--platform"}))
                m_platform = value;
            else
                m_display = value;
            m_qtArgv.push_back(argv[i]);
            m_qtArgv.push_back(argv[++i]);
        }
    }
    // Counted before the closing null is added, as argc is: "prog -platform xcb" gives 3, with
    // four entries in the array.
    m_qtArgc = int(m_qtArgv.size());
    m_qtArgv.push_back(nullptr);
}

QString CommandLine::helpText(const QString& name, const QString& summary)
{
    return QStringLiteral("Usage: %1\n"
                          "%2\n"
                          "\n"
                          "The program takes no arguments; everything is done in its windows.\n"
                          "\n"
                          "  --help               show this text and exit\n"
                          "  --version            show the version and exit\n"
                          "  -platform NAME       Qt platform plugin to show the windows with\n"
                          "  -display DISPLAY     X display to show the windows on\n"
                          "\n"
                          "Any other argument is ignored.\n")
        .arg(name, summary);
}

QString CommandLine::versionText(const QString& name, const QString& version)
{
    return QStringLiteral("%1 %2\n").arg(name, version);
}

} // namespace Vcl
