#pragma once

// A scroll bar as the platform draws it. Its keys move the position as a Windows scroll bar's
// do, whatever the orientation: Left and Up step towards the minimum, Right and Down towards the
// maximum, Page Up and Page Down by a page, Home and End to either end.

#include "ControlPeer.h"

namespace Vcl {

// What the bar calls when the user moves it (mouse or keys) to a position, which may lie outside
// the range: the control clamps it. Changes the control makes itself are not reported.
using ScrollBarMoved = std::function<void(int position)>;

enum class Orientation
{
    Horizontal,
    Vertical
};

// The range and the position, and how far an arrow (step) and the trough (page) move it.
struct ScrollRange
{
    int min = 0;
    int max = 100;
    int position = 0;
    int step = 1;
    int page = 1;
};

class ScrollBarPeer : public ControlPeer
{
public:
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setRange(const ScrollRange& range) = 0;
};

} // namespace Vcl
