#pragma once

// A scroll bar as the window system draws it; it takes the arrow, page, Home and End keys
// itself while it has the focus.

#include "Win32Control.h"
#include "vcl/platform/ScrollBarPeer.h"

namespace Vcl {

class Win32ScrollBar final : public Win32ControlPeer<ScrollBarPeer>
{
public:
    explicit Win32ScrollBar(ScrollBarMoved moved);

    void setOrientation(Orientation orientation) override;
    void setRange(const ScrollRange& range) override;

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void scrolled(WORD code) override;

private:
    void applyRange();

    ScrollBarMoved m_moved;
    Orientation m_orientation = Orientation::Horizontal;
    ScrollRange m_range;
};

} // namespace Vcl
