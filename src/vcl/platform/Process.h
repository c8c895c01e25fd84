#pragma once

// The program's process as the window system runs it: the application object's life, the
// event loop and the work posted to it, the loops that modal windows nest in it, which window
// is active, the stop box that tells of an error, and the requests to end that come from
// outside. One per program, reached through Platform::current().process().

#include "vcl/String.h"

#include <functional>
#include <memory>

namespace Vcl {

// A loop nested in the running one, for a modal window or a box: it goes on dispatching every
// event of the program until ended.
class ModalLoop
{
public:
    virtual ~ModalLoop() = default;
    // Returns once end() has been called, from a handler inside the loop or before it ran.
    virtual void run() = 0;
    virtual void end() = 0;
};

// The window that was active at some moment, to be made active again. It does not keep the
// window alive: once the window is gone, reactivate() does nothing.
class ActiveWindow
{
public:
    virtual ~ActiveWindow() = default;
    virtual void reactivate() = 0;
};

// What the process reports up, to the application object.
class ProcessHost
{
public:
    virtual ~ProcessHost() = default;
    // The program is told to end from outside (a session's end, a terminal's signal), as if its
    // main window were closed.
    virtual void quitRequested() = 0;
};

class Process
{
public:
    virtual ~Process() = default;

    // The application object is made (host), and is reported to from now on; or it is gone
    // (nullptr). Once it is made, the platform readies what the program shows the desktop (its
    // icon, what screen readers are told).
    virtual void setHost(ProcessHost* host) = 0;
    // Runs the event loop until quit(), and returns quit's code.
    virtual int run() = 0;
    // Ends the event loop, and every loop nested in it, once the event in hand has been
    // handled.
    virtual void quit(int code) = 0;
    // Runs work from the event loop, once the events waiting now have been handled; at once
    // where the platform has no event loop yet.
    virtual void post(std::function<void()> work) = 0;
    virtual std::unique_ptr<ModalLoop> modalLoop() = 0;
    // The window that is active now; nullptr when none is.
    virtual std::unique_ptr<ActiveWindow> activeWindow() = 0;
    // A stop box with the caption, the text and an OK button, modal to the whole program;
    // returns once it is closed.
    virtual void showErrorBox(const String& caption, const String& text) = 0;
};

// How the desktop knows the program (see ProgramIdentity); empty ones keep the platform's
// defaults.
struct ProcessNames
{
    String applicationName;
    String desktopFileName;
};

// Makes the window system's application object from the arguments kept for it (argv must
// outlive it), calls started() once it stands, gives the desktop the program's names, runs
// body and returns its result. Defined by each implementation.
int runApplication(int& argc, char** argv, const ProcessNames& names,
                   const std::function<void()>& started, const std::function<int()>& body);

} // namespace Vcl
