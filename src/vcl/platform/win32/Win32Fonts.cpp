/*
 * Turns font values into GDI fonts and measures text with them. Both font functions end in one
 * list of kept fonts, searched by value and scale before a new font is made, so equal requests
 * share a handle and callers must not delete it. Making a font first settles its family name,
 * which is looked up among the installed fonts once per name. The metrics use the unscaled font,
 * so their results are in logical pixels.
 */
#include "Win32Fonts.h"

#include "DeviceScale.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Vcl {

namespace {

// Whether the desktop has a family that draws Cyrillic under this name.
bool hasCyrillicFamily(const std::u16string& name)
{
    // LF_FACESIZE counts the closing zero, so 31 characters is the longest name that fits; the
    // zeroed structure supplies the zero.
    if (name.empty() || name.size() >= LF_FACESIZE)
        return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = RUSSIAN_CHARSET;
    std::copy(name.begin(), name.end(), wanted.lfFaceName);
    HDC screen = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
            *reinterpret_cast<bool*>(found) = true;
            // One match is enough: returning 0 ends the enumeration.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The family a font name stands for: itself where it draws the program's Russian texts, else
// the first installed of the families with the same metrics class that do. Asked once per name.
std::u16string installedFamily(const std::u16string& name)
{
    static std::map<std::u16string, std::u16string> resolved;
    if (const auto found = resolved.find(name); found != resolved.end())
        return found->second;
    // When no substitute is installed either, the name stays as it is and GDI's font mapper picks
    // a font for it.
    std::u16string family = name;
    if (!hasCyrillicFamily(name)) {
        for (const char16_t* substitute :
             {u"Microsoft Sans Serif", u"Tahoma", u"Arial", u"Liberation Sans", u"DejaVu Sans"})
            if (hasCyrillicFamily(substitute)) {
                family = substitute;
                break;
            }
    }
    resolved.emplace(name, family);
    return family;
}

HFONT makeFont(const FontValue& font, int height)
{
    LOGFONTW description{};
    description.lfHeight = height; // below zero the character height, above it the cell's
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic;
    description.lfUnderline = font.underline;
    description.lfStrikeOut = font.strikeOut;
    description.lfCharSet = RUSSIAN_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    const std::u16string family = installedFamily(font.name.units());
    std::copy_n(family.begin(), std::min<std::size_t>(family.size(), LF_FACESIZE - 1),
                description.lfFaceName);
    return CreateFontIndirectW(&description);
}

struct KeptFont
{
    FontValue value;
    double scale; // device pixels per logical one; 0 for the logical size
    HFONT font;
};

HFONT keptFont(const FontValue& font, double scale)
{
    static std::vector<KeptFont> kept;
    for (const KeptFont& entry : kept)
        if (entry.scale == scale && entry.value == font)
            return entry.font;
    // A scale of 0 takes the height unconverted and is a key of its own, so the logical font and
    // one at scale 1 are two entries.
    const int height = scale > 0 ? Win32::toDevice(font.height, scale) : font.height;
    HFONT made = makeFont(font, height);
    kept.push_back({font, scale, made});
    return made;
}

} // namespace

HFONT gdiFont(const FontValue& font)
{
    return keptFont(font, 0);
}

HFONT deviceFont(const FontValue& font, double scale)
{
    return keptFont(font, scale);
}

Win32FontMetrics::Win32FontMetrics(const FontValue& font) : m_font(gdiFont(font))
{
    HDC screen = GetDC(nullptr);
    // The screen's context is only borrowed, so its former font goes back in before the release.
    // Should the measuring fail, the line height stays 0.
    const HGDIOBJ before = SelectObject(screen, m_font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(screen, &metrics))
        m_lineHeight = int(metrics.tmHeight);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
}

int Win32FontMetrics::width(std::u16string_view text) const
{
    if (text.empty())
        return 0;
    HDC screen = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(screen, m_font);
    // The length is passed along because a view need not end in a zero. Starting from zero, a
    // failed call gives width 0.
    SIZE extent{};
    GetTextExtentPoint32W(screen, reinterpret_cast<const wchar_t*>(text.data()), int(text.size()),
                          &extent);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    return int(extent.cx);
}

} // namespace Vcl
