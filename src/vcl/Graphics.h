#pragma once

// Fonts, pens and brushes of the components.

#include "FontValue.h"
#include "Object.h"
#include "Rgb.h"
#include "Signal.h"
#include "String.h"
#include "Types.h"

namespace Vcl {

// The desktop's colour for a colour value now: a system colour is looked up at the moment of
// drawing.
Rgb resolveColor(TColor color);

class TFont : public TObject
{
    VCL_CLASS(TFont);

public:
    TFont() = default;

    String Name() const { return m_name; }
    void setName(const String& name);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return m_height; }
    void setHeight(int height);
    TFontStyles Style() const { return m_style; }
    void setStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TFontCharset Charset() const { return m_charset; }
    void setCharset(TFontCharset charset);

    // Takes over the five properties but neither the parent nor the connections of other.
    // changed() comes at most once, after the last field is stored.
    void Assign(const TFont& other);
    // What the font draws with.
    FontValue Value() const;

    // Told after every change of a setting to a new value.
    Signal<> changed;

private:
    String m_name = u"MS Sans Serif";
    // Negative, so the characters and not their cell are 11 pixels high.
    int m_height = -11;
    TFontStyles m_style;
    TColor m_color = clWindowText;
    TFontCharset m_charset = DEFAULT_CHARSET;
};

class TPen : public TObject
{
    VCL_CLASS(TPen);

public:
    TPen() = default;

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    int Width() const { return m_width; }
    // A negative width is stored as 0.
    void setWidth(int width);
    TPenStyle Style() const { return m_style; }
    void setStyle(TPenStyle style);

    // Told after every change of a setting to a new value.
    Signal<> changed;

private:
    TColor m_color = clBlack;
    int m_width = 1;
    TPenStyle m_style = psSolid;
};

class TBrush : public TObject
{
    VCL_CLASS(TBrush);

public:
    TBrush() = default;

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TBrushStyle Style() const { return m_style; }
    void setStyle(TBrushStyle style);

    // Told after every change of a setting to a new value.
    Signal<> changed;

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace Vcl
