#include "Button.h"

#include "ClassInfo.h"
#include "Form.h"
#include "description/ClassRegistry.h"
#include "platform/ButtonPeer.h"
#include "platform/EventDispatch.h"
#include "platform/Platform.h"

REGISTER_COMPONENT_CLASS(TButton)

namespace Vcl {

VCL_CLASS_INFO(TButton, TWinControl, property("Caption", &TButton::Caption, &TButton::setCaption),
               property("Default", &TButton::Default, &TButton::setDefault),
               property("Cancel", &TButton::Cancel, &TButton::setCancel),
               property("ModalResult", &TButton::ModalResult, &TButton::setModalResult),
               property("OnClick", &TButton::OnClick, &TButton::setOnClick))

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, Platform::current().createButton([this] { Click(); }))
{
    SetBounds(0, 0, 75, 25);
    updateFocusPolicy();
    // The font is the parent's from the start, before anything assigns it.
    applyFont();
}

ButtonPeer& TButton::buttonPeer() const
{
    return static_cast<ButtonPeer&>(peer());
}

void TButton::Click()
{
    if (m_modalResult != 0)
        if (TForm* form = GetParentForm(this))
            form->setModalResult(m_modalResult);
    dispatchEvent(m_onClick, this);
}

void TButton::setCaption(const String& caption)
{
    m_caption = caption;
    buttonPeer().setCaption(caption);
}

void TButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    buttonPeer().setDefaultLook(isDefault);
}

void TButton::FontChanged()
{
    applyFont();
}

void TButton::applyFont()
{
    buttonPeer().setFont(Font()->Value());
}

} // namespace Vcl
