#pragma once

// How a form's window brings what its handlers change to the screen: one per window, owned by
// it (FormWindow).
//
// Moves wait for the handler's transaction to end in the window's Placements.
//
// Paints. A window paints at most once per refresh of its screen: moves and colour changes
// made more often than the screen shows them (a ball ticking every millisecond) gather into the
// next refresh's paint. A paint also waits until the X server shows that it is answering
// (ServerProbe), so that a busy server never holds up the thread: the ticks go on, and the next
// paint shows the latest place once the server is back.

#include "vcl/platform/Placements.h"
#include "vcl/platform/x11/ServerProbe.h"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

namespace Vcl {

class FormPresentation
{
public:
    explicit FormPresentation(QWidget* window);
    FormPresentation(const FormPresentation&) = delete;
    FormPresentation& operator=(const FormPresentation&) = delete;

    // Where the window's moved controls wait for the transaction to end.
    Placements& placements() { return m_placements; }

    // Whether the window may paint now. If not, the paint is asked for again at the next
    // refresh.
    bool admitPaint();
    // Whether a paint waits for the next refresh.
    bool refreshPending() const { return m_nextRefresh.isActive(); }
    // When the refresh of the latest paint began, in ms on the monotonic clock; 0 before any.
    qint64 refreshStartMs() const
    {
        return m_lastPaint.isValid() ? m_lastPaint.msecsSinceReference() : 0;
    }

private:
    int refreshIntervalMs() const;

    QWidget* m_window;
    Placements m_placements;
    QElapsedTimer m_lastPaint;
    QTimer m_nextRefresh;
    ServerProbe m_server;
};

} // namespace Vcl
