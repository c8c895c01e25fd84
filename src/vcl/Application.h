#pragma once

// The application object: it creates and owns the program's windows, runs the
// event loop until the main window closes, and reports errors that escape
// event handlers in a message box captioned with the application's title.

#include "Component.h"
#include "Exceptions.h"
#include "Signal.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vcl {

class TForm;

class TApplication : public TComponent
{
    VCL_CLASS(TApplication);

public:
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    String Title() const { return m_title; }
    void setTitle(const String& title) { m_title = title; }

    // Creates a window of class T from its description and stores it in
    // reference, which is set before the description is applied. The first window
    // created is the main window, and its screen window is made at once.
    template <typename T> void CreateForm(T*& reference)
    {
        reference = new T(this);
        try {
            formCreated(reference);
        } catch (...) {
            reference = nullptr;
            throw;
        }
    }

    TForm* MainForm() const { return m_mainForm; }

    // How the window system asked for the program to start: it shows the main
    // window maximised or minimised instead of at its place.
    TWindowState StartState() const { return m_startState; }
    void setStartState(TWindowState state) { m_startState = state; }

    // Shows the main window and runs the event loop until Terminate.
    void Run();
    // Asks the event loop to end once the event in hand has been handled; modal
    // windows that are open end as if closed.
    void Terminate();
    bool Terminated() const { return m_terminated; }
    // The program is told to end from outside (the session ends, a task bar's
    // Close reaches the main window while a modal window is open): as if the
    // main window were closed. Open modal windows and error boxes end as if
    // closed.
    void QuitRequested();

    // The default error handling: a stop box captioned with the title.
    void ShowException(const ErrorReport& report);
    // The text that box shows for a message: a full stop appended unless the
    // message is empty or already ends in a character up to and including one.
    static String ErrorBoxText(const String& message);

    // Told when Terminate is first called, before the event loop is asked to end.
    Signal<> terminating;

private:
    friend class TForm;
    void formCreated(TForm* form);
    // A form leaves the program's list of windows as it is destroyed.
    void formDestroyed(TForm* form);

    String m_title;
    TForm* m_mainForm = nullptr;
    // In the order of their creation.
    std::vector<TForm*> m_forms;
    TWindowState m_startState = wsNormal;
    bool m_terminated = false;
    // What the process reports, handed on to the application.
    class ProcessHost;
    std::unique_ptr<ProcessHost> m_processHost;
};

extern TApplication* Application;

// Runs the whole program: makes the platform's application object and
// Application, runs the start-up sequence, and returns the exit code. An error escaping the
// sequence is shown in an "Application Error" box and gives exit code 1.
int RunProgram(int& argc, char** argv, const std::function<void()>& startUp);

// How the desktop knows the program. The application name is the class part of
// every window's WM_CLASS, by which task bars group the windows and find the
// desktop entry (its StartupWMClass); the desktop file name is that entry's
// name without ".desktop", the app id on Wayland. Empty ones keep Qt's defaults.
// The version and the one-line summary are what --version and --help print.
struct ProgramIdentity
{
    String applicationName;
    String desktopFileName;
    String version;
    String summary;
};

// RunProgram for a program that tells the desktop who it is before its first
// window is made. The command line is read first (see startup/CommandLine): --help and
// --version are answered without a window and give exit code 0.
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               const std::function<void()>& startUp);

// The box shown for an error that escaped the start-up sequence.
void ShowStartupError(const ErrorReport& report);

} // namespace Vcl
