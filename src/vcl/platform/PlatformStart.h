#pragma once

// What the platform does before its application object is made, for startup/ProcessStart,
// which asks for it once the command line is read: it keeps pictures off X's shared memory; it
// chooses the window system (see WindowSystemChoice) and looks whether any of those Qt is to
// try answers, as Qt would abort where none does. And while the application object is made:
// Qt's messages are held back, and when Qt can load none of the platform plugins it is to try
// (a name it does not know, or a plugin that is there but does not load), where Qt would say so
// in several lines and abort, the program says so in one line and ends with exit code 1.
//
// This header names nothing of Qt or X: the start-up above the platform stands on it alone.

#include "vcl/String.h"

#include <optional>
#include <string>

namespace Vcl {

class PlatformStart
{
public:
    PlatformStart() = default;
    // Lets the messages held back go, as started() does.
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Readies the process for the application object. platformArgument and displayArgument are
    // what the command line's -platform and -display say, as given (empty when not given); `name`
    // is the program's, which begins the line should Qt load no platform plugin.
    // Gives why no desktop session can be reached (one sentence without the program's name) when
    // none of the window systems to try answers; then the process is to end. Nothing when the
    // program goes on: then Qt's messages are held back from here until started(), and should
    // Qt find no platform plugin it can load, the process ends with a line on standard error
    // and exit code 1.
    std::optional<String> prepare(const String& name, const std::string& platformArgument,
                                  const std::string& displayArgument);
    // To be called once the application object is made: the messages held back go out as they
    // would have gone.
    void started();

private:
    bool m_holding = false; // Qt's messages, from prepare() to started()
};

} // namespace Vcl
