#pragma once

// A canvas that draws into a bitmap of its own and keeps a line for every call, for tests
// that check what a control draws without a window system. Figures are drawn plainly: the
// brush fills the figure's box, right and bottom edges included, and a pen of width w covers
// the box's outermost w pixels. Text is drawn as one block per character that is not a space,
// each as wide as the recording platform's metrics say, less one pixel.

#include "../Canvas.h"

#include <string>
#include <vector>

namespace Vcl {

class RecordingCanvas final : public Canvas
{
public:
    explicit RecordingCanvas(TSize size, Rgb background = {255, 255, 255}, DeviceScale scale = {});

    Rgb pixel(int x, int y) const;
    const RgbBitmap& pixels() const { return m_pixels; }
    // Every call, in order, one line each: "fillRect 0,0 10x5 #ff0000", "text 0,0 40x13 'OK'".
    const std::vector<std::string>& calls() const { return m_calls; }

    DeviceScale deviceScale() const override { return m_scale; }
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
    // Whether a pixel of a figure's box lies in the figure; the box is given with its right and
    // bottom edges included.
    using Inside = bool (*)(const TRect& box, int cornerRadius, int x, int y);
    void figure(const TRect& box, int cornerRadius, Inside inside);
    void plot(int x, int y, Rgb color);
    void record(std::string call);

    RgbBitmap m_pixels;
    DeviceScale m_scale;
    std::optional<PenValue> m_pen = PenValue{};
    std::optional<Rgb> m_brush = Rgb{255, 255, 255};
    std::vector<TRect> m_clips;
    std::vector<std::string> m_calls;
};

} // namespace Vcl
