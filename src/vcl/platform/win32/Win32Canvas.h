#pragma once

// A canvas on a GDI device context: logical pixels, scaled and moved to the device by the
// context's mapping mode, with outlines and fills as the components expect of every canvas.
// Solid one-pixel pens and every fill use the context's own pen and brush colours, so that a
// paint of the usual figures makes no GDI object.

#include "Win32Api.h"
#include "vcl/platform/Canvas.h"

#include <vector>

namespace Vcl {

class Win32Canvas final : public Canvas
{
public:
    // Draws on dc with the logical origin at the device point `origin`, `scale` device pixels
    // to a logical one.
    Win32Canvas(HDC dc, POINT origin, double scale);
    ~Win32Canvas() override;
    Win32Canvas(const Win32Canvas&) = delete;
    Win32Canvas& operator=(const Win32Canvas&) = delete;

    DeviceScale deviceScale() const override;
    void fillRect(const TRect& rect, Rgb color) override;
    void setPen(const std::optional<PenValue>& pen) override;
    void setBrush(const std::optional<Rgb>& fill) override;
    void rectangle(const TRect& rect) override;
    void roundRect(const TRect& rect, int cornerRadius) override;
    void ellipse(const TRect& rect) override;
    void text(const TRect& rect, const String& text, const FontValue& font, Rgb color,
              HorizontalAlignment horizontal, VerticalAlignment vertical) override;
    void pushClip(const TRect& rect) override;
    void popClip() override;
    void bitmap(const TRect& dest, const RgbBitmap& bitmap) override;

private:
    // Selects the pen and brush in force, as a restored state of the context may have others.
    void selectPenAndBrush();

    HDC m_dc;
    double m_scale;
    int m_savedState;
    std::optional<PenValue> m_pen;
    std::optional<Rgb> m_brush;
    HPEN m_madePen = nullptr;        // the pen in force when the context's own cannot draw it
    std::vector<HPEN> m_retiredPens; // still selected in a saved state, deleted at the end
};

} // namespace Vcl
