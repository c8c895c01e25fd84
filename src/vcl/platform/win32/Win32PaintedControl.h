#pragma once

// A self-drawn control's peer on Win32 (a panel, a label, a shape, an image), and a form's
// client area: a window of its own that paints through the control's painting, into a buffer
// first so that nothing half drawn reaches the screen. A control that does not cover all its
// pixels shows what lies beneath it: the paintings of its parents, down to the first that does.

#include "Win32Control.h"

namespace Vcl {

class Win32PaintedControl final : public Win32ControlPeer<ControlPeer>
{
public:
    explicit Win32PaintedControl(Painting painting, HWND parent = parkingWindow());

    // Paints the control into dc, whose device point `origin` is the control's top-left
    // corner.
    void paintInto(HDC dc, POINT origin);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paintWindow();
    // What a screen reader reads as the control's name.
    LRESULT nameText(WPARAM capacity, LPARAM buffer) const;

    Painting m_painting;
};

} // namespace Vcl
