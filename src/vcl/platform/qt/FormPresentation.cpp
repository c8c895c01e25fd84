#include "FormPresentation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Vcl {

namespace {
// How often a paint waiting for the server's answer looks for it.
constexpr int serverRetryMs = 1;
} // namespace

FormPresentation::FormPresentation(QWidget* window) : m_window(window)
{
    m_nextRefresh.setSingleShot(true);
    m_nextRefresh.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_nextRefresh, &QTimer::timeout, window, [window] {
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
}

int FormPresentation::refreshIntervalMs() const
{
    const QScreen* screen = m_window->screen();
    const qreal hz = screen ? screen->refreshRate() : 60;
    // Screens that report nothing sensible are taken to refresh 60 times a second.
    return int(std::lround(1000 / (hz >= 24 && hz <= 500 ? hz : 60)));
}

bool FormPresentation::admitPaint()
{
    if (m_nextRefresh.isActive())
        return false;
    const int interval = refreshIntervalMs();
    if (m_lastPaint.isValid() && m_lastPaint.elapsed() < interval) {
        m_nextRefresh.start(int(interval - m_lastPaint.elapsed()));
        return false;
    }
    // Painting may wait for the server, so it begins only once the server has
    // just answered; until then the ticks go on and the paint asks again.
    if (!m_server.answered()) {
        m_server.ask();
        m_nextRefresh.start(serverRetryMs);
        return false;
    }
    m_lastPaint.start();
    return true;
}

} // namespace Vcl
