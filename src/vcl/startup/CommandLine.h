#pragma once

// What the program makes of its command line. It has no arguments of its own.
// Of Qt's options only those that say where the windows appear reach Qt
// (-platform and -display, with one or two dashes); every other argument,
// Qt's -reverse, -qwindowtitle or -style included, changes nothing. --help and
// --version are answered on standard output, and the program then ends.

#include "vcl/String.h"

#include <string>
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
    // What -platform (the window system to use) and -display say, the bytes as given (empty
    // when not given).
    const std::string& platform() const { return m_platform; }
    const std::string& display() const { return m_display; }
    // The program's name followed by the options kept for Qt; argc and argv for
    // QApplication, which keeps them for its lifetime.
    int& qtArgc() { return m_qtArgc; }
    char** qtArgv() { return m_qtArgv.data(); }

    // The texts for --help and --version of a program called `name`.
    static String helpText(const String& name, const String& summary);
    static String versionText(const String& name, const String& version);

private:
    Request m_request = Request::Run;
    std::string m_platform;
    std::string m_display;
    std::vector<char*> m_qtArgv;
    int m_qtArgc = 0;
};

} // namespace Vcl
