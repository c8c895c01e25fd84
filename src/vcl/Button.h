#pragma once

// A push button. It is pressed by a mouse click, by Space and, while it has the
// focus, by Enter. Pressing it runs OnClick and gives its ModalResult, when not
// zero, to its window.

#include "NotifyEvent.h"
#include "WinControl.h"

namespace Vcl {

class ButtonPeer;

class TButton : public TWinControl
{
    VCL_CLASS(TButton);

public:
    explicit TButton(TComponent* AOwner);

    String Caption() const { return m_caption; }
    void setCaption(const String& caption);
    bool Default() const { return m_default; }
    void setDefault(bool isDefault);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool cancel) { m_cancel = cancel; }
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }
    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(const TNotifyEvent& event) { m_onClick = event; }

    bool CanFocus() const override { return true; }

    // What every way of pressing the button comes down to.
    void Click();

protected:
    void FontChanged() override;

private:
    ButtonPeer& buttonPeer() const;
    void applyFont();

    String m_caption;
    bool m_default = false;
    bool m_cancel = false;
    int m_modalResult = 0;
    TNotifyEvent m_onClick;
};

} // namespace Vcl
