#include "Graphics.h"

#include "platform/Platform.h"

#include <cstdint>

namespace Vcl {

Rgb resolveColor(TColor color)
{
    // A system colour is 0xFF0000nn, nn its index; any other is 0x00bbggrr.
    constexpr std::uint32_t systemColorFlag = 0xFF000000u;
    const auto value = std::uint32_t(color);
    if ((value & systemColorFlag) == systemColorFlag)
        return Platform::current().systemColor(int(value & 0xFF));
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

TFont::TFont(QObject* parent) : QObject(parent) {}

void TFont::setName(const String& name)
{
    if (assignChanged(m_name, name))
        emit changed();
}

void TFont::setHeight(int height)
{
    if (assignChanged(m_height, height))
        emit changed();
}

void TFont::setStyle(TFontStyles style)
{
    if (assignChanged(m_style, style))
        emit changed();
}

void TFont::setColor(TColor color)
{
    if (assignChanged(m_color, color))
        emit changed();
}

void TFont::setCharset(TFontCharset charset)
{
    if (assignChanged(m_charset, charset))
        emit changed();
}

void TFont::Assign(const TFont& other)
{
    const bool differs = m_name != other.m_name || m_height != other.m_height ||
                         m_style != other.m_style || m_color != other.m_color ||
                         m_charset != other.m_charset;
    m_name = other.m_name;
    m_height = other.m_height;
    m_style = other.m_style;
    m_color = other.m_color;
    m_charset = other.m_charset;
    if (differs)
        emit changed();
}

FontValue TFont::Value() const
{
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
        emit changed();
}

void TPen::setWidth(int width)
{
    if (assignChanged(m_width, qMax(0, width)))
        emit changed();
}

void TPen::setStyle(TPenStyle style)
{
    if (assignChanged(m_style, style))
        emit changed();
}

void TBrush::setColor(TColor color)
{
    if (assignChanged(m_color, color))
        emit changed();
}

void TBrush::setStyle(TBrushStyle style)
{
    if (assignChanged(m_style, style))
        emit changed();
}

} // namespace Vcl
