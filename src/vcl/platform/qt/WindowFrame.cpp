#include "WindowFrame.h"

#include "QtGeometry.h"
#include "vcl/platform/x11/FrameExtents.h"
#include "vcl/platform/x11/WindowManagerState.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace Vcl {

// Each step of fitting a window to its frame, for finding out what a window manager did.
Q_LOGGING_CATEGORY(lcWindowFrame, "zumpel.windowframe", QtWarningMsg)

namespace {

// The monitor that shows most of `frame`; null when no monitor shows any of it.
QScreen* monitorOf(const QRect& frame)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

WindowFrame::WindowFrame(QWidget* window) : m_window(window) {}

void WindowFrame::askWindowManager()
{
    m_window->winId();
    m_announced = requestFrameExtents(m_window);
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "frame announced" << m_announced;
}

qreal WindowFrame::deviceScale() const
{
    return m_window->devicePixelRatioF();
}

QMargins WindowFrame::shownExtents() const
{
    const QWindow* handle = m_window->windowHandle();
    if (!handle || !m_window->isVisible())
        return {};
    // The window manager's own figures are device pixels; where it gives none,
    // Qt's, which are logical.
    const QMargins extents = currentFrameExtents(m_window);
    if (!extents.isNull())
        return extents;
    // Qt works its margins out from the window's parent, the frame window. A window manager
    // that sets the frame extents has not framed the window before it sets them, and its frame
    // window may be smaller than the window meanwhile: KWin's gave margins of (0, 0, -553,
    // -440) for a window of 554x441, which fitted it to twice its size. Such a window has no
    // frame known yet, and neither has one whose margins are negative anywhere.
    if (windowManagerSetsFrameExtents(m_window))
        return {};
    const QMargins margins = handle->frameMargins() * deviceScale();
    const bool negative =
        margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0;
    return negative ? QMargins() : margins;
}

QMargins WindowFrame::extents() const
{
    // Once the window manager has framed the window it says what the frame is;
    // before that, what it told us when asked.
    const QMargins known = shownExtents();
    return known.isNull() ? m_announced : known;
}

QRect WindowFrame::clientRectFor(const QRect& outer, const QMargins& frame) const
{
    return clientRectForOuter(outer, frame, deviceScale());
}

void WindowFrame::setOuter(const QRect& outer)
{
    m_outerRequest = outer;
    m_hiddenAt.reset();
    m_window->setGeometry(clientRectFor(outer, extents()));
}

QScreen* WindowFrame::centringMonitor() const
{
    // The primary screen, unless the window the user is working in stands on
    // another monitor.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == m_window)
        return primary;
    QScreen* monitor = monitorOf(active->frameGeometry());
    return monitor ? monitor : primary;
}

QPointF WindowFrame::firstPlace(const WindowPlacement& placement, QSize deviceOuter) const
{
    if (placement.placing != WindowPlacement::Placing::Centred)
        return QPointF(toQt(placement.bounds).topLeft());
    // Centred on its monitor; the halving is done in the screen's device
    // pixels, where the frame is measured.
    const qreal scale = deviceScale();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* screen = m_centringMonitor ? m_centringMonitor.data() : primary;
    const QPoint origin = screen->geometry().topLeft();
    const QSize device = screenDeviceSize(screen);
    // On the primary screen never above or left of it; another monitor may lie
    // left of or above it, and there the centre is kept as it is.
    const bool keepOnScreen = screen == primary;
    const auto centred = [scale, keepOnScreen](int start, int length, int outerLength) {
        const qreal place = start + ((length - outerLength) / 2) / scale;
        return keepOnScreen ? qMax(qreal(0), place) : place;
    };
    return QPointF(centred(origin.x(), device.width(), deviceOuter.width()),
                   centred(origin.y(), device.height(), deviceOuter.height()));
}

QSize WindowFrame::deviceOuterSize(const WindowPlacement& placement, const QMargins& frame) const
{
    const qreal scale = deviceScale();
    if (!placement.sizeByClient)
        return QSize(qRound(placement.bounds.width * scale),
                     qRound(placement.bounds.height * scale));
    return QSize(qRound(m_window->width() * scale) + frame.left() + frame.right(),
                 qRound(m_window->height() * scale) + frame.top() + frame.bottom());
}

QRect WindowFrame::placedClientRect(const WindowPlacement& placement, const QRectF& outer,
                                    const QMargins& frame) const
{
    const QRect client = clientRectForOuter(outer, frame, deviceScale());
    // A window sized by its client area keeps that size exactly.
    return placement.sizeByClient ? QRect(client.topLeft(), m_window->size()) : client;
}

void WindowFrame::placeOnFirstShow(const WindowPlacement& placement)
{
    m_centringMonitor = centringMonitor();
    const QSize deviceOuter = deviceOuterSize(placement, m_announced);
    const QSizeF outer = placement.sizeByClient ? QSizeF(deviceOuter) / deviceScale()
                                                : QSizeF(toQt(placement.bounds.size()));
    m_intendedOuter = QRectF(firstPlace(placement, deviceOuter), outer);
    m_outerRequest = m_intendedOuter.toRect();
    m_settled = false;
    // Placed by the client area, which the window manager frames around it.
    if (placement.placing != WindowPlacement::Placing::ByWindowManager)
        m_window->setGeometry(placedClientRect(placement, m_intendedOuter, m_announced));
}

std::optional<QSize> WindowFrame::settle(const WindowPlacement& placement)
{
    // A window manager that did not say what frame it would draw shows it now:
    // give the window the outer rectangle it was meant to have, once.
    const QMargins actual = shownExtents();
    if (actual.isNull())
        return std::nullopt;
    m_settled = true;
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "frame shown" << actual << "announced"
                           << m_announced << "client" << m_window->geometry();
    if (actual == m_announced)
        return std::nullopt;
    m_announced = actual;
    QRectF outer = m_intendedOuter;
    if (placement.sizeByClient) {
        const QSize deviceOuter = deviceOuterSize(placement, actual);
        outer = QRectF(firstPlace(placement, deviceOuter), QSizeF(deviceOuter) / deviceScale());
    }
    const QRect inner = placedClientRect(placement, outer, actual);
    m_outerRequest = outer.toRect();
    if (m_window->minimumSize() == m_window->maximumSize())
        m_window->setFixedSize(inner.size());
    if (placement.placing == WindowPlacement::Placing::ByWindowManager)
        m_window->resize(inner.size());
    else
        m_window->setGeometry(inner);
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "fitted to its frame: client" << inner;
    return inner.size();
}

void WindowFrame::hiding()
{
    m_restoreTo.reset();
    m_comeback.reset();
    m_stateWhenHidden = m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (maximised()) {
        // A window manager may tell of the new size or place before it tells of the maximised
        // state (xfwm4, for one, sends the size first, then the place): rectangles noted last
        // that share the maximised size or place are steps on the way there.
        const QRect now = m_window->geometry();
        for (auto it = m_normalGeometries.crbegin(); it != m_normalGeometries.crend(); ++it) {
            if (it->size() != now.size() && it->topLeft() != now.topLeft()) {
                m_restoreTo = *it;
                break;
            }
        }
        m_hiddenAt.reset();
        if (m_restoreTo)
            return;
    }
    m_hiddenAt = m_window->geometry().topLeft();
}

void WindowFrame::showingAgain()
{
    if (m_restoreTo) {
        // A window mapped maximised goes back, when restored, to the rectangle it had when it
        // was mapped: that is the one from before it was maximised, not the maximised one the
        // window manager left it with. Giving it a rectangle takes the maximised state away
        // (as may the window manager when it lets the window go), so the state is given back.
        m_window->setGeometry(*m_restoreTo);
        m_window->setWindowState(m_stateWhenHidden);
        m_normalGeometries = {*m_restoreTo};
        m_comeback = Comeback{m_stateWhenHidden, *m_restoreTo};
        m_restoredGeometry.reset();
        m_restoreTo.reset();
        return;
    }
    m_returning = true;
    returnToHiddenPlace();
}

void WindowFrame::stateChanged()
{
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "state now" << m_window->windowState();
    regainState();
}

void WindowFrame::regainState()
{
    // The state set before mapping is known to hold once the window is on the screen and
    // not minimised (mutter 48 calls a new window minimised until its frame is drawn).
    if (!m_comeback || !m_comeback->exposed || !m_window->isVisible() || m_window->isMinimized())
        return;
    // Qt's state may be the one the program asked for rather than the one the window manager
    // gave: where the window manager can be asked, its own word counts.
    const Qt::WindowStates shown = windowManagerStates(m_window).value_or(m_window->windowState());
    if (shown & m_comeback->state) {
        m_restoredGeometry = m_comeback->restoreTo;
        m_comeback.reset();
        return;
    }
    // Mutter 48 in a Wayland session maps such a window in its normal state: the state is
    // asked for again, as the title bar's button asks for it, once; then its answer is awaited.
    if (std::exchange(m_comeback->askedAgain, true))
        return;
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "shown" << shown << "asked again for"
                           << m_comeback->state;
    // Where Qt already holds the state for given, asking Qt would ask no one.
    if (m_window->windowState() & m_comeback->state)
        askWindowManagerToAdd(m_window, m_comeback->state);
    else
        m_window->setWindowState(m_window->windowState() | m_comeback->state);
}

void WindowFrame::keepRestoredGeometry()
{
    // Mutter 48 knows a window's frame only once the window is mapped, and takes the rectangle
    // a window was mapped maximised with for its outer one: restored, the window comes out a
    // title bar's height short. It is given its rectangle once more.
    if (!m_restoredGeometry || maximised() || m_window->isMinimized() || !m_window->isVisible())
        return;
    const QRect restored = *m_restoredGeometry;
    if (m_window->geometry() == m_window->screen()->availableGeometry())
        return;
    m_restoredGeometry.reset();
    if (m_window->geometry() != restored)
        m_window->setGeometry(restored);
}

bool WindowFrame::maximised() const
{
    return m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void WindowFrame::noteNormalGeometry()
{
    if (!m_window->isVisible() || maximised() || m_window->isMinimized())
        return;
    const QRect geometry = m_window->geometry();
    if (!m_normalGeometries.isEmpty() && m_normalGeometries.constLast() == geometry)
        return;
    // A few are kept: the steps by which a window manager takes a window to its maximised
    // rectangle, and the one from before them.
    constexpr qsizetype kept = 4;
    if (m_normalGeometries.size() == kept)
        m_normalGeometries.removeFirst();
    m_normalGeometries.append(geometry);
}

void WindowFrame::exposed()
{
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "exposed";
    if (m_comeback) {
        m_comeback->exposed = true;
        regainState();
    }
    if (m_returning && atHiddenFrameOrigin())
        returnToHiddenPlace();
    m_returning = false;
}

void WindowFrame::moved()
{
    qCDebug(lcWindowFrame) << m_window->windowTitle() << "client now" << m_window->geometry()
                           << m_window->windowState();
    keepRestoredGeometry();
    noteNormalGeometry();
    // A window manager that maximises a window Qt already holds for maximised tells of it
    // only by the new rectangle.
    regainState();
    if (m_returning && m_window->isVisible() && atHiddenFrameOrigin())
        returnToHiddenPlace();
}

void WindowFrame::returnToHiddenPlace()
{
    if (m_hiddenAt && m_window->geometry().topLeft() != *m_hiddenAt)
        m_window->setGeometry(QRect(*m_hiddenAt, m_window->size()));
}

bool WindowFrame::atHiddenFrameOrigin() const
{
    if (!m_hiddenAt)
        return false;
    const QMargins frame = extents();
    const QPointF frameShift = QPointF(frame.left(), frame.top()) / deviceScale();
    const QPoint frameOrigin = *m_hiddenAt - frameShift.toPoint();
    return (m_window->geometry().topLeft() - frameOrigin).manhattanLength() <= 1;
}

std::optional<QSize> WindowFrame::settleOnce(const WindowPlacement& placement)
{
    if (m_settled || !m_window->isVisible() || !m_window->windowHandle())
        return std::nullopt;
    // A maximised or full-screen window has the place the window manager gave it:
    // correcting it would take it out of that state. A minimised one is fitted once it
    // shows: mutter 48 calls a new window hidden until its frame is drawn, and tells
    // the frame meanwhile.
    const Qt::WindowStates state = m_window->windowState();
    if (state & Qt::WindowMinimized) {
        qCDebug(lcWindowFrame) << m_window->windowTitle() << "not fitted while minimised";
        return std::nullopt;
    }
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        m_settled = true;
        return std::nullopt;
    }
    return settle(placement);
}

QRect WindowFrame::outerRect(const WindowPlacement& placement) const
{
    // Where a frame of device pixels makes the logical outer rectangle a matter of
    // rounding, the one asked for stands as long as the window has the client
    // area that it gives.
    const QRect client = m_window->geometry();
    const QMargins frame = extents();
    const QRect requested = clientRectForOuter(m_outerRequest, frame, deviceScale());
    const bool visible = m_window->isVisible();
    const QRect outer = (visible ? requested == client : requested.size() == client.size())
                            ? m_outerRequest
                            : outerRectForClient(client, frame, deviceScale());
    const QPoint topLeft = visible ? outer.topLeft() : toQt(placement.bounds).topLeft();
    return QRect(topLeft, outer.size());
}

} // namespace Vcl
