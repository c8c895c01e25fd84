#pragma once

// The program's process on Win32: the thread's message loop, with the keys a form's window
// takes before its controls; work posted to it through a message window of its own, which
// also hears the session end; loops nested for modal windows; the active window; and the
// system's message box.

#include "Win32Api.h"
#include "vcl/platform/Process.h"

#include <deque>

namespace Vcl {

class Win32Process final : public Process
{
public:
    Win32Process();
    ~Win32Process() override;
    Win32Process(const Win32Process&) = delete;
    Win32Process& operator=(const Win32Process&) = delete;

    void setHost(ProcessHost* host) override;
    int run() override;
    void quit(int code) override;
    void post(std::function<void()> work) override;
    std::unique_ptr<ModalLoop> modalLoop() override;
    std::unique_ptr<ActiveWindow> activeWindow() override;
    void showErrorBox(const String& caption, const String& text) override;

    // Hands one message on, as every loop of the program does: a form's window may take a key
    // first.
    static void dispatch(const MSG& message);
    // Wakes the loop that waits for a message.
    void wake() const;

private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    static BOOL WINAPI consoleEvent(DWORD event);
    void runPosted();

    HWND m_window = nullptr;
    ProcessHost* m_host = nullptr;
    std::deque<std::function<void()>> m_posted;
};

} // namespace Vcl
