#pragma once

// The canvas on a Qt painter.

#include "vcl/platform/Canvas.h"

#include <QFont>

class QPainter;

namespace Vcl {

class QtCanvas final : public Canvas
{
public:
    explicit QtCanvas(QPainter& painter);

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
    // A control draws its lines of text in one font: it is made into a Qt font once.
    const QFont& qtFontFor(const FontValue& font);

    QPainter& m_painter;
    std::optional<FontValue> m_fontValue;
    QFont m_font;
};

} // namespace Vcl
