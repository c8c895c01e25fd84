#pragma once

// A push button as the window system draws it. It takes Enter as well as Space and the click,
// and while it has the focus it is drawn as the window's default button, as in a dialog.

#include "Win32Control.h"
#include "vcl/platform/ButtonPeer.h"

namespace Vcl {

class Win32Button final : public Win32ControlPeer<ButtonPeer>
{
public:
    explicit Win32Button(ButtonPressed pressed);

    void setCaption(const String& caption) override;
    void setFont(const FontValue& font) override;
    void setDefaultLook(bool isDefault) override;

    // The letter after the caption's ampersand, in upper case; 0 without one.
    wchar_t mnemonic() const { return m_mnemonic; }
    // What a click does.
    void press() { m_pressed(); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void commanded(WORD code) override;
    void rescaled() override;

private:
    void updateLook();
    void applyFont();

    ButtonPressed m_pressed;
    std::optional<FontValue> m_font;
    bool m_default = false;
    wchar_t m_mnemonic = 0;
};

} // namespace Vcl
