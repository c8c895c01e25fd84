#pragma once

// A scroll bar control. Its position always lies within Min..Max; OnChange fires
// after every real change of Position, however it came about, and never when a
// new value clamps to the position it already has.
//
// Mouse: arrows step by SmallChange, the trough by LargeChange (both repeating
// while held), the thumb follows the drag. Keys while focused: Left/Up and
// Right/Down step by SmallChange, Page Up/Page Down by LargeChange, Home and End
// go to Min and Max.

#include "NotifyEvent.h"
#include "WinControl.h"

namespace Vcl {

class ScrollBarPeer;

class TScrollBar : public TWinControl
{
    VCL_CLASS(TScrollBar);

public:
    explicit TScrollBar(TComponent* AOwner);

    TScrollBarKind Kind() const { return m_kind; }
    void setKind(TScrollBarKind kind);
    int Min() const { return m_min; }
    void setMin(int min) { SetParams(m_position, min, m_max); }
    int Max() const { return m_max; }
    void setMax(int max) { SetParams(m_position, m_min, max); }
    int Position() const { return m_position; }
    void setPosition(int position) { SetParams(position, m_min, m_max); }
    // Sets all three at once; Min above Max is an error.
    void SetParams(int position, int min, int max);

    int SmallChange() const { return m_smallChange; }
    void setSmallChange(int change);
    int LargeChange() const { return m_largeChange; }
    void setLargeChange(int change);

    TNotifyEvent OnChange() const { return m_onChange; }
    void setOnChange(const TNotifyEvent& event) { m_onChange = event; }

    bool CanFocus() const override { return true; }

private:
    ScrollBarPeer& scrollBarPeer() const;
    void syncPeer();

    TScrollBarKind m_kind = sbHorizontal;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_smallChange = 1;
    int m_largeChange = 1;
    TNotifyEvent m_onChange;
};

} // namespace Vcl
