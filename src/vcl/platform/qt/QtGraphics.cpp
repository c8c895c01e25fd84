#include "QtGraphics.h"

#include "QtString.h"

#include <QFontDatabase>
#include <QHash>

namespace Vcl {

namespace {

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
