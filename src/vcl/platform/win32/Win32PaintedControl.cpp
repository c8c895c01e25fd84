#include "Win32PaintedControl.h"

#include "Win32Canvas.h"
#include "vcl/platform/Accessibility.h"
#include "vcl/platform/EventDispatch.h"

#include <algorithm>
#include <array>

namespace Vcl {

namespace {

// The off-screen picture a paint is made in, kept for the next paint: the largest made so far.
// A bitmap of the program's own memory, so that drawing into it is the graphics library's work
// alone and only the finished picture goes to the window system.
class PaintBuffer
{
public:
    HDC prepare(SIZE size)
    {
        if (!m_dc)
            m_dc = CreateCompatibleDC(nullptr);
        if (size.cx > m_size.cx || size.cy > m_size.cy) {
            const SIZE grown{std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = grown.cx;
            info.bmiHeader.biHeight = -grown.cy;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void* bits = nullptr;
            HBITMAP bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            if (!bitmap)
                return nullptr;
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

Win32PaintedControl::Win32PaintedControl(Painting painting, HWND parent)
    : m_painting(std::move(painting))
{
    create(surfaceClass(), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, parent);
}

void Win32PaintedControl::paintInto(HDC dc, POINT origin)
{
    Win32Canvas canvas(dc, origin);
    dispatchPainting([&] { m_painting(canvas); });
}

void Win32PaintedControl::paintWindow()
{
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(hwnd(), &paint);
    const RECT area = paint.rcPaint;
    const SIZE size{area.right - area.left, area.bottom - area.top};
    HDC buffer = size.cx > 0 && size.cy > 0 ? paintBuffer().prepare(size) : nullptr;
    if (buffer) {
        // What lies beneath, from the nearest parent that covers all its pixels up.
        // (Held in place: a paint makes nothing on the heap.)
        std::array<Win32PaintedControl*, 16> beneath{};
        std::size_t layers = 0;
        for (Win32PaintedControl* below = this; !below->opaque() && layers < beneath.size();) {
            below = dynamic_cast<Win32PaintedControl*>(Win32Control::of(GetParent(below->hwnd())));
            if (!below)
                break;
            beneath[layers++] = below;
        }
        while (layers > 0) {
            Win32PaintedControl* below = beneath[--layers];
            POINT corner{0, 0};
            MapWindowPoints(hwnd(), below->hwnd(), &corner, 1);
            below->paintInto(buffer, {-corner.x - area.left, -corner.y - area.top});
        }
        paintInto(buffer, {-area.left, -area.top});
        BitBlt(screen, area.left, area.top, size.cx, size.cy, buffer, 0, 0, SRCCOPY);
    }
    EndPaint(hwnd(), &paint);
}

LRESULT Win32PaintedControl::nameText(WPARAM capacity, LPARAM buffer) const
{
    String name;
    if (describedBy())
        if (const std::optional<AccessibleDescription> description = describedAs(*describedBy()))
            if (description->name)
                name = description->name(*describedBy());
    if (!buffer)
        return LRESULT(name.size());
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
        paintWindow();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers it
    case WM_GETTEXTLENGTH:
        return nameText(0, 0);
    case WM_GETTEXT:
        return nameText(wParam, lParam);
    default:
        return defaultHandling(message, wParam, lParam);
    }
}

} // namespace Vcl
