/*
 * Draws controls that may or may not have a window of their own. One without a window is listed in
 * its host, the painted control it stands in, and its changes become repaint requests for its
 * rectangle there; it gets a window once it must hold children or take the focus. A window's paint
 * composes everything in one shared off-screen buffer: the pictures beneath, its own, then its
 * windowless children. Requests that come through a host are held to one per screen refresh,
 * gathered in a region until a timer hands them over.
 */
#include "Win32PaintedControl.h"

#include "DeviceScale.h"
#include "PerformanceCounter.h"
#include "Win32Canvas.h"
#include "vcl/platform/Accessibility.h"
#include "vcl/platform/EventDispatch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vcl {

namespace {

// Timer numbers count per window, so every control can use the same one.
constexpr UINT_PTR paceTimer = 1;

// One refresh of the screen, in performance-counter ticks: the display's rate, or 60 Hz where
// it tells none.
std::int64_t refreshInterval()
{
    // Worked out once, so a later change of the display's rate is not noticed. With 10,000,000
    // ticks a second and 60 Hz it is 166,666 ticks.
    static const std::int64_t interval = [] {
        DEVMODEW mode{};
        mode.dmSize = sizeof mode;
        DWORD hertz = 60;
        if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) &&
            mode.dmDisplayFrequency > 1)
            hertz = mode.dmDisplayFrequency;
        return Win32::counterFrequency() / hertz;
    }();
    return interval;
}

// The off-screen picture a paint is made in, kept for the next paint: the largest made so far.
// A bitmap of the program's own memory, so that drawing into it is the graphics library's work
// alone and only the finished picture goes to the window system.
class PaintBuffer
{
public:
    // Returns a context at least as large as size, or nullptr when the bitmap cannot be made. It
    // still holds the last picture, so the caller must paint all it copies out.
    HDC prepare(SIZE size)
    {
        if (!m_dc)
            m_dc = CreateCompatibleDC(nullptr);
        if (size.cx > m_size.cx || size.cy > m_size.cy) {
            // Each side grows by itself: after 300 by 100, a request for 100 by 200 makes 300 by
            // 200.
            const SIZE grown{std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = grown.cx;
            // A negative height puts the top row first in memory.
            info.bmiHeader.biHeight = -grown.cy;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void* bits = nullptr;
            HBITMAP bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            if (!bitmap)
                return nullptr;
            // The new bitmap goes in before the old one is deleted, because a bitmap selected into
            // a context cannot be deleted.
            SelectObject(m_dc, bitmap);
            if (m_bitmap)
                DeleteObject(m_bitmap);
            m_bitmap = bitmap;
            m_size = grown;
        }
        return m_dc;
    }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    SIZE m_size{0, 0};
};

PaintBuffer& paintBuffer()
{
    static PaintBuffer buffer;
    return buffer;
}

} // namespace

Win32PaintedControl::Win32PaintedControl(Painting painting) : m_painting(std::move(painting)) {}

Win32PaintedControl::Win32PaintedControl(Painting painting, HWND parent)
    : m_painting(std::move(painting)), m_parked(parent)
{
    create(surfaceClass(), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, parent);
}

Win32PaintedControl::~Win32PaintedControl()
{
    for (HRGN region : {m_gathered, m_scratch})
        if (region)
            DeleteObject(region);
    // The host still lists this control and would paint a dead one otherwise; leaving also
    // repaints the spot it stood on.
    leaveHost();
    // The controls it painted go with its window.
    for (Win32PaintedControl* child : m_graphicChildren)
        child->m_host = nullptr;
}

HWND Win32PaintedControl::clientArea() const
{
    return hwnd();
}

HWND Win32PaintedControl::areaForChild()
{
    needWindow(); // it is to hold a control with a window
    return hwnd();
}

// Without a window
void Win32PaintedControl::invalidateInHost() const
{
    if (!m_host || !m_shown)
        return;
    m_host->repaint(nativeRect(Win32::toDevice(m_bounds, m_host->scale())));
}

void Win32PaintedControl::leaveHost()
{
    if (!m_host)
        return;
    // Asked for while the host is still known; afterwards there would be nobody to repaint the
    // vacated spot.
    invalidateInHost();
    std::erase(m_host->m_graphicChildren, this);
    m_host = nullptr;
}

void Win32PaintedControl::needWindow()
{
    if (!windowless())
        return;
    // Remembered here because leaveHost() clears it, and the new window needs it as parent and for
    // its scale.
    Win32PaintedControl* host = m_host;
    leaveHost();
    create(surfaceClass(), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
           host ? host->hwnd() : (m_parked ? m_parked : parkingWindow()));
    // The scale comes before the placing, which converts with it: in a host at 1.5, a left edge of
    // 10 must land on device pixel 15, even if the system's scale is 1.
    if (host && host->scale() != scale())
        rescaleTree(hwnd(), host->scale());
    makeFocusable(m_focusable);
    placeAt(m_bounds);
    show(m_shown && host);
    // A window stands above the controls without one, as the newest of its siblings.
    raiseAmongSiblings();
}

void Win32PaintedControl::setBounds(const TRect& bounds)
{
    if (!windowless()) {
        placeAt(bounds);
        m_bounds = bounds;
        return;
    }
    // The old rectangle and the new, repainted in one paint of the window it stands in.
    invalidateInHost();
    // Negative sizes count as 0, as placeAt() treats them for a window.
    m_bounds = {bounds.left, bounds.top, std::max(0, bounds.width), std::max(0, bounds.height)};
    invalidateInHost();
}

void Win32PaintedControl::setShown(bool shown)
{
    if (!windowless()) {
        show(shown);
        m_shown = shown;
        return;
    }
    // Only a shown control reaches its host, so the first call does the work when hiding and the
    // second when showing.
    invalidateInHost();
    m_shown = shown;
    invalidateInHost();
}

void Win32PaintedControl::setEnabled(bool enabled)
{
    // Without a window the state is not kept here; the control is only painted again.
    if (!windowless())
        enable(enabled);
    else
        invalidateInHost();
}

void Win32PaintedControl::setParent(ControlPeer* parent)
{
    auto* control = dynamic_cast<Win32Control*>(parent);
    // This has to come first: a parent without a window has no client area to be found by below.
    if (auto* painted = dynamic_cast<Win32PaintedControl*>(parent))
        painted->needWindow(); // it is to hold controls now
    if (!windowless()) {
        moveInto(parent);
        return;
    }
    leaveHost();
    HWND area = control ? control->clientArea() : nullptr;
    // The host is whichever peer owns the parent's client area, which need not be the parent
    // itself. If that is no painted control, this one has no host and is not painted.
    m_host = dynamic_cast<Win32PaintedControl*>(Win32Control::of(area));
    if (m_host) {
        m_host->m_graphicChildren.push_back(this);
        invalidateInHost();
    }
}

void Win32PaintedControl::raise()
{
    if (!windowless()) {
        raiseAmongSiblings();
        return;
    }
    if (!m_host)
        return;
    // The list runs from bottom to top in painting order, so the last entry lies uppermost.
    std::erase(m_host->m_graphicChildren, this);
    m_host->m_graphicChildren.push_back(this);
    invalidateInHost();
}

void Win32PaintedControl::stackBelow(ControlPeer& sibling)
{
    if (!windowless()) {
        stackBelowSibling(sibling);
        return;
    }
    if (!m_host)
        return;
    // Below a windowed sibling it is anyway; among those without a window, just below it.
    auto& children = m_host->m_graphicChildren;
    // Taken out before the search, since erasing would make the found position invalid. With A, B,
    // C in the list, putting C below B gives A, C, B. A sibling not in the list leaves this
    // control last, on top of the others without a window.
    std::erase(children, this);
    const auto at = std::find(children.begin(), children.end(), &sibling);
    children.insert(at, this);
    invalidateInHost();
}

void Win32PaintedControl::invalidate()
{
    // A window is invalidated at once with its children; without one the request goes through the
    // host's pacing.
    if (!windowless())
        invalidateAll();
    else
        invalidateInHost();
}

void Win32PaintedControl::setFocusable(bool focusable)
{
    m_focusable = focusable;
    // There is no way back: a control made unfocusable later loses its tab stop but keeps its
    // window.
    if (focusable)
        needWindow(); // only a window takes the focus
    if (!windowless())
        makeFocusable(focusable);
}

void Win32PaintedControl::takeFocus()
{
    if (!windowless())
        focus();
}

// Painting
void Win32PaintedControl::paintInto(HDC dc, POINT origin)
{
    // Without a window, at the scale of the window it stands in.
    Win32Canvas canvas(dc, origin, windowless() && m_host ? m_host->scale() : scale());
    dispatchPainting([&] { m_painting(canvas); });
}

// The area is in the window's client pixels, and origin is where that window's corner falls in dc.
// With origin.x at -100, a child whose left edge is at 120 is drawn from column 20.
void Win32PaintedControl::paintGraphicChildren(HDC dc, POINT origin, const RECT& area)
{
    for (Win32PaintedControl* child : m_graphicChildren) {
        if (!child->m_shown || child->m_bounds.empty())
            continue;
        const RECT place = nativeRect(Win32::toDevice(child->m_bounds, scale()));
        RECT crossing;
        if (!IntersectRect(&crossing, &place, &area))
            continue;
        // The clip only ever narrows, so without restoring it the next child would be cut to this
        // one's rectangle.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, origin.x + place.left, origin.y + place.top, origin.x + place.right,
                          origin.y + place.bottom);
        child->paintInto(dc, {origin.x + place.left, origin.y + place.top});
        RestoreDC(dc, saved);
    }
}

void Win32PaintedControl::paintWindow()
{
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(hwnd(), &paint);
    const RECT area = paint.rcPaint;
    const SIZE size{area.right - area.left, area.bottom - area.top};
    // With nothing to paint or no buffer the drawing is skipped, but EndPaint must still run: it
    // marks the area as done, or WM_PAINT would keep coming.
    HDC buffer = size.cx > 0 && size.cy > 0 ? paintBuffer().prepare(size) : nullptr;
    if (buffer) {
        // What lies beneath, from the nearest parent that covers all its pixels up.
        // (Held in place: a paint makes nothing on the heap.)
        std::array<Win32PaintedControl*, 16> beneath{};
        std::size_t layers = 0;
        // Collected from the nearest parent outwards. The first opaque one is still taken in and
        // ends the walk, as do a parent that is no painted control and a full array.
        for (Win32PaintedControl* below = this; !below->m_opaque && layers < beneath.size();) {
            below = dynamic_cast<Win32PaintedControl*>(Win32Control::of(GetParent(below->hwnd())));
            if (!below)
                break;
            beneath[layers++] = below;
        }
        // Painted from the farthest inwards: with a see-through parent P in an opaque G, the order
        // is G, P, then this control.
        while (layers > 0) {
            Win32PaintedControl* below = beneath[--layers];
            POINT corner{0, 0};
            MapWindowPoints(hwnd(), below->hwnd(), &corner, 1);
            // The corner is this control's place in the layer. At 30, with the area starting at 5,
            // the origin is -35, so the layer's column 35 falls on buffer column 0, just where
            // this control's column 5 goes.
            below->paintInto(buffer, {-corner.x - area.left, -corner.y - area.top});
        }
        paintInto(buffer, {-area.left, -area.top});
        paintGraphicChildren(buffer, {-area.left, -area.top}, area);
        BitBlt(screen, area.left, area.top, size.cx, size.cy, buffer, 0, 0, SRCCOPY);
    }
    EndPaint(hwnd(), &paint);
}

// A gathered region means a timer is already running, so the rectangle just joins it. Otherwise it
// goes out at once if a refresh has passed since the last paint, or else starts a new region and
// timer.
void Win32PaintedControl::repaint(const RECT& area)
{
    if (!hwnd())
        return;
    if (m_gathered) {
        // Regions are the graphics library's own: gathering asks nothing of the window system.
        SetRectRgn(m_scratch, area.left, area.top, area.right, area.bottom);
        CombineRgn(m_gathered, m_gathered, m_scratch, RGN_OR);
        return;
    }
    const std::int64_t since = Win32::counterNow() - m_lastPaint;
    if (since >= refreshInterval()) {
        InvalidateRect(hwnd(), &area, FALSE);
        return;
    }
    // Made before gathering starts, because the branch above uses it whenever a gathered region
    // exists.
    if (!m_scratch)
        m_scratch = CreateRectRgn(0, 0, 0, 0);
    m_gathered = CreateRectRgnIndirect(&area);
    // What is left of the interval, in whole milliseconds: at 10,000,000 ticks a second, 100,000
    // ticks left give 10. A remainder below one millisecond still waits 1.
    const auto waitMs = UINT((refreshInterval() - since) * 1000 / Win32::counterFrequency());
    SetTimer(hwnd(), paceTimer, std::max<UINT>(1, waitMs), nullptr);
}

void Win32PaintedControl::repaintGathered()
{
    // A window timer repeats until it is killed, and one shot is wanted.
    KillTimer(hwnd(), paceTimer);
    if (!m_gathered)
        return;
    // Cleared so that the next request is measured against the last paint again. InvalidateRgn
    // does not take the region over, so it is deleted here.
    HRGN gathered = std::exchange(m_gathered, nullptr);
    InvalidateRgn(hwnd(), gathered, FALSE);
    DeleteObject(gathered);
}

// The window's text is the accessible name of the control it is described by, fetched at each call
// and empty if there is none. Without a buffer the result is the full length.
LRESULT Win32PaintedControl::nameText(WPARAM capacity, LPARAM buffer) const
{
    String name;
    if (describedBy())
        if (const std::optional<AccessibleDescription> description = describedAs(*describedBy()))
            if (description->name)
                name = description->name(*describedBy());
    if (!buffer)
        return LRESULT(name.size());
    // The capacity includes the closing zero: a name of 8 characters with room for 5 gives 4 and
    // the zero, and returns 4.
    const std::size_t copied = std::min<std::size_t>(name.size(), capacity ? capacity - 1 : 0);
    auto* to = reinterpret_cast<wchar_t*>(buffer);
    std::copy_n(wide(name), copied, to);
    if (capacity)
        to[copied] = 0;
    return LRESULT(copied);
}

LRESULT Win32PaintedControl::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        // Taken before the painting, so the pace runs from start to start and a slow paint does
        // not add to the wait.
        m_lastPaint = Win32::counterNow();
        paintWindow();
        return 0;
    case WM_TIMER:
        if (wParam != paceTimer)
            break;
        repaintGathered();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers it
    case WM_GETTEXTLENGTH:
        return nameText(0, 0);
    case WM_GETTEXT:
        return nameText(wParam, lParam);
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

} // namespace Vcl
