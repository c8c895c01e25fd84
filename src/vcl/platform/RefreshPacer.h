#pragma once

// Lets a window paint at most once per refresh of its screen. Moves and colour changes made
// more often than the screen shows them (a ball ticking every millisecond) gather into the
// next refresh's paint instead of sending a picture to the window system each time. A paint
// also waits until the X server shows that it is answering, so that a busy server never
// holds up the thread: the ticks go on, and the next paint shows the latest place once the
// server is back.

#include "ServerProbe.h"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

namespace Vcl {

class RefreshPacer
{
public:
    explicit RefreshPacer(QWidget* window);

    // Whether the window may paint now. If not, the paint is asked for again at
    // the next refresh.
    bool admit();
    // Whether a paint waits for the next refresh.
    bool waiting() const { return m_nextRefresh.isActive(); }
    // When the refresh of the latest paint began, in ms on the monotonic clock; 0 before any.
    qint64 refreshStartMs() const
    {
        return m_lastPaint.isValid() ? m_lastPaint.msecsSinceReference() : 0;
    }

private:
    int refreshIntervalMs() const;

    QWidget* m_window;
    QElapsedTimer m_lastPaint;
    QTimer m_nextRefresh;
    ServerProbe m_server;
};

} // namespace Vcl
