#pragma once

// What the process does before Qt's application object is made, in its order: it reads the
// command line (see CommandLine), answers --help and --version, and then asks the platform to
// ready itself for the application object (see platform/PlatformStart): where none of the
// window systems to try answers, it says so in one line where Qt would abort; and while the
// application object is made, should Qt load none of the platform plugins it is to try, the
// program says so in one line and ends with exit code 1.

#include "CommandLine.h"

#include "vcl/String.h"
#include "vcl/platform/PlatformStart.h"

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
        String fallbackName;
        String summary;
        String version;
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

    ProcessStart(const ProcessStart&) = delete;
    ProcessStart& operator=(const ProcessStart&) = delete;

    // The program's name and the options kept for Qt, for QApplication.
    int& qtArgc() { return m_commandLine.qtArgc(); }
    char** qtArgv() { return m_commandLine.qtArgv(); }

private:
    CommandLine m_commandLine;
    std::optional<String> m_name; // argv[0]'s file name
    PlatformStart m_platform;     // lets Qt's messages go at the latest as it ends
};

} // namespace Vcl
