#include "Win32Process.h"

#include "HiddenWindow.h"
#include "Win32WindowPeer.h"

#include <atomic>

namespace Vcl {

namespace {

constexpr UINT postedMessage = WM_APP + 1;
constexpr UINT quitRequestMessage = WM_APP + 2;
constexpr UINT wakeMessage = WM_APP + 3;

// The process's message window, for the console's handler, which runs on a thread of its own.
std::atomic<HWND> processWindow{nullptr};

class Win32ModalLoop final : public ModalLoop
{
public:
    explicit Win32ModalLoop(const Win32Process& process) : m_process(process) {}

    void run() override
    {
        MSG message;
        while (!m_ended) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got == 0) {
                // The program ends: the loop below is to see it too.
                PostQuitMessage(int(message.wParam));
                return;
            }
            if (got < 0)
                return;
            Win32Process::dispatch(message);
        }
    }
    void end() override
    {
        m_ended = true;
        m_process.wake();
    }

private:
    const Win32Process& m_process;
    bool m_ended = false;
};

class Win32ActiveWindow final : public ActiveWindow
{
public:
    explicit Win32ActiveWindow(HWND window) : m_window(window) {}
    void reactivate() override
    {
        // Only while it is still one of the program's form windows.
        if (!dynamic_cast<Win32WindowPeer*>(NativeWindow::of(m_window)))
            return;
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
    }

private:
    HWND m_window;
};

} // namespace

Win32Process::Win32Process()
{
    // Top-level: the session's end is told to top-level windows only.
    m_window = Win32::createHiddenWindow(L"ZumpelProcess", windowProcedure, this,
                                         Win32::HiddenKind::TopLevel);
    processWindow = m_window;
}

Win32Process::~Win32Process()
{
    processWindow = nullptr;
    SetConsoleCtrlHandler(consoleEvent, FALSE);
    DestroyWindow(m_window);
}

void Win32Process::setHost(ProcessHost* host)
{
    m_host = host;
    // A terminal's Ctrl+C or its closing, as a request to end.
    SetConsoleCtrlHandler(consoleEvent, host != nullptr);
}

BOOL WINAPI Win32Process::consoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    if (HWND window = processWindow)
        PostMessageW(window, quitRequestMessage, 0, 0);
    return TRUE;
}

void Win32Process::dispatch(const MSG& message)
{
    if (message.message == WM_KEYDOWN || message.message == WM_SYSCHAR) {
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (auto* form = dynamic_cast<Win32WindowPeer*>(NativeWindow::of(root)))
            if (form->preTranslateKey(message))
                return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int Win32Process::run()
{
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return int(message.wParam);
        if (got < 0)
            return 1;
        dispatch(message);
    }
}

void Win32Process::quit(int code)
{
    // The loops end once the queue holds nothing else: the event in hand is finished first.
    PostQuitMessage(code);
}

void Win32Process::post(std::function<void()> work)
{
    m_posted.push_back(std::move(work));
    PostMessageW(m_window, postedMessage, 0, 0);
}

void Win32Process::wake() const
{
    PostMessageW(m_window, wakeMessage, 0, 0);
}

void Win32Process::runPosted()
{
    if (m_posted.empty())
        return;
    std::function<void()> work = std::move(m_posted.front());
    m_posted.pop_front();
    work();
}

std::unique_ptr<ModalLoop> Win32Process::modalLoop()
{
    return std::make_unique<Win32ModalLoop>(*this);
}

std::unique_ptr<ActiveWindow> Win32Process::activeWindow()
{
    HWND active = GetActiveWindow();
    if (!active)
        return nullptr;
    return std::make_unique<Win32ActiveWindow>(active);
}

void Win32Process::showErrorBox(const String& caption, const String& text)
{
    // Without an owner and task-modal: every window of the program waits for it.
    MessageBoxW(nullptr, wide(text), wide(caption),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

LRESULT CALLBACK Win32Process::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam)
{
    auto* process = reinterpret_cast<Win32Process*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case postedMessage:
        if (process)
            process->runPosted();
        return 0;
    case wakeMessage:
        return 0;
    case quitRequestMessage:
        if (process && process->m_host)
            process->m_host->quitRequested();
        return 0;
    case WM_CLOSE:
        // Sent to every top-level window of a program asked to end (taskkill): the forms get
        // theirs and decide; this window stays to the end.
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam && process && process->m_host)
            process->m_host->quitRequested();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace Vcl
