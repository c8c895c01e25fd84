/*
 * Lays a caption out into a text block and paints from that block. Nothing is laid out while the
 * label is loading; Loaded does it first, and later changes to the font or to what shapes the
 * block go through layoutText. Alignment and vertical layout only place the finished block, so
 * they just repaint. Before the first layout paint draws no text, and Lines returns the raw
 * caption.
 */
#include "Label.h"

#include "TextBlock.h"
#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/QtGraphics.h"
#include "platform/QtString.h"

#include <QPainter>

REGISTER_COMPONENT_CLASS(TLabel)

namespace Vcl {

namespace {
// To a screen reader a label is static text named as it is drawn: without accelerator marks,
// the wrapped lines joined again.
const AccessibleClass
    accessibleLabel(TLabel::staticMetaObject, QAccessible::StaticText, [](const QObject& label) {
        return static_cast<const TLabel&>(label).Lines().join(u' ').simplified();
    });
} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, paintedWidget(this))
{
    setParentColor(true);
    SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() = default;

void TLabel::Loaded()
{
    TControl::Loaded();
    layoutText();
}

void TLabel::FontChanged()
{
    layoutText();
    Invalidate();
}

void TLabel::layoutText()
{
    if (Loading())
        return;
    // A width of 0 stands for no wrapping. With WordWrap and AutoSize both on, the label then
    // takes the block's width, and the next layout wraps to that.
    m_text = std::make_unique<TextBlock>(TextBlock::withoutAccelerators(toQt(m_caption)),
                                         qtFont(Font()->Value()), m_wordWrap ? Width() : 0);
    if (m_autoSize)
        SetBounds(Left(), Top(), m_text->size().width(), m_text->size().height());
    // Promises Qt that paint covers the whole area, as its fillRect does. A transparent label must
    // withdraw the promise, or what lies beneath would not be drawn first.
    widget()->setAttribute(Qt::WA_OpaquePaintEvent, !m_transparent);
    Invalidate();
}

QStringList TLabel::Lines() const
{
    return m_text ? m_text->lines() : QStringList{toQt(m_caption)};
}

void TLabel::paint(QPainter& painter)
{
    const QRect rect(0, 0, Width(), Height());
    if (!m_transparent)
        painter.fillRect(rect, resolveColor(Color()));
    if (!m_text)
        return;
    // Indexed by m_alignment, so the order has to follow the values of TAlignment.
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    QRect textRect = rect;
    // Negative when the text is taller than the label: 17 - 31 gives -14, so tlCenter moves the
    // text up by 7 and tlBottom by 14, keeping the last line in view.
    const int spare = rect.height() - m_text->size().height();
    if (m_layout == tlCenter)
        textRect.translate(0, spare / 2);
    else if (m_layout == tlBottom)
        textRect.translate(0, spare);
    painter.setPen(resolveColor(Font()->Color()));
    m_text->draw(painter, textRect, horizontal[m_alignment]);
}

void TLabel::setCaption(const String& caption)
{
    // Setting the same caption again must not lay out, since AutoSize would undo a size given in
    // the meantime.
    if (caption == m_caption)
        return;
    m_caption = caption;
    layoutText();
}

void TLabel::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    layoutText();
}

void TLabel::setWordWrap(bool wordWrap)
{
    if (wordWrap == m_wordWrap)
        return;
    m_wordWrap = wordWrap;
    layoutText();
}

void TLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // Called for the opaque attribute it sets, though the text is laid out again too.
    layoutText();
}

void TLabel::setAlignment(TAlignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Invalidate();
    }
}

void TLabel::setLayout(TTextLayout layout)
{
    if (layout != m_layout) {
        m_layout = layout;
        Invalidate();
    }
}

} // namespace Vcl
