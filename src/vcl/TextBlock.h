#pragma once

// How a label lays out its text: one line, or broken at spaces to fit a width.
// Measuring and drawing use the same lines, so the drawn text fills exactly the
// measured block. Internal to TLabel, not part of the component API: the window
// units do not use it.

#include "FontValue.h"
#include "Geometry.h"
#include "Rgb.h"
#include "String.h"

#include <vector>

namespace Vcl {

class Canvas;
class FontMetrics;
enum class HorizontalAlignment;

class TextBlock
{
public:
    // Without a positive wrap width the text stays on one line (per line break).
    TextBlock(const String& text, const FontValue& font, const FontMetrics& metrics, int wrapWidth);

    const std::vector<String>& lines() const { return m_lines; }
    TSize size() const { return m_size; }
    int lineHeight() const { return m_lineHeight; }

    // The lines from rect's top down, each placed across rect by the alignment.
    void draw(Canvas& canvas, const TRect& rect, Rgb color, HorizontalAlignment horizontal) const;

    // An ampersand marks an accelerator: "&&" stands for one, a single one is dropped.
    static String withoutAccelerators(const String& caption);

private:
    FontValue m_font;
    std::vector<String> m_lines;
    TSize m_size;
    int m_lineHeight = 0;
};

} // namespace Vcl
