/*
 * Lays a caption out as a block of text and paints it. Whatever affects the lines, the size or the
 * opacity goes through layoutText, which builds m_text anew; alignment and layout matter only to
 * paint, so they just ask for a repaint. While the label is loading no layout is made, and Loaded
 * makes up for it.
 */
#include "Label.h"

#include "ClassInfo.h"
#include "TextBlock.h"
#include "description/CharacterClass.h"
#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/ControlPeer.h"
#include "platform/FontMetrics.h"
#include "platform/Platform.h"

REGISTER_COMPONENT_CLASS(TLabel)

namespace Vcl {

VCL_CLASS_INFO(TLabel, TControl, property("Caption", &TLabel::Caption, &TLabel::setCaption),
               property("AutoSize", &TLabel::AutoSize, &TLabel::setAutoSize),
               property("WordWrap", &TLabel::WordWrap, &TLabel::setWordWrap),
               property("Transparent", &TLabel::Transparent, &TLabel::setTransparent),
               property("Alignment", &TLabel::Alignment, &TLabel::setAlignment),
               property("Layout", &TLabel::Layout, &TLabel::setLayout))

namespace {
// To a screen reader a label is static text named as it is drawn: without accelerator marks,
// the wrapped lines joined again.
// The lines as one text, each run of white space in and between them one space, none at
// either end.
String readAsOne(const std::vector<String>& lines)
{
    std::u16string text;
    bool spaceDue = false;
    for (const String& line : lines) {
        // The space is noted here and written only before the next visible character, so the lines
        // "a " and " b" read as "a b", and a space at the end is never written.
        spaceDue = true;
        for (const char16_t unit : line.units()) {
            if (isSpace(unit)) {
                spaceDue = true;
                continue;
            }
            if (spaceDue && !text.empty())
                text += u' ';
            spaceDue = false;
            text += unit;
        }
    }
    return text;
}

const AccessibleClass
    accessibleLabel(TLabel::StaticClass(), AccessibleRole::StaticText, [](const TObject& label) {
        return readAsOne(static_cast<const TLabel&>(label).Lines());
    });
} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, paintedPeer(this))
{
    setParentColor(true);
    SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() = default;

void TLabel::Loaded()
{
    TControl::Loaded();
    // Makes up, in one go, for the layouts skipped while Loading() held.
    layoutText();
}

void TLabel::FontChanged()
{
    layoutText();
    // While loading, layoutText returns before its own Invalidate, so the repaint is asked for
    // here too.
    Invalidate();
}

void TLabel::layoutText()
{
    // Setters called during loading just store their values, so the text is not laid out with half
    // of the properties set.
    if (Loading())
        return;
    const FontValue font = Font()->Value();
    // The wrapping width is the one the label has now, read before AutoSize changes it below; 0 is
    // passed when WordWrap is off.
    m_text = std::make_unique<TextBlock>(TextBlock::withoutAccelerators(m_caption), font,
                                         *Platform::current().fontMetrics(font),
                                         m_wordWrap ? Width() : 0);
    if (m_autoSize)
        SetBounds(Left(), Top(), m_text->size().width, m_text->size().height);
    // This is why setTransparent goes through layoutText although the lines stay the same.
    peer().setOpaque(!m_transparent);
    Invalidate();
}

std::vector<String> TLabel::Lines() const
{
    // Before the first layout the caption comes back as one line, with any accelerator marks still
    // in it.
    return m_text ? m_text->lines() : std::vector<String>{m_caption};
}

void TLabel::paint(Canvas& canvas)
{
    const TRect rect{0, 0, Width(), Height()};
    if (!m_transparent)
        canvas.fillRect(rect, resolveColor(Color()));
    if (!m_text)
        return;
    // Indexed by the value of m_alignment, so the order here must follow that of TAlignment.
    static constexpr HorizontalAlignment horizontal[] = {
        HorizontalAlignment::Left, HorizontalAlignment::Right, HorizontalAlignment::Center};
    TRect textRect = rect;
    // In a label 17 high, text 13 high leaves 4 spare: it starts at 2 when centred and at 4 at the
    // bottom. Text higher than the label makes this negative and starts above the top edge.
    const int spare = rect.height - m_text->size().height;
    if (m_layout == tlCenter)
        textRect.top += spare / 2;
    else if (m_layout == tlBottom)
        textRect.top += spare;
    m_text->draw(canvas, textRect, resolveColor(Font()->Color()), horizontal[m_alignment]);
}

void TLabel::setCaption(const String& caption)
{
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
