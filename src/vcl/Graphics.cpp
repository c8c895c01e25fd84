/*
 * Turns colour values into red, green and blue, and carries out the setters of fonts, pens and
 * brushes. Each setter goes through assignChanged, so that changed is fired after the field holds
 * its new value, and not at all when the value was equal. TFont::Assign copies every setting first
 * and then fires once at most.
 */
#include "Graphics.h"

#include "ClassInfo.h"
#include "platform/Platform.h"

#include <algorithm>

#include <cstdint>

namespace Vcl {

Rgb resolveColor(TColor color)
{
    // A system colour is 0xFF0000nn, nn its index; any other is 0x00bbggrr.
    constexpr std::uint32_t systemColorFlag = 0xFF000000u;
    const auto value = std::uint32_t(color);
    // The whole top byte must be set: 0xFF00000F asks the platform for index 15.
    if ((value & systemColorFlag) == systemColorFlag)
        return Platform::current().systemColor(int(value & 0xFF));
    // Each cast keeps the lowest byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16)};
}

namespace {

template <typename T> bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

VCL_CLASS_INFO(TFont, TObject, property("Name", &TFont::Name, &TFont::setName),
               property("Height", &TFont::Height, &TFont::setHeight),
               property("Style", &TFont::Style, &TFont::setStyle),
               property("Color", &TFont::Color, &TFont::setColor),
               property("Charset", &TFont::Charset, &TFont::setCharset))

VCL_CLASS_INFO(TPen, TObject, property("Color", &TPen::Color, &TPen::setColor),
               property("Width", &TPen::Width, &TPen::setWidth),
               property("Style", &TPen::Style, &TPen::setStyle))

VCL_CLASS_INFO(TBrush, TObject, property("Color", &TBrush::Color, &TBrush::setColor),
               property("Style", &TBrush::Style, &TBrush::setStyle))

void TFont::setName(const String& name)
{
    if (assignChanged(m_name, name))
        changed();
}

void TFont::setHeight(int height)
{
    if (assignChanged(m_height, height))
        changed();
}

void TFont::setStyle(TFontStyles style)
{
    if (assignChanged(m_style, style))
        changed();
}

void TFont::setColor(TColor color)
{
    if (assignChanged(m_color, color))
        changed();
}

void TFont::setCharset(TFontCharset charset)
{
    if (assignChanged(m_charset, charset))
        changed();
}

void TFont::Assign(const TFont& other)
{
    // Compared before the copying, since afterwards the two fonts are equal. Listeners then see
    // the whole new font, not a half-copied one.
    const bool differs = m_name != other.m_name || m_height != other.m_height ||
                         m_style != other.m_style || m_color != other.m_color ||
                         m_charset != other.m_charset;
    m_name = other.m_name;
    m_height = other.m_height;
    m_style = other.m_style;
    m_color = other.m_color;
    m_charset = other.m_charset;
    if (differs)
        changed();
}

FontValue TFont::Value() const
{
    // Colour and charset are not part of the value; whoever draws takes the colour from the font
    // itself, as TLabel::paint does.
    return {m_name,
            m_height,
            m_style.testFlag(fsBold),
            m_style.testFlag(fsItalic),
            m_style.testFlag(fsUnderline),
            m_style.testFlag(fsStrikeOut)};
}

void TPen::setColor(TColor color)
{
    if (assignChanged(m_color, color))
        changed();
}

void TPen::setWidth(int width)
{
    // A negative width becomes 0 before the comparison, so setting -3 on a pen of width 0 fires
    // nothing.
    if (assignChanged(m_width, std::max(0, width)))
        changed();
}

void TPen::setStyle(TPenStyle style)
{
    if (assignChanged(m_style, style))
        changed();
}

void TBrush::setColor(TColor color)
{
    if (assignChanged(m_color, color))
        changed();
}

void TBrush::setStyle(TBrushStyle style)
{
    if (assignChanged(m_style, style))
        changed();
}

} // namespace Vcl
