#pragma once

// What the program makes of its command line. It has no arguments of its own.
// Of Qt's options only those that say where the windows appear reach Qt
// (-platform and -display, with one or two dashes); every other argument,
// Qt's -reverse, -qwindowtitle or -style included, changes nothing. --help and
// --version are answered on standard output, and the program then ends.

#include <QString>

#include <vector>

namespace Vcl {

class CommandLine
{
public:
    enum class Request
    {
        Run,
        Help,
        Version
    };

    CommandLine(int argc, char** argv);

    Request request() const { return m_request; }
    // Whether -platform names the window system to use, and what -platform and -display say
    // (empty when not given).
    bool namesPlatform() const { return !m_platform.isEmpty(); }
    QString platform() const { return m_platform; }
    QString display() const { return m_display; }
    // The program's name followed by the options kept for Qt; argc and argv for
    // QApplication, which keeps them for its lifetime.
    int& qtArgc() { return m_qtArgc; }
    char** qtArgv() { return m_qtArgv.data(); }

    // The texts for --help and --version of a program called `name`.
    static QString helpText(const QString& name, const QString& summary);
    static QString versionText(const QString& name, const QString& version);

private:
    Request m_request = Request::Run;
    QString m_platform;
    QString m_display;
    std::vector<char*> m_qtArgv;
    int m_qtArgc = 0;
};

} // namespace Vcl
