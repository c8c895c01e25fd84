#include "QtButton.h"

#include "QtGraphics.h"
#include "QtString.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>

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

QPushButton* button(const QtButton& peer)
{
    return static_cast<QPushButton*>(peer.widget());
}

} // namespace

QtButton::QtButton(ButtonPressed pressed) : QtControlPeer(new ButtonWidget)
{
    button(*this)->setAutoDefault(false);
    QObject::connect(button(*this), &QPushButton::clicked, button(*this),
                     [pressed = std::move(pressed)] { pressed(); });
}

void QtButton::setCaption(const String& caption)
{
    button(*this)->setText(toQt(caption));
}

void QtButton::setFont(const FontValue& font)
{
    button(*this)->setFont(qtFont(font));
}

void QtButton::setDefaultLook(bool isDefault)
{
    button(*this)->setDefault(isDefault);
}

} // namespace Vcl
