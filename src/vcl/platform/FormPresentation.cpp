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

// Moves
DeferredPlacement::~DeferredPlacement()
{
    FormPresentation::cancel(this);
}

FormPresentation::Transaction::~Transaction()
{
    if (--s_openTransactions == 0)
        placeAllPending();
}

FormPresentation::NestedLoop::NestedLoop() : m_outerTransactions(s_openTransactions)
{
    s_openTransactions = 0;
    placeAllPending();
}

FormPresentation::NestedLoop::~NestedLoop()
{
    s_openTransactions = m_outerTransactions;
}

bool FormPresentation::defer(DeferredPlacement* item)
{
    if (!transactionOpen())
        return false;
    if (item->m_waitingIn)
        return true;
    if (!m_listed) {
        m_nextWithPending = s_firstWithPending;
        s_firstWithPending = this;
        m_listed = true;
    }
    item->m_waitingIn = this;
    item->m_nextPending = m_firstPending;
    m_firstPending = item;
    return true;
}

void FormPresentation::cancel(DeferredPlacement* item)
{
    FormPresentation* presentation = item->m_waitingIn;
    if (!presentation)
        return;
    for (DeferredPlacement** link = &presentation->m_firstPending; *link;
         link = &(*link)->m_nextPending) {
        if (*link == item) {
            *link = item->m_nextPending;
            break;
        }
    }
    item->m_nextPending = nullptr;
    item->m_waitingIn = nullptr;
    // A presentation left with nothing waiting stays listed, and places nothing.
}

void FormPresentation::placeAllPending()
{
    while (FormPresentation* presentation = s_firstWithPending) {
        s_firstWithPending = presentation->m_nextWithPending;
        presentation->m_nextWithPending = nullptr;
        presentation->m_listed = false;
        presentation->placePending();
    }
}

DeferredPlacement* FormPresentation::takeFirstPending()
{
    DeferredPlacement* item = m_firstPending;
    if (item) {
        m_firstPending = item->m_nextPending;
        item->m_nextPending = nullptr;
        item->m_waitingIn = nullptr;
    }
    return item;
}

void FormPresentation::placePending()
{
    while (DeferredPlacement* item = takeFirstPending())
        item->applyPlacement();
}

// Paints
FormPresentation::FormPresentation(QWidget* window) : m_window(window)
{
    m_nextRefresh.setSingleShot(true);
    m_nextRefresh.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_nextRefresh, &QTimer::timeout, window, [window] {
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
}

FormPresentation::~FormPresentation()
{
    // The items that wait here are let go unplaced: their window goes away.
    while (takeFirstPending()) {
    }
    if (!m_listed)
        return;
    for (FormPresentation** link = &s_firstWithPending; *link; link = &(*link)->m_nextWithPending) {
        if (*link == this) {
            *link = m_nextWithPending;
            break;
        }
    }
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
