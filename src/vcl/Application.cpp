#include "Application.h"

#include "ClassInfo.h"

#include "Form.h"
#include "platform/Accessibility.h"
#include "platform/BlockedCloseRequests.h"
#include "platform/EventDispatch.h"
#include "platform/FormWindow.h"
#include "platform/PaintThreads.h"
#include "platform/ProgramIcon.h"
#include "platform/QtString.h"
#include "platform/QuitSignals.h"
#include "startup/ProcessStart.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace Vcl {

VCL_CLASS_INFO(TApplication, TComponent,
               property("Title", &TApplication::Title, &TApplication::setTitle))

TApplication* Application = nullptr;

TApplication::TApplication()
    : TComponent(nullptr), m_quitSignals(std::make_unique<QuitSignals>()),
      m_blockedCloseRequests(std::make_unique<BlockedCloseRequests>(
          [this](QWindow* window) { closeRequestedWhileBlocked(window); }))
{
    if (!Application) {
        Application = this;
        setErrorReporter([this](const ErrorReport& report) { ShowException(report); });
    }
    installAccessibility();
    QObject::connect(m_quitSignals.get(), &QuitSignals::quitRequested, [this] { QuitRequested(); });
    installProgramIcon();
}

TApplication::~TApplication()
{
    // The windows go in the reverse order of their creation.
    while (!m_forms.empty())
        delete m_forms.back();
    if (Application == this) {
        setErrorReporter({});
        Application = nullptr;
    }
}

void TApplication::formCreated(TForm* form)
{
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
        QApplication::exec();
}

void TApplication::Terminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    terminating();
    // Posted: the event in hand is finished before the loop ends. exit() rather
    // than quit(), which would first ask every window to close and so come back
    // to us.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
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

void TApplication::closeRequestedWhileBlocked(QWindow* window)
{
    for (TForm* form : m_forms) {
        if (form->window()->windowHandle() != window)
            continue;
        if (form == m_mainForm)
            QuitRequested();
        else
            dispatchGuarded([form] { form->Close(); });
        return;
    }
}

String TApplication::ErrorBoxText(const String& message)
{
    if (!message.empty() && message.units().back() > u'.')
        return message + u".";
    return message;
}

void TApplication::ShowException(const ErrorReport& report)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, toQt(m_title), toQt(ErrorBoxText(report.message)),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const FormPresentation::NestedLoop modal;
    box.exec();
    if (active) {
        active->raise();
        active->activateWindow();
    }
}

void ShowStartupError(const ErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    toQt(report.kind + u": " + report.message), QMessageBox::Ok);
    box.exec();
}

int RunProgram(int& argc, char** argv, const std::function<void()>& startUp)
{
    return RunProgram(argc, argv, ProgramIdentity{}, startUp);
}

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               const std::function<void()>& startUp)
{
    ProcessStart process(argc, argv);
    if (const std::optional<int> exitCode =
            process.prepare({identity.applicationName, identity.summary, identity.version}))
        return *exitCode;
    paintWithoutThreadsStartedLater();
    QApplication qtApplication(process.qtArgc(), process.qtArgv());
    process.qtStarted();
    startPaintThreadsForGood();
    if (!identity.applicationName.empty())
        QCoreApplication::setApplicationName(toQt(identity.applicationName));
    if (!identity.desktopFileName.empty())
        QGuiApplication::setDesktopFileName(toQt(identity.desktopFileName));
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
}

} // namespace Vcl
