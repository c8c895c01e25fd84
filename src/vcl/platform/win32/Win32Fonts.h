#pragma once

// The components' fonts as GDI fonts, made once per font and kept for the process, and the
// measures of text in them.

#include "Win32Api.h"
#include "vcl/FontValue.h"
#include "vcl/platform/FontMetrics.h"

namespace Vcl {

// The GDI font for a font, at its logical size (the canvas's mapping mode scales it); the
// process keeps it.
HFONT gdiFont(const FontValue& font);
// The same in device pixels at `scale`, for the system's controls, which are not scaled.
HFONT deviceFont(const FontValue& font, double scale);

class Win32FontMetrics final : public FontMetrics
{
public:
    explicit Win32FontMetrics(const FontValue& font);

    int lineHeight() const override { return m_lineHeight; }
    int width(std::u16string_view text) const override;

private:
    HFONT m_font;
    int m_lineHeight = 0;
};

} // namespace Vcl
