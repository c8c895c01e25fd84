#pragma once

// A self-drawn control's peer on Win32 (a panel, a label, a shape, an image), and a form's
// client area. As the window system's own toolkits do with their graphic controls, such a
// control has no window of its own while it needs none: the window it stands in paints it, after
// itself, in the rectangles it takes, so that a move repaints the old and the new rectangle in
// one paint and a control that does not cover all its pixels shows what lies beneath. It gets a
// window once it needs one: when controls are put into it or it is to take the focus. A window
// paints through the control's painting into a buffer first, so that nothing half drawn reaches
// the screen; one that does not cover all its pixels paints its parents beneath, down to the
// first that does.

#include "Win32Control.h"

#include <cstdint>
#include <vector>

namespace Vcl {

class Win32PaintedControl final : public Win32Control, public ControlPeer
{
public:
    // Without a window until it needs one.
    explicit Win32PaintedControl(Painting painting);
    // In a window of its own from the start, a child of parent's.
    Win32PaintedControl(Painting painting, HWND parent);
    ~Win32PaintedControl() override;

    HWND clientArea() const override;
    HWND areaForChild() override;

    void setBounds(const TRect& bounds) override;
    void setShown(bool shown) override;
    void setEnabled(bool enabled) override;
    void setParent(ControlPeer* parent) override;
    void raise() override;
    void stackBelow(ControlPeer& sibling) override;
    void invalidate() override;
    void setOpaque(bool opaque) override { m_opaque = opaque; }
    void setFocusable(bool focusable) override;
    void takeFocus() override;
    bool hasFocus() const override { return focused(); }
    void followInTabOrder(ControlPeer& previous) override { follow(previous); }
    void setDescribedBy(const TObject& control) override { describeBy(control); }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Paints the control into dc, whose device point `origin` is the control's top-left
    // corner.
    void paintInto(HDC dc, POINT origin);
    // Paints the controls without a window that stand in this one and cross `area` (device
    // pixels of this window), with this window's top-left corner at `origin` in dc.
    void paintGraphicChildren(HDC dc, POINT origin, const RECT& area);
    void paintWindow();
    // Asks for `area` (device pixels of this window) to be painted again. A window paints at
    // most once per refresh of the screen: what is asked for within a refresh of its last paint
    // is gathered here and asked of the window system together when the refresh is over.
    void repaint(const RECT& area);
    void repaintGathered();
    // What a screen reader reads as the control's name.
    LRESULT nameText(WPARAM capacity, LPARAM buffer) const;

    // Without a window: the window it stands in, and the part of it that it takes.
    bool windowless() const { return !hwnd(); }
    void invalidateInHost() const;
    void leaveHost();
    // Makes the window, where the control stands.
    void needWindow();

    Painting m_painting;
    bool m_opaque = false;
    TRect m_bounds;
    bool m_shown = false;
    bool m_focusable = false;
    Win32PaintedControl* m_host = nullptr;               // paints this one while it has no window
    HWND m_parked = nullptr;                             // the parent window for the window it gets
    std::vector<Win32PaintedControl*> m_graphicChildren; // bottom to top
    std::int64_t m_lastPaint = 0; // when the window last painted, in performance-counter ticks
    HRGN m_gathered = nullptr;    // what waits for the refresh to be over; none while nothing does
    HRGN m_scratch = nullptr;
};

} // namespace Vcl
