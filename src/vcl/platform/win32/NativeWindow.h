#pragma once

// One window of the window system and the object that handles its messages. The platform's own
// windows (forms' frames, client areas, self-drawn controls) are of classes registered here;
// the system's controls (buttons, scroll bars) are subclassed so that their messages reach the
// object too. What a control tells its parent (a click, a scroll) goes straight to the
// control's object.

#include "Win32Api.h"

namespace Vcl {

class NativeWindow
{
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    // The object behind a window the platform made; nullptr for any other.
    static NativeWindow* of(HWND hwnd);

    // The classes of the platform's own windows.
    static const wchar_t* frameClass();   // a form's top-level window
    static const wchar_t* surfaceClass(); // a client area or a self-drawn control
    // A hidden top-level window that holds the controls in no window, and receives what is
    // posted to the process and what the session tells every top-level window.
    static HWND parkingWindow();

protected:
    NativeWindow() = default;
    virtual ~NativeWindow();

    // Makes the window, hidden; a class of the system's is subclassed.
    void create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent);
    // Makes the window again with another style, where it stood, as the system's controls
    // take some styles only when made.
    void recreate(DWORD style);
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window's class does with a message.
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

    // A command (BN_CLICKED, say) or a scroll that this control told its parent.
    virtual void commanded(WORD) {}
    virtual void scrolled(WORD) {}

private:
    static LRESULT CALLBACK ownProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK subclassProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT dispatch(NativeWindow* window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    const wchar_t* m_className = nullptr;
    DWORD m_exStyle = 0;
    WNDPROC m_systemProcedure = nullptr; // a system class's own, when subclassed
};

} // namespace Vcl
