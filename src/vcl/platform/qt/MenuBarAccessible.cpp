/*
 * Presents a menu bar to assistive technology as a QAccessible tree: the bar, one child per
 * action, and below an item its menu, if it has one. The factory installed by
 * describeMenuBarsToScreenReaders() makes the bar's interface, whose child() makes and registers
 * item interfaces on demand. The items keep no state of their own but ask the bar and the action
 * at each call. Child numbers are positions in the bar's actions(), hidden actions and separators
 * included, and MenuBar::setCurrent() reports focus by the same numbers.
 */
#include "MenuBarAccessible.h"

#include "MenuBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace Vcl {

namespace {

// What a screen reader hears of a caption: the mnemonic marks go, "&&" is one "&".
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            // The pair adds one "&" and moves past both, while a single "&" adds nothing: "&Save
            // && Close" becomes "Save & Close".
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                plain += text.at(++i);
            continue;
        }
        plain += text.at(i);
    }
    return plain;
}

// Registered interfaces can outlive the bar or be held while an action goes away, so both are
// guarded pointers, tested before use; isValid() turns false once either is gone.
class MenuBarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuBarItemAccessible(MenuBar* bar, QAction* action) : m_bar(bar), m_action(action) {}

    MenuBar* bar() const { return m_bar; }

    bool isValid() const override { return m_bar && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override
    {
        QMenu* menu = m_action ? m_action->menu() : nullptr;
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && m_action && m_action->menu() && child->object() == m_action->menu() ? 0
                                                                                            : -1;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!m_action)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return withoutMnemonic(m_action->text());
        case QAccessible::Help:
            return m_action->whatsThis();
        case QAccessible::Description:
            // QAction falls back on its caption when no tooltip was set, and repeating that would
            // have the reader say the name twice.
            return m_action->toolTip() == withoutMnemonic(m_action->text()) ? QString()
                                                                            : m_action->toolTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_bar || !m_action)
            return {};
        const QRect item = m_bar->actionGeometry(m_action);
        // The bar gives places in its own coordinates, but accessibility clients expect screen
        // coordinates. A hidden item stays without a rectangle.
        return item.isNull() ? QRect() : QRect(m_bar->mapToGlobal(item.topLeft()), item.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_bar || !m_action) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_bar->isVisible() || m_bar->actionGeometry(m_action).isNull();
        state.disabled = !m_action->isEnabled();
        state.focusable = true;
        // Highlighted under the mouse an item is only hot tracked; it counts as focused when the
        // bar has the keyboard focus too.
        if (m_bar->activeAction() == m_action) {
            state.focused = m_bar->hasFocus();
            state.hotTracked = true;
        }
        state.hasPopup = m_action->menu() != nullptr;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void*, so the conversion to the second base class must happen
        // here: its address differs from that of the first.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || !m_action->isEnabled())
            return {};
        // A single action is offered, depending on whether there is a menu; a disabled item offers
        // none, which also makes doAction() refuse it.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    // The reader's request is answered before the item runs: a command may open a modal window
    // and wait in it.
    void doAction(const QString& name) override
    {
        if (!m_bar || !m_action || !actionNames().contains(name))
            return;
        // The guarded pointers are copied and tested again when the timer fires, since either
        // object may be gone by then. Passing true as for the keyboard makes a dropped menu
        // highlight its first usable entry.
        QTimer::singleShot(0, m_bar.data(), [bar = m_bar, action = m_action] {
            if (bar && action)
                bar->choose(action, true);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MenuBar> m_bar;
    QPointer<QAction> m_action;
};

class MenuBarAccessible : public QAccessibleWidget
{
public:
    explicit MenuBarAccessible(MenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    int childCount() const override { return bar()->actions().size(); }
    // Asking twice for the same child gives the same interface, because registration lets the
    // query below find it again. An index out of range gives nullptr.
    QAccessibleInterface* child(int index) const override
    {
        QAction* action = bar()->actions().value(index);
        if (!action)
            return nullptr;
        QAccessibleInterface* known = QAccessible::queryAccessibleInterface(action);
        // An interface made for another bar, or of another kind, would report the wrong parent and
        // place, so it is deleted and replaced.
        if (auto* item = dynamic_cast<MenuBarItemAccessible*>(known); item && item->bar() == bar())
            return item;
        // An action on no other bar or menu: it is this bar's item from now on.
        if (known)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        auto* item = new MenuBarItemAccessible(bar(), action);
        // Registering hands the interface over to QAccessible's cache, which deletes it; nothing
        // here does.
        QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->role() != QAccessible::MenuItem)
            return -1;
        // An object that is not a QAction casts to null, which is not in the list and so gives -1.
        return bar()->actions().indexOf(qobject_cast<QAction*>(child->object()));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates; one between or beside the items gives nullptr.
        QAction* action = bar()->actionAt(bar()->mapFromGlobal(QPoint(x, y)));
        return action ? child(bar()->actions().indexOf(action)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* current = bar()->activeAction();
        return current ? child(bar()->actions().indexOf(current)) : nullptr;
    }

private:
    MenuBar* bar() const { return static_cast<MenuBar*>(widget()); }
};

// Qt asks its factories with class names along the object's inheritance chain. Returning nullptr
// for other names leaves those objects to the other factories.
QAccessibleInterface* describeMenuBar(const QString& key, QObject* object)
{
    if (key != QLatin1String(MenuBar::staticMetaObject.className()))
        return nullptr;
    auto* bar = qobject_cast<MenuBar*>(object);
    return bar ? new MenuBarAccessible(bar) : nullptr;
}

} // namespace

void describeMenuBarsToScreenReaders()
{
    // Each MenuBar constructor calls this, but the initializer of a static local runs once, so the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(describeMenuBar);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Vcl
