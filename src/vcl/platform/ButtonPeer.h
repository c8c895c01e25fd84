#pragma once

// A push button as the platform draws it.

#include "ControlPeer.h"
#include "vcl/FontValue.h"
#include "vcl/String.h"

namespace Vcl {

// What the button calls when the user presses it: a click, Space, or Enter without Shift, Ctrl
// or Alt while it has the focus.
using ButtonPressed = std::function<void()>;

class ButtonPeer : public ControlPeer
{
public:
    // An ampersand marks the letter that presses the button with Alt; "&&" stands for one.
    virtual void setCaption(const String& caption) = 0;
    virtual void setFont(const FontValue& font) = 0;
    // Drawn as the window's default button; a focused button is drawn so as well.
    virtual void setDefaultLook(bool isDefault) = 0;
};

} // namespace Vcl
