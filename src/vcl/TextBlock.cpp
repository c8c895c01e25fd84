/*
 * Splits text into lines once, in the constructor, and measures them; draw() then paints those
 * stored lines without breaking them again. Newlines start a new line with or without wrapping,
 * and a positive wrap width breaks the paragraphs further at spaces.
 */
#include "TextBlock.h"

#include <QFontMetrics>
#include <QPainter>

namespace Vcl {

namespace {

QString withoutTrailingSpaces(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// Greedy breaking at spaces: a line takes words while they fit; the spaces at a
// break are dropped; a single word wider than the width stands on a line of its
// own, unbroken. Spaces after the last word stay with it.
QStringList breakAtSpaces(const QString& paragraph, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    qsizetype pos = 0;
    const qsizetype length = paragraph.size();
    while (pos < length) {
        qsizetype wordEnd = pos;
        while (wordEnd < length && paragraph[wordEnd] != u' ')
            ++wordEnd;
        qsizetype spacesEnd = wordEnd;
        while (spacesEnd < length && paragraph[spacesEnd] == u' ')
            ++spacesEnd;
        const QString word = paragraph.mid(pos, wordEnd - pos);
        const QString spaces = paragraph.mid(wordEnd, spacesEnd - wordEnd);
        const QString candidate = line + word;
        // The word is measured without the spaces after it, so they cannot force a break. At one
        // unit per character and width 5, "ab cd ef" gives "ab cd" and "ef". The isEmpty() test
        // keeps an overlong first word from leaving an empty line before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines.append(withoutTrailingSpaces(line));
            line = word;
        } else {
            line = candidate;
        }
        line += spaces;
        pos = spacesEnd;
    }
    // Also reached for an empty paragraph, which therefore still takes up one line of height.
    lines.append(line);
    return lines;
}

} // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, int wrapWidth) : m_font(font)
{
    const QFontMetrics metrics(font);
    m_lineHeight = metrics.height();
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        if (wrapWidth > 0)
            m_lines += breakAtSpaces(paragraph, metrics, wrapWidth);
        else
            m_lines.append(paragraph);
    }
    int width = 0;
    // Can exceed the wrap width, through an unbroken long word or the trailing spaces kept on a
    // paragraph's last line.
    for (const QString& line : std::as_const(m_lines))
        width = qMax(width, metrics.horizontalAdvance(line));
    m_size = QSize(width, m_lineHeight * int(m_lines.size()));
}

void TextBlock::draw(QPainter& painter, const QRect& rect, Qt::Alignment horizontal) const
{
    painter.setFont(m_font);
    int y = rect.top();
    for (const QString& line : m_lines) {
        // Only the top, left and width of rect matter: lines run on below its bottom edge, and
        // TextDontClip lets a wide line show past its sides.
        painter.drawText(QRect(rect.left(), y, rect.width(), m_lineHeight),
                         int(horizontal | Qt::AlignTop | Qt::TextDontClip), line);
        y += m_lineHeight;
    }
}

QString TextBlock::withoutAccelerators(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&')
            plain += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == u'&')
            plain += caption[++i];
    }
    return plain;
}

} // namespace Vcl
