/*
 * Breaks text into lines once, at construction, and measures them, so that drawing only has to
 * place the stored lines one below another. Line feeds always end a line; a positive wrap width
 * also breaks at spaces. The metrics must belong to the font passed with them, since drawing uses
 * that font with the line height taken from them.
 */
#include "TextBlock.h"

#include "platform/Canvas.h"
#include "platform/FontMetrics.h"

#include <algorithm>

namespace Vcl {

namespace {

std::u16string_view withoutTrailingSpaces(std::u16string_view line)
{
    while (!line.empty() && line.back() == u' ')
        line.remove_suffix(1);
    return line;
}

// Greedy breaking at spaces: a line takes words while they fit; the spaces at a
// break are dropped; a single word wider than the width stands on a line of its
// own, unbroken. Spaces after the last word stay with it.
void breakAtSpaces(std::u16string_view paragraph, const FontMetrics& metrics, int width,
                   std::vector<String>& lines)
{
    // The line so far is paragraph[lineStart, pos).
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    const std::size_t length = paragraph.size();
    // Each pass takes one word and the spaces after it. With room for five equal characters, "aa
    // bb cc" keeps "aa bb" together; adding "cc" would need eight, so "aa bb" is stored without
    // its last space and "cc" starts the next line.
    while (pos < length) {
        std::size_t wordEnd = pos;
        while (wordEnd < length && paragraph[wordEnd] != u' ')
            ++wordEnd;
        std::size_t spacesEnd = wordEnd;
        while (spacesEnd < length && paragraph[spacesEnd] == u' ')
            ++spacesEnd;
        const bool lineEmpty = pos == lineStart;
        if (!lineEmpty && metrics.width(paragraph.substr(lineStart, wordEnd - lineStart)) > width) {
            lines.emplace_back(withoutTrailingSpaces(paragraph.substr(lineStart, pos - lineStart)));
            lineStart = pos;
        }
        pos = spacesEnd;
    }
    // Runs for an empty paragraph too, so a blank line keeps its place.
    lines.emplace_back(paragraph.substr(lineStart));
}

} // namespace

TextBlock::TextBlock(const String& text, const FontValue& font, const FontMetrics& metrics,
                     int wrapWidth)
    : m_font(font), m_lineHeight(metrics.lineHeight())
{
    const std::u16string_view all = text.units();
    std::size_t start = 0;
    while (true) {
        // Without a further line feed, find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(all.find(u'\n', start), all.size());
        const std::u16string_view paragraph = all.substr(start, end - start);
        if (wrapWidth > 0)
            breakAtSpaces(paragraph, metrics, wrapWidth, m_lines);
        else
            m_lines.emplace_back(paragraph);
        // Tested after the line is added: empty text gives one empty line, and "a\n" gives two
        // lines, the second empty.
        if (end == all.size())
            break;
        start = end + 1;
    }
    int width = 0;
    // The widest line can exceed wrapWidth, because a long word is not broken.
    for (const String& line : m_lines)
        width = std::max(width, metrics.width(line.units()));
    m_size = {width, m_lineHeight * int(m_lines.size())};
}

void TextBlock::draw(Canvas& canvas, const TRect& rect, Rgb color,
                     HorizontalAlignment horizontal) const
{
    int y = rect.top;
    for (const String& line : m_lines) {
        // Each line is aligned by itself within the full width of rect; the height of rect is not
        // consulted.
        canvas.text({rect.left, y, rect.width, m_lineHeight}, line, m_font, color, horizontal,
                    VerticalAlignment::Top);
        y += m_lineHeight;
    }
}

String TextBlock::withoutAccelerators(const String& caption)
{
    const std::u16string& units = caption.units();
    std::u16string plain;
    plain.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A single ampersand is dropped and a pair becomes one, so "Save && E&xit" gives "Save &
        // Exit". The extra ++i steps over the pair's second half, which would otherwise be read as
        // a new mark.
        if (units[i] != u'&')
            plain += units[i];
        else if (i + 1 < units.size() && units[i + 1] == u'&')
            plain += units[++i];
    }
    return plain;
}

} // namespace Vcl
