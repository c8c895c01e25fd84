#pragma once

// A window that is never shown and only receives messages, of a class of its own whose
// procedure finds `owner` in the window's user data.

#include "Win32Api.h"

namespace Vcl::Win32 {

enum class HiddenKind
{
    MessageOnly, // receives what is posted or sent to it, and nothing the system broadcasts
    TopLevel     // also what the session tells every top-level window (its end, say)
};

HWND createHiddenWindow(const wchar_t* className, WNDPROC procedure, void* owner, HiddenKind kind);

} // namespace Vcl::Win32
