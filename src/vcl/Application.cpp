/*
 * Carries a program from its command line to its exit code. RunProgram lets ProcessStart answer
 * first, then hands runApplication a function that makes the TApplication, runs the start-up
 * sequence and deletes the application. Windows enter and leave its list through formCreated and
 * formDestroyed, while Run and Terminate start and end the process's event loop.
 */
#include "Application.h"

#include "ClassInfo.h"
#include "Form.h"
#include "platform/EventDispatch.h"
#include "platform/Placements.h"
#include "platform/Platform.h"
#include "platform/Process.h"
#include "startup/ProcessStart.h"

namespace Vcl {

VCL_CLASS_INFO(TApplication, TComponent,
               property("Title", &TApplication::Title, &TApplication::setTitle))

TApplication* Application = nullptr;

namespace {

Process& process()
{
    return Platform::current().process();
}

} // namespace

class TApplication::ProcessHost final : public Vcl::ProcessHost
{
public:
    explicit ProcessHost(TApplication& application) : m_application(application) {}
    void quitRequested() override { m_application.QuitRequested(); }

private:
    TApplication& m_application;
};

TApplication::TApplication() : TComponent(nullptr)
{
    // Only an instance made while Application is null takes over error reporting and the process
    // host; the destructor undoes this for that instance alone.
    if (!Application) {
        Application = this;
        setErrorReporter([this](const ErrorReport& report) { ShowException(report); });
        m_processHost = std::make_unique<ProcessHost>(*this);
        process().setHost(m_processHost.get());
    }
}

// The loop ends because each form's destruction calls formDestroyed, which takes it off m_forms.
TApplication::~TApplication()
{
    // The windows go in the reverse order of their creation.
    while (!m_forms.empty())
        delete m_forms.back();
    if (Application == this) {
        process().setHost(nullptr);
        setErrorReporter({});
        Application = nullptr;
    }
}

void TApplication::formCreated(TForm* form)
{
    // Listed before its description is read, so a form whose reading throws is still deleted with
    // the application. It does not become the main form; the next one created can.
    m_forms.push_back(form);
    form->ReadDescription();
    if (!m_mainForm) {
        m_mainForm = form;
        form->HandleNeeded();
    }
}

void TApplication::Run()
{
    if (m_mainForm) {
        m_mainForm->setWindowState(m_startState);
        m_mainForm->Show();
    }
    if (!m_terminated)
        process().run();
}

void TApplication::Terminate()
{
    if (m_terminated)
        return;
    // Set before the signal, so a Terminate called from a listener returns at once, and a later
    // Run skips the loop.
    m_terminated = true;
    terminating();
    // The event in hand is finished before the loop ends.
    process().quit(0);
}

void TApplication::QuitRequested()
{
    if (m_mainForm)
        dispatchGuarded([this] { m_mainForm->Close(); });
    else
        Terminate();
}

void TApplication::formDestroyed(TForm* form)
{
    std::erase(m_forms, form);
    if (m_mainForm == form)
        m_mainForm = nullptr;
}

String TApplication::ErrorBoxText(const String& message)
{
    // Compares character codes: "Done" becomes "Done.", "Stop!" stays since '!' sorts below '.',
    // but "Why?" becomes "Why?.".
    if (!message.empty() && message.units().back() > u'.')
        return message + u".";
    return message;
}

void TApplication::ShowException(const ErrorReport& report)
{
    // Taken before the box opens, to be reactivated once it has closed; may be null.
    const std::unique_ptr<ActiveWindow> active = process().activeWindow();
    {
        const Placements::NestedLoop modal;
        process().showErrorBox(m_title, ErrorBoxText(report.message));
    }
    if (active)
        active->reactivate();
}

void ShowStartupError(const ErrorReport& report)
{
    process().showErrorBox(u"Application Error", report.kind + u": " + report.message);
}

int RunProgram(int& argc, char** argv, const std::function<void()>& startUp)
{
    return RunProgram(argc, argv, ProgramIdentity{}, startUp);
}

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               const std::function<void()>& startUp)
{
    ProcessStart start(argc, argv);
    if (const std::optional<int> exitCode =
            start.prepare({identity.applicationName, identity.summary, identity.version}))
        return *exitCode;
    return runApplication(
        start.qtArgc(), start.qtArgv(), {identity.applicationName, identity.desktopFileName},
        [&start] { start.qtStarted(); },
        [&startUp] {
            // Deleted before the exit code is returned, and after any start-up error box, so the
            // windows still exist while that box is open.
            auto* application = new TApplication;
            int exitCode = 0;
            try {
                startUp();
            } catch (...) {
                ShowStartupError(describeCurrentException());
                exitCode = 1;
            }
            delete application;
            return exitCode;
        });
}

} // namespace Vcl
