#include "QtWindowPeer.h"

#include "FormWindow.h"
#include "MenuBar.h"
#include "QtGeometry.h"
#include "QtString.h"

namespace Vcl {

QtWindowPeer::QtWindowPeer(std::unique_ptr<FormWindowHost> host)
    : QtControlPeer(new FormWindow(std::move(host))), m_frame(widget()), m_frameFunctions(widget())
{
}

FormWindow* QtWindowPeer::window() const
{
    return static_cast<FormWindow*>(widget());
}

QWidget* QtWindowPeer::clientArea() const
{
    return window()->content();
}

// Frame and caption
void QtWindowPeer::setCaption(const String& caption)
{
    window()->setWindowTitle(toQt(caption));
}

void QtWindowPeer::setFrameStyle(TFormBorderStyle style, TBorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool systemMenu = icons.testFlag(biSystemMenu);
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (style) {
    case bsNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags = (flags & ~Qt::Window) | Qt::Dialog;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = (flags & ~Qt::Window) | Qt::Tool;
        break;
    case bsSingle:
    case bsSizeable:
        if (systemMenu && icons.testFlag(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (systemMenu && icons.testFlag(biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    const bool wasShown = window()->isVisible();
    window()->setWindowFlags(flags);
    if (wasShown)
        window()->show();
}

// Made, placed, shown
QSize QtWindowPeer::innerSize(const WindowRequest& request, const QMargins& frame) const
{
    if (request.placement.sizeByClient)
        return QSize(request.client.width, request.client.height + m_menuHeight);
    return m_frame.clientRectFor(toQt(request.placement.bounds), frame).size();
}

void QtWindowPeer::makeNative(const WindowRequest& request)
{
    m_menuHeight = request.withMenu ? window()->menuBarHeight() : 0;
    // The window manager frames a window of fixed size differently (no resize handles), so it
    // must know before it is asked about the frame. Any window is made with its size: mutter 48
    // may lose a size asked for before it manages the window, and keep the one it was made
    // with.
    if (request.fixedSize)
        window()->setFixedSize(innerSize(request, QMargins()));
    else
        window()->resize(innerSize(request, QMargins()));
    m_frame.askWindowManager();
}

void QtWindowPeer::fitToAnnouncedFrame(const WindowRequest& request)
{
    if (!request.placement.sizeByClient)
        m_frame.expectOuter(toQt(request.placement.bounds));
    if (request.fixedSize)
        window()->setFixedSize(innerSize(request, m_frame.announced()));
    else
        window()->resize(innerSize(request, m_frame.announced()));
}

void QtWindowPeer::setOuter(const TRect& outer)
{
    m_frame.setOuter(toQt(outer));
}

TSize QtWindowPeer::size() const
{
    return fromQt(window()->size());
}

void QtWindowPeer::resize(TSize size)
{
    window()->resize(toQt(size));
}

TRect QtWindowPeer::outerRect(const WindowPlacement& placement) const
{
    return fromQt(m_frame.outerRect(placement));
}

void QtWindowPeer::placeOnFirstShow(const WindowPlacement& placement)
{
    m_frame.placeOnFirstShow(placement);
}

void QtWindowPeer::showingAgain()
{
    m_frame.showingAgain();
}

void QtWindowPeer::setHoldsFocus(bool holdsFocus)
{
    window()->setFocusPolicy(window()->focusWidget() || !holdsFocus ? Qt::NoFocus
                                                                    : Qt::StrongFocus);
}

void QtWindowPeer::show(TWindowState state)
{
    switch (state) {
    case wsMaximized:
        window()->showMaximized();
        break;
    case wsMinimized:
        window()->showMinimized();
        break;
    case wsNormal:
        // A window hidden while minimised comes back where the user can reach it.
        window()->setWindowState(window()->windowState() & ~Qt::WindowMinimized);
        window()->show();
        break;
    }
}

void QtWindowPeer::activate()
{
    if (window()->isMinimized())
        return;
    window()->raise();
    window()->activateWindow();
}

void QtWindowPeer::hide()
{
    m_frame.hiding();
    window()->hide();
}

bool QtWindowPeer::shown() const
{
    return window()->isVisible();
}

// States
TWindowState QtWindowPeer::state() const
{
    const Qt::WindowStates state = window()->windowState();
    if (state.testFlag(Qt::WindowMinimized))
        return wsMinimized;
    if (state.testFlag(Qt::WindowMaximized))
        return wsMaximized;
    return wsNormal;
}

void QtWindowPeer::setState(TWindowState state)
{
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                 Qt::WindowMaximized};
    window()->setWindowState(states[state]);
}

void QtWindowPeer::comeBackFromMinimised()
{
    window()->comeBackFromMinimised();
}

void QtWindowPeer::setModal(bool modal)
{
    window()->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void QtWindowPeer::setBlocked(bool blocked)
{
    // A window that a modal one blocks takes no input, its frame included: its frame offers no
    // move, resize or close, and one that may be resized holds its size, which the window
    // manager is told through its size limits, until the modal window goes and its own limits
    // come back.
    if (!blocked) {
        m_frameFunctions.restore();
        if (!m_limitsWhileBlocked)
            return;
        const auto [minimum, maximum] = *m_limitsWhileBlocked;
        m_limitsWhileBlocked.reset();
        window()->setMinimumSize(minimum);
        window()->setMaximumSize(maximum);
        return;
    }
    if (!window()->isVisible())
        return;
    m_frameFunctions.withholdForBlocked();
    if (m_limitsWhileBlocked || window()->minimumSize() == window()->maximumSize())
        return;
    m_limitsWhileBlocked.emplace(window()->minimumSize(), window()->maximumSize());
    window()->setFixedSize(window()->size());
}

// The window manager's frame
void QtWindowPeer::exposed()
{
    m_frame.exposed();
}

void QtWindowPeer::moved()
{
    m_frame.moved();
}

void QtWindowPeer::stateChanged()
{
    m_frame.stateChanged();
}

std::optional<TSize> QtWindowPeer::settleOnce(const WindowPlacement& placement)
{
    const std::optional<QSize> settled = m_frame.settleOnce(placement);
    if (!settled)
        return std::nullopt;
    return fromQt(*settled);
}

// Menu bar, client area, scroll bars
MenuBarPeer& QtWindowPeer::menuBar()
{
    return *window()->menuBar();
}

void QtWindowPeer::setMenuBarShown(bool shown)
{
    window()->menuBar()->setVisible(shown);
}

int QtWindowPeer::menuBarHeight() const
{
    return window()->menuBarHeight();
}

TSize QtWindowPeer::arrange(TSize extent, TSize reach, bool autoScroll)
{
    return fromQt(window()->arrange(toQt(extent), toQt(reach), autoScroll));
}

TRect QtWindowPeer::viewportRect() const
{
    return fromQt(window()->viewport()->rect());
}

bool QtWindowPeer::horizontalBarShown() const
{
    return window()->horizontalBarShown();
}

bool QtWindowPeer::verticalBarShown() const
{
    return window()->verticalBarShown();
}

Placements& QtWindowPeer::placements()
{
    return window()->presentation().placements();
}

} // namespace Vcl
