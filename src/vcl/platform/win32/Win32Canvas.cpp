#include "Win32Canvas.h"

#include "Win32Fonts.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Vcl {

namespace {

// A picture's pixels as a device-independent bitmap wants them: blue, green, red, each row
// padded to four bytes. Kept for the last few pictures drawn, as a picture is drawn with every
// paint of its control.
struct DeviceIndependentBitmap
{
    std::uint64_t serial = 0;
    TSize size;
    std::vector<unsigned char> bytes;
};

const DeviceIndependentBitmap& converted(const RgbBitmap& bitmap)
{
    static std::array<DeviceIndependentBitmap, 4> kept;
    static std::size_t next = 0;
    for (const DeviceIndependentBitmap& entry : kept)
        if (entry.serial == bitmap.serial() && entry.size == bitmap.size() && !entry.bytes.empty())
            return entry;
    DeviceIndependentBitmap& entry = kept[next];
    next = (next + 1) % kept.size();
    const std::size_t stride = (std::size_t(bitmap.width()) * 3 + 3) & ~std::size_t(3);
    entry.serial = bitmap.serial();
    entry.size = bitmap.size();
    entry.bytes.assign(stride * std::size_t(bitmap.height()), 0);
    for (int y = 0; y < bitmap.height(); ++y) {
        const unsigned char* from = bitmap.scanLine(y);
        unsigned char* to = entry.bytes.data() + stride * std::size_t(y);
        for (int x = 0; x < bitmap.width(); ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return entry;
}

int penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash:
        return PS_DASH;
    case LineStyle::Dot:
        return PS_DOT;
    case LineStyle::DashDot:
        return PS_DASHDOT;
    case LineStyle::DashDotDot:
        return PS_DASHDOTDOT;
    case LineStyle::Solid:
        break;
    }
    return PS_SOLID;
}

} // namespace

Win32Canvas::Win32Canvas(HDC dc, POINT origin, double scale)
    : m_dc(dc), m_scale(scale), m_savedState(SaveDC(dc))
{
    // The compatible graphics mode, whose figures leave out their right and bottom edges the
    // same way on every version of the system; the scale comes from the mapping mode.
    SetGraphicsMode(m_dc, GM_COMPATIBLE);
    SetMapMode(m_dc, MM_ANISOTROPIC);
    constexpr int logicalInch = 96;
    SetWindowExtEx(m_dc, logicalInch, logicalInch, nullptr);
    const int deviceInch = int(std::lround(logicalInch * m_scale));
    SetViewportExtEx(m_dc, deviceInch, deviceInch, nullptr);
    SetWindowOrgEx(m_dc, 0, 0, nullptr);
    SetViewportOrgEx(m_dc, origin.x, origin.y, nullptr);
    SetBkMode(m_dc, TRANSPARENT);
    SetTextAlign(m_dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetStretchBltMode(m_dc, COLORONCOLOR);
    setPen(PenValue{});
    setBrush(Rgb{255, 255, 255});
}

Win32Canvas::~Win32Canvas()
{
    RestoreDC(m_dc, m_savedState);
    if (m_madePen)
        DeleteObject(m_madePen);
    for (HPEN pen : m_retiredPens)
        DeleteObject(pen);
}

DeviceScale Win32Canvas::deviceScale() const
{
    return {m_scale, m_scale};
}

void Win32Canvas::fillRect(const TRect& rect, Rgb color)
{
    const RECT area = nativeRect(rect);
    SetDCBrushColor(m_dc, colorRef(color));
    FillRect(m_dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (m_brush)
        SetDCBrushColor(m_dc, colorRef(*m_brush));
}

void Win32Canvas::setPen(const std::optional<PenValue>& pen)
{
    m_pen = pen;
    if (m_madePen) {
        // It may still be selected in a state saved by pushClip().
        m_retiredPens.push_back(m_madePen);
        m_madePen = nullptr;
    }
    if (pen && (pen->width > 1 || pen->style != LineStyle::Solid))
        m_madePen = CreatePen(penStyle(pen->style), std::max(1, pen->width), colorRef(pen->color));
    selectPenAndBrush();
}

void Win32Canvas::setBrush(const std::optional<Rgb>& fill)
{
    m_brush = fill;
    selectPenAndBrush();
}

void Win32Canvas::selectPenAndBrush()
{
    if (!m_pen)
        SelectObject(m_dc, GetStockObject(NULL_PEN));
    else if (m_madePen)
        SelectObject(m_dc, m_madePen);
    else {
        SelectObject(m_dc, GetStockObject(DC_PEN));
        SetDCPenColor(m_dc, colorRef(m_pen->color));
    }
    if (!m_brush)
        SelectObject(m_dc, GetStockObject(NULL_BRUSH));
    else {
        SelectObject(m_dc, GetStockObject(DC_BRUSH));
        SetDCBrushColor(m_dc, colorRef(*m_brush));
    }
}

// GDI's figures leave out their right and bottom edges; the canvas's outlines run through
// them. Without a pen GDI fills one pixel less each way, which is the box itself.
void Win32Canvas::rectangle(const TRect& rect)
{
    Rectangle(m_dc, rect.left, rect.top, rect.right() + 1, rect.bottom() + 1);
}

void Win32Canvas::roundRect(const TRect& rect, int cornerRadius)
{
    RoundRect(m_dc, rect.left, rect.top, rect.right() + 1, rect.bottom() + 1, 2 * cornerRadius,
              2 * cornerRadius);
}

void Win32Canvas::ellipse(const TRect& rect)
{
    Ellipse(m_dc, rect.left, rect.top, rect.right() + 1, rect.bottom() + 1);
}

void Win32Canvas::text(const TRect& rect, const String& text, const FontValue& font, Rgb color,
                       HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    if (text.empty())
        return;
    const HGDIOBJ before = SelectObject(m_dc, gdiFont(font));
    SetTextColor(m_dc, colorRef(color));
    const auto length = int(text.size());
    SIZE extent{};
    GetTextExtentPoint32W(m_dc, wide(text), length, &extent);
    int x = rect.left;
    if (horizontal == HorizontalAlignment::Right)
        x = rect.right() - int(extent.cx);
    else if (horizontal == HorizontalAlignment::Center)
        x = rect.left + (rect.width - int(extent.cx)) / 2;
    int y = rect.top;
    if (vertical == VerticalAlignment::Center)
        y = rect.top + (rect.height - int(extent.cy)) / 2;
    ExtTextOutW(m_dc, x, y, 0, nullptr, wide(text), UINT(length), nullptr);
    SelectObject(m_dc, before);
}

void Win32Canvas::pushClip(const TRect& rect)
{
    SaveDC(m_dc);
    IntersectClipRect(m_dc, rect.left, rect.top, rect.right(), rect.bottom());
}

void Win32Canvas::popClip()
{
    RestoreDC(m_dc, -1);
    selectPenAndBrush();
}

void Win32Canvas::bitmap(const TRect& dest, const RgbBitmap& bitmap)
{
    if (bitmap.empty() || dest.empty())
        return;
    const DeviceIndependentBitmap& pixels = converted(bitmap);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.width();
    info.bmiHeader.biHeight = -bitmap.height(); // the top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Pixel for pixel where the sizes agree on the device; else each device pixel takes the
    // picture's pixel it falls on, so that sharp edges stay sharp.
    StretchDIBits(m_dc, dest.left, dest.top, dest.width, dest.height, 0, 0, bitmap.width(),
                  bitmap.height(), pixels.bytes.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace Vcl
