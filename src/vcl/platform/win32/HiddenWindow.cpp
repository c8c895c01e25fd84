/*
 * Registers a class for the given procedure, makes one window of no size from it and leaves the
 * owner in its user data.
 */
#include "HiddenWindow.h"

namespace Vcl::Win32 {

HWND createHiddenWindow(const wchar_t* className, WNDPROC procedure, void* owner, HiddenKind kind)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    const bool topLevel = kind == HiddenKind::TopLevel;
    HWND window = CreateWindowExW(
        topLevel ? WS_EX_TOOLWINDOW : 0, className, L"", topLevel ? WS_POPUP : 0, 0, 0, 0, 0,
        topLevel ? nullptr : HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    // Messages sent during creation, such as WM_CREATE, come before this, so the procedure finds
    // zero there.
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return window;
}

} // namespace Vcl::Win32
