#pragma once

// A control that holds other controls and keeps them at their anchored
// distances when its client area changes size; it can take the keyboard focus.

#include "Control.h"

namespace Vcl {

class TWinControl : public TControl
{
    VCL_CLASS(TWinControl);

public:
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return m_controls; }

    int TabOrder() const { return m_tabOrder; }
    void setTabOrder(int order);
    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool tabStop);

    bool Windowed() const override { return true; }
    bool CanFocus() const override;
    void SetFocus();
    bool Focused() const;

    // The size of the area in which the children's coordinates are measured.
    TSize ClientSize() const { return m_clientSize; }
    bool ClientSizeKnown() const { return m_clientSizeKnown; }

    void Loaded() override;

protected:
    TWinControl(TComponent* AOwner, std::unique_ptr<ControlPeer> peer);

    // Lays the children out for a new client size; true if the size changed.
    bool setClientSize(TSize size);
    // Takes `size` as the client size the children stand in as they are: nothing moves,
    // and their anchors count from this size on.
    void rebaseClientSize(TSize size);
    void Resized() override;
    void ColorChanged() override;
    void FontChanged() override;

    // Sets the order in which Tab visits the children from their tab orders.
    void applyTabOrder();
    // Takes focus by mouse and Tab exactly when it is a tab stop that can focus.
    void updateFocusPolicy();

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);

    std::vector<TControl*> m_controls;
    TSize m_clientSize;
    bool m_clientSizeKnown = false;
    int m_tabOrder = -1;
    bool m_tabStop = true;
};

} // namespace Vcl
