#pragma once

// The frame that the window manager puts around a window, in the device pixels
// in which the window manager measures it, and the window's logical rectangles
// inside and outside that frame. At a screen scale other than 1 a frame of a
// device pixel or two is no whole number of logical pixels: the rectangles are
// chosen so that the device pixels Qt gives them come nearest to the intended
// ones.

#include <QByteArray>
#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace Vcl {

// Asks the window manager for the frame extents of this top-level widget (its
// native window is created if needed), learnt before the window is first shown,
// so that a window can be given its outer size from the start. Null margins
// where there is no window manager or the platform has no such request.
QMargins requestFrameExtents(QWidget* window);

// The frame that the window manager has put around the shown window; null when
// it has not said (yet), or on a platform without such a property.
QMargins currentFrameExtents(QWidget* window);

// Whether the window manager sets _NET_FRAME_EXTENTS on the windows it frames, as it says
// when it lists the property among those it supports: then the frame is that property and
// nothing else. False off X.
bool windowManagerSetsFrameExtents(QWidget* window);

// Whether a native event of a window says that the window manager has (re)set
// the frame extents of that window: some window managers learn a window's
// frame only after it is shown, and tell it no other way.
bool isFrameExtentsChange(const QByteArray& eventType, const void* message);

// The size of the whole X screen in device pixels when this screen is all of
// it; otherwise (or off X) the screen's logical size times its scale, which may
// be a device pixel off.
QSize screenDeviceSize(const QScreen* screen);

// The logical client rectangle that puts the outer edges of a window framed by
// `frame` (device pixels) nearest to `outer` (logical) times `scale`.
QRect clientRectForOuter(const QRectF& outer, const QMargins& frame, qreal scale);

// The logical outer rectangle of a window whose client area is `client`.
QRect outerRectForClient(const QRect& client, const QMargins& frame, qreal scale);

} // namespace Vcl
