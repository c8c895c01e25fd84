/*
 * Wraps the system's push button. A click or Space comes back through the parent as commanded(),
 * Enter is caught in handle(), and both end in press(). The font is kept so that it can be made
 * again when the scale changes, and the look is worked out afresh when the focus or the default
 * state changes.
 */
#include "Win32Button.h"

#include "Win32Fonts.h"

#include <cwctype>

namespace Vcl {

Win32Button::Win32Button(ButtonPressed pressed) : m_pressed(std::move(pressed))
{
    // A child window needs a parent, so the button starts in the parking window.
    create(L"BUTTON", WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, parkingWindow());
}

void Win32Button::setCaption(const String& caption)
{
    SetWindowTextW(hwnd(), wide(caption));
    m_mnemonic = 0;
    const std::u16string& units = caption.units();
    // Stops before the last unit, so a lone ampersand at the end counts for nothing. In "A&&B&c"
    // the pair is skipped and the result is C.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        if (units[i] != u'&')
            continue;
        if (units[i + 1] != u'&') {
            m_mnemonic = wchar_t(std::towupper(wint_t(units[i + 1])));
            break;
        }
        ++i; // "&&" stands for one ampersand
    }
}

void Win32Button::setFont(const FontValue& font)
{
    m_font = font;
    applyFont();
}

void Win32Button::applyFont()
{
    if (m_font)
        SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(deviceFont(*m_font, scale())),
                     TRUE);
}

void Win32Button::rescaled()
{
    Win32Control::rescaled();
    applyFont();
}

void Win32Button::setDefaultLook(bool isDefault)
{
    m_default = isDefault;
    updateLook();
}

void Win32Button::updateLook()
{
    const bool look = m_default || GetFocus() == hwnd();
    SendMessageW(hwnd(), BM_SETSTYLE, look ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void Win32Button::commanded(WORD code)
{
    if (code == BN_CLICKED)
        press();
}

LRESULT Win32Button::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN: {
        const bool held = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0;
        // Enter presses the button that has the focus, once however long it is held.
        if (wParam == VK_RETURN && !held) {
            // Bit 30 is set when the key was already down; such repeats are swallowed without a
            // press.
            if (!(lParam & (LPARAM(1) << 30)))
                press();
            return 0;
        }
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = defaultHandling(message, wParam, lParam);
        updateLook();
        return result;
    }
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

} // namespace Vcl
