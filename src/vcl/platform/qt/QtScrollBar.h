#pragma once

// A scroll bar's peer on Qt: a QScrollBar with the keys of a Windows scroll bar, whose thumb
// shows the focus.

#include "QtControl.h"
#include "vcl/platform/ScrollBarPeer.h"

namespace Vcl {

class QtScrollBar final : public QtControlPeer<ScrollBarPeer>
{
public:
    explicit QtScrollBar(ScrollBarMoved moved);

    void setOrientation(Orientation orientation) override;
    void setRange(const ScrollRange& range) override;

private:
    // Set while the control's own values are handed to the bar, which then reports nothing.
    bool m_syncing = false;
};

} // namespace Vcl
