/*
 * Models a window as a position and an inner size, with fixed frame extents added for the outer
 * rectangle. Size changes go through resize, which tells the host before returning. The inner size
 * includes the menu row; arrange takes that and any scroll bars off to get the client area.
 */
#include "RecordingWindow.h"

#include <algorithm>

namespace Vcl {

void RecordingMenuBar::setItems(std::span<MenuItemPeer* const> items)
{
    m_items.clear();
    // Pointers only: the items must be RecordingMenuItems and outlive their use here.
    for (MenuItemPeer* item : items)
        m_items.push_back(static_cast<RecordingMenuItem*>(item));
}

TSize RecordingWindow::innerFor(TSize outer)
{
    // An outer 108x127 leaves 100x100.
    return {outer.width - frameLeft - frameRight, outer.height - frameTop - frameBottom};
}

void RecordingWindow::makeNative(const WindowRequest& request)
{
    fitToAnnouncedFrame(request);
}

void RecordingWindow::fitToAnnouncedFrame(const WindowRequest& request)
{
    if (request.placement.sizeByClient) {
        // The menu bar has to be filled and shown before this, or its row is not added and later
        // comes out of the client area.
        resize({request.client.width, request.client.height + menuBarHeight()});
        return;
    }
    setOuter(request.placement.bounds);
}

void RecordingWindow::setOuter(const TRect& outer)
{
    // Set before resize, so the host sees the new position when it is notified.
    m_position = outer.topLeft();
    resize(innerFor(outer.size()));
}

void RecordingWindow::resize(TSize size)
{
    m_size = size;
    m_host->windowGeometryChanged();
}

void RecordingWindow::resizeOuter(TSize outer)
{
    resize(innerFor(outer));
}

TRect RecordingWindow::outerRect(const WindowPlacement&) const
{
    return {m_position.x, m_position.y, m_size.width + frameLeft + frameRight,
            m_size.height + frameTop + frameBottom};
}

void RecordingWindow::placeOnFirstShow(const WindowPlacement& placement)
{
    // Moves the window without notifying the host; other placings keep the current position.
    if (placement.placing == WindowPlacement::Placing::AsDesigned)
        m_position = placement.bounds.topLeft();
}

void RecordingWindow::show(TWindowState state)
{
    m_state = state;
    m_shown = true;
    m_host->windowExposed();
}

void RecordingWindow::activate()
{
    // Minimised, the window does not gain activation, but an earlier one is not cleared.
    if (m_state != wsMinimized)
        m_active = true;
}

void RecordingWindow::setState(TWindowState state)
{
    m_state = state;
    m_host->windowStateChanged();
}

int RecordingWindow::menuBarHeight() const
{
    return m_menuBarShown && !m_menuBar.items().empty() ? menuRowHeight : 0;
}

TSize RecordingWindow::arrange(TSize extent, TSize, bool autoScroll)
{
    TSize client{m_size.width, m_size.height - menuBarHeight()};
    // A bar takes room from the other direction, which may then need its bar too.
    m_horizontalBar = m_verticalBar = false;
    // In a 100x100 window with no menu, an extent of 90x120 first needs the vertical bar, leaving
    // width 84; the second pass finds 84 < 90 and adds the horizontal one. Two passes are enough,
    // as each bar is added at most once.
    for (int pass = 0; pass < 2 && autoScroll; ++pass) {
        if (!m_horizontalBar && client.width < extent.width) {
            m_horizontalBar = true;
            client.height -= scrollBarWidth;
        }
        if (!m_verticalBar && client.height < extent.height) {
            m_verticalBar = true;
            client.width -= scrollBarWidth;
        }
    }
    // A window smaller than its menu row and bars would otherwise get a negative client size.
    m_client = {std::max(0, client.width), std::max(0, client.height)};
    return m_client;
}

} // namespace Vcl
