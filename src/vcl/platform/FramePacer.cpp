#include "FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Vcl {

namespace {
// How often a frame waiting for the server's answer looks for it.
constexpr int serverRetryMs = 1;
} // namespace

FramePacer::FramePacer(QWidget* window) : m_window(window)
{
    m_nextFrame.setSingleShot(true);
    m_nextFrame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_nextFrame, &QTimer::timeout, window, [window] {
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
}

int FramePacer::frameMs() const
{
    const QScreen* screen = m_window->screen();
    const qreal hz = screen ? screen->refreshRate() : 60;
    // Screens that report nothing sensible are taken to show 60 frames a second.
    return int(std::lround(1000 / (hz >= 24 && hz <= 500 ? hz : 60)));
}

bool FramePacer::admit()
{
    if (m_nextFrame.isActive())
        return false;
    const int frame = frameMs();
    if (m_lastPaint.isValid() && m_lastPaint.elapsed() < frame) {
        m_nextFrame.start(int(frame - m_lastPaint.elapsed()));
        return false;
    }
    // Painting may wait for the server, so it begins only once the server has
    // just answered; until then the ticks go on and the paint asks again.
    if (!m_server.answered()) {
        m_server.ask();
        m_nextFrame.start(serverRetryMs);
        return false;
    }
    m_lastPaint.start();
    return true;
}

} // namespace Vcl
