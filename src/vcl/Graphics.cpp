#include "Graphics.h"

#include "platform/QtString.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>

namespace Vcl {

namespace {

constexpr quint32 systemColorFlag = 0xFF000000u;

QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 2: // active caption
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 15: // button face
        return palette.color(QPalette::Window);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 27: // the light end of an active caption's gradient
        return palette.color(QPalette::Active, QPalette::Highlight).lighter(150);
    default:
        return Qt::black;
    }
}

// Fonts the layouts were made with, and installed fonts that stand in for them
// with the same metrics class and Cyrillic coverage.
void installFontSubstitutes()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
        return true;
    }();
    (void)installed;
}

// The installed family a font name stands for: the name itself, or the first installed of its
// substitutes. Asked once per name: a family that is not installed makes every font of it
// search fontconfig's fallbacks again, which costs milliseconds at start-up.
QString installedFamily(const QString& name)
{
    installFontSubstitutes();
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(name);
    if (found != resolved.constEnd())
        return *found;
    QString family = name;
    if (!QFontDatabase::hasFamily(name)) {
        const QStringList substitutes = QFont::substitutes(name);
        for (const QString& substitute : substitutes) {
            if (QFontDatabase::hasFamily(substitute)) {
                family = substitute;
                break;
            }
        }
    }
    resolved.insert(name, family);
    return family;
}

template <typename T> bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

QColor resolveColor(TColor color)
{
    const auto value = quint32(color);
    if ((value & systemColorFlag) == systemColorFlag)
        return systemColor(int(value & 0xFF));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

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

QFont TFont::toQFont() const
{
    QFont font(installedFamily(toQt(m_name)));
    if (m_height < 0)
        font.setPixelSize(-m_height);
    else if (m_height > 0)
        font.setPixelSize(qMax(1, m_height * 3 / 4)); // a cell height holds some leading
    font.setBold(m_style.testFlag(fsBold));
    font.setItalic(m_style.testFlag(fsItalic));
    font.setUnderline(m_style.testFlag(fsUnderline));
    font.setStrikeOut(m_style.testFlag(fsStrikeOut));
    // The designs are pixel-exact; hinting keeps the substitute close to them.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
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
