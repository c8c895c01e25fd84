#pragma once

// A push button's peer on Qt: a QPushButton that takes Enter wherever it has the focus.

#include "QtControl.h"
#include "vcl/platform/ButtonPeer.h"

namespace Vcl {

class QtButton final : public QtControlPeer<ButtonPeer>
{
public:
    explicit QtButton(ButtonPressed pressed);

    void setCaption(const String& caption) override;
    void setFont(const FontValue& font) override;
    void setDefaultLook(bool isDefault) override;
};

} // namespace Vcl
