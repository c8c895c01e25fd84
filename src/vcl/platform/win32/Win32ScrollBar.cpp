#include "Win32ScrollBar.h"

namespace Vcl {

namespace {

DWORD styleFor(Orientation orientation)
{
    return WS_CHILD | WS_CLIPSIBLINGS |
           (orientation == Orientation::Vertical ? SBS_VERT : SBS_HORZ);
}

} // namespace

Win32ScrollBar::Win32ScrollBar(ScrollBarMoved moved) : m_moved(std::move(moved))
{
    create(L"SCROLLBAR", styleFor(m_orientation), 0, parkingWindow());
    applyRange();
}

void Win32ScrollBar::setOrientation(Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    // The bar takes its direction only when it is made.
    const LONG_PTR tabStop = GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_TABSTOP;
    recreate(styleFor(orientation) | DWORD(tabStop));
    applyRange();
}

void Win32ScrollBar::setRange(const ScrollRange& range)
{
    m_range = range;
    applyRange();
}

void Win32ScrollBar::applyRange()
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // No page size: the thumb is the window system's own, and the whole range is reachable.
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE | SIF_DISABLENOSCROLL;
    info.nMin = m_range.min;
    info.nMax = m_range.max;
    info.nPage = 0;
    info.nPos = m_range.position;
    SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
}

LRESULT Win32ScrollBar::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = defaultHandling(message, wParam, lParam);
    // A focused bar marks its thumb with a caret; Wine's bar, drawn by the theme, repaints
    // less than the caret covered when the focus leaves and keeps a column of it. The whole
    // bar is repainted then, a few hundred pixels once per change of focus.
    if (message == WM_KILLFOCUS)
        invalidateAll();
    return result;
}

void Win32ScrollBar::scrolled(WORD code)
{
    int position = m_range.position;
    switch (code) {
    case SB_LINEUP:
        position -= m_range.step;
        break;
    case SB_LINEDOWN:
        position += m_range.step;
        break;
    case SB_PAGEUP:
        position -= m_range.page;
        break;
    case SB_PAGEDOWN:
        position += m_range.page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(hwnd(), SB_CTL, &info);
        position = info.nTrackPos;
        break;
    }
    case SB_TOP:
        position = m_range.min;
        break;
    case SB_BOTTOM:
        position = m_range.max;
        break;
    default: // the end of a scroll: nothing moves
        return;
    }
    m_moved(position);
}

} // namespace Vcl
