#pragma once

// The size of the frame that the window manager will put around a window,
// learnt before the window is first shown, so that a window can be given its
// outer size from the start.

#include <QMargins>

class QWidget;

namespace Vcl {

// Asks the window manager for the frame extents of this top-level widget (its
// native window is created if needed). Null margins where there is no window
// manager or the platform has no such request.
QMargins requestFrameExtents(QWidget* window);

} // namespace Vcl
