#pragma once

// Lets a window paint at most once per frame of its screen. Moves and colour
// changes made more often than the screen shows them (a ball ticking every
// millisecond) gather into the next frame's paint instead of sending a picture
// to the window system each time. A frame also waits until the X server shows
// that it is answering, so that a busy server never holds up the thread: the
// ticks go on, and the frame shows the latest place once the server is back.

#include "ServerProbe.h"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

namespace Vcl {

class FramePacer
{
public:
    explicit FramePacer(QWidget* window);

    // Whether the window may paint now. If not, the paint is asked for again at
    // the start of the next frame.
    bool admit();
    // Whether a paint waits for the next frame.
    bool waiting() const { return m_nextFrame.isActive(); }
    // When the frame of the latest paint began, in ms on the monotonic clock; 0 before any.
    qint64 frameStartMs() const
    {
        return m_lastPaint.isValid() ? m_lastPaint.msecsSinceReference() : 0;
    }

private:
    int frameMs() const;

    QWidget* m_window;
    QElapsedTimer m_lastPaint;
    QTimer m_nextFrame;
    ServerProbe m_server;
};

} // namespace Vcl
