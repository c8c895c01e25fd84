#include "Button.h"

#include "Form.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/QtGraphics.h"
#include "platform/QtString.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>

REGISTER_COMPONENT_CLASS(TButton)

namespace Vcl {

namespace {

// Qt presses a button on Enter only inside dialogs; ours takes Enter (without
// Shift, Ctrl or Alt) wherever it has the focus, and so while it has the focus
// of its window it is drawn as the window's default button.
class ButtonWidget : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        if (window()->focusWidget() == this)
            option->features |= QStyleOptionButton::DefaultButton;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto held =
            event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (enter && held == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                click();
            return;
        }
        if (enter) {
            // QPushButton would press a default button on any Enter; with Shift,
            // Ctrl or Alt held the key goes on to the window, which ignores it.
            event->ignore();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new ButtonWidget)
{
    SetBounds(0, 0, 75, 25);
    updateFocusPolicy();
    // The font is the parent's from the start, before anything assigns it.
    applyFont();
    auto* button = static_cast<QPushButton*>(widget());
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    if (m_modalResult != 0)
        if (TForm* form = GetParentForm(this))
            form->setModalResult(m_modalResult);
    dispatchEvent(m_onClick, this);
}

void TButton::setCaption(const String& caption)
{
    m_caption = caption;
    static_cast<QPushButton*>(widget())->setText(toQt(caption));
}

void TButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    static_cast<QPushButton*>(widget())->setDefault(isDefault);
}

void TButton::FontChanged()
{
    applyFont();
}

void TButton::applyFont()
{
    widget()->setFont(qtFont(Font()->Value()));
}

} // namespace Vcl
