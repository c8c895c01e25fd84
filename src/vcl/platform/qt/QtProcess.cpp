#include "QtProcess.h"

#include "FormWindow.h"
#include "PaintThreads.h"
#include "ProgramIcon.h"
#include "QtAccessibility.h"
#include "QtString.h"
#include "QuitSignals.h"
#include "vcl/platform/x11/BlockedCloseRequests.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace Vcl {

namespace {

class QtModalLoop final : public ModalLoop
{
public:
    void run() override
    {
        if (!m_ended)
            m_loop.exec(QEventLoop::DialogExec);
    }
    void end() override
    {
        m_ended = true;
        m_loop.quit();
    }

private:
    QEventLoop m_loop;
    bool m_ended = false;
};

class QtActiveWindow final : public ActiveWindow
{
public:
    explicit QtActiveWindow(QWidget* window) : m_window(window) {}
    void reactivate() override
    {
        if (!m_window)
            return;
        m_window->raise();
        m_window->activateWindow();
    }

private:
    QPointer<QWidget> m_window;
};

// The form's window that a close request to `window` is for, if any.
FormWindow* formWindowOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormWindow*>(widget); form && form->windowHandle() == window)
            return form;
    return nullptr;
}

} // namespace

QtProcess::QtProcess() = default;

QtProcess::~QtProcess() = default;

void QtProcess::setHost(ProcessHost* host)
{
    m_quitSignals.reset();
    m_blockedCloseRequests.reset();
    if (!host)
        return;
    // What the program shows the desktop: its icon, and its controls to screen readers.
    installAccessibility();
    installProgramIcon();
    m_quitSignals = std::make_unique<QuitSignals>();
    QObject::connect(m_quitSignals.get(), &QuitSignals::quitRequested,
                     [host] { host->quitRequested(); });
    // A blocked window's close request is the one it would have had unblocked.
    m_blockedCloseRequests = std::make_unique<BlockedCloseRequests>([](QWindow* window) {
        if (FormWindow* form = formWindowOf(window))
            form->requestClose();
    });
}

int QtProcess::run()
{
    return QApplication::exec();
}

void QtProcess::quit(int code)
{
    // Posted: the event in hand is finished before the loop ends. exit() rather than quit(),
    // which would first ask every window to close and so come back to the program.
    QMetaObject::invokeMethod(
        qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void QtProcess::post(std::function<void()> work)
{
    // With no application object there is no event loop to wait for.
    if (!qApp) {
        work();
        return;
    }
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

std::unique_ptr<ModalLoop> QtProcess::modalLoop()
{
    return std::make_unique<QtModalLoop>();
}

std::unique_ptr<ActiveWindow> QtProcess::activeWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    return std::make_unique<QtActiveWindow>(active);
}

void QtProcess::showErrorBox(const String& caption, const String& text)
{
    QMessageBox box(QMessageBox::Critical, toQt(caption), toQt(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

int runApplication(int& argc, char** argv, const ProcessNames& names,
                   const std::function<void()>& started, const std::function<int()>& body)
{
    paintWithoutThreadsStartedLater();
    QApplication application(argc, argv);
    started();
    startPaintThreadsForGood();
    if (!names.applicationName.empty())
        QCoreApplication::setApplicationName(toQt(names.applicationName));
    if (!names.desktopFileName.empty())
        QGuiApplication::setDesktopFileName(toQt(names.desktopFileName));
    return body();
}

} // namespace Vcl
