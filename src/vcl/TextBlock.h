#pragma once

// How a label lays out its text: one line, or broken at spaces to fit a width.
// Measuring and drawing use the same lines, so the drawn text fills exactly the
// measured block. Internal to TLabel, not part of the component API: the window
// units do not use it.

#include <QFont>
#include <QSize>
#include <QStringList>

class QPainter;

namespace Vcl {

class TextBlock
{
public:
    // Without a positive wrap width the text stays on one line.
    TextBlock(const QString& text, const QFont& font, int wrapWidth);

    const QStringList& lines() const { return m_lines; }
    QSize size() const { return m_size; }
    int lineHeight() const { return m_lineHeight; }

    void draw(QPainter& painter, const QRect& rect, Qt::Alignment horizontal) const;

    // An ampersand marks an accelerator: "&&" stands for one, a single one is dropped.
    static QString withoutAccelerators(const QString& caption);

private:
    QFont m_font;
    QStringList m_lines;
    QSize m_size;
    int m_lineHeight = 0;
};

} // namespace Vcl
