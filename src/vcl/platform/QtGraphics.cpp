#include "QtGraphics.h"

#include "QtString.h"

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

} // namespace

QColor resolveColor(TColor color)
{
    const auto value = quint32(color);
    if ((value & systemColorFlag) == systemColorFlag)
        return systemColor(int(value & 0xFF));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont qtFont(const FontValue& source)
{
    QFont font(installedFamily(toQt(source.name)));
    const int height = source.height;
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPixelSize(qMax(1, height * 3 / 4)); // a cell height holds some leading
    font.setBold(source.bold);
    font.setItalic(source.italic);
    font.setUnderline(source.underline);
    font.setStrikeOut(source.strikeOut);
    // The designs are pixel-exact; hinting keeps the substitute close to them.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace Vcl
