#pragma once

// What the process does before Qt's application object is made. It reads the command line
// (see CommandLine) and answers --help and --version; it keeps pictures off X's shared memory;
// it chooses the window system (see WindowSystemChoice) and, when none of those Qt is to try
// answers, says so in one line where Qt would abort. And while the application object is made:
// when Qt can load none of the platform plugins it is to try (a name it does not know, or a
// plugin that is there but does not load), Qt says so in several lines and aborts; the program
// says so in one line instead and ends with exit code 1.

#include "CommandLine.h"

#include <QString>

#include <optional>

namespace Vcl {

class ProcessStart
{
public:
    // argv is kept, as QApplication keeps it: it must outlive both.
    ProcessStart(int argc, char** argv);

    // What the program answers to --help and --version; its name is argv[0]'s file name, or
    // fallbackName without an argv[0].
    struct Texts
    {
        QString fallbackName;
        QString summary;
        QString version;
    };

    // Does all that comes before QApplication. Gives the exit code when the process ends here:
    // 0 once --help or --version is answered on standard output, 1 with a line on standard
    // error when no desktop session answers. Nothing when the program goes on: then Qt's
    // messages are held back from here until qtStarted(), and should Qt find no platform plugin
    // it can load, the process ends with a line on standard error and exit code 1.
    std::optional<int> prepare(const Texts& texts);
    // To be called once the QApplication is made: the messages held back go out as they would
    // have gone.
    void qtStarted();

    ~ProcessStart();
    ProcessStart(const ProcessStart&) = delete;
    ProcessStart& operator=(const ProcessStart&) = delete;

    // The program's name and the options kept for Qt, for QApplication.
    int& qtArgc() { return m_commandLine.qtArgc(); }
    char** qtArgv() { return m_commandLine.qtArgv(); }

private:
    CommandLine m_commandLine;
    std::optional<QString> m_name; // argv[0]'s file name
    bool m_holding = false;        // Qt's messages, from prepare() to qtStarted()
};

} // namespace Vcl
