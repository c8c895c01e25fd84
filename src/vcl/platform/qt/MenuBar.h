#pragma once

// A window's menu bar: its actions' captions side by side, drawn by the style as a menu bar's
// items (see MenuBarStyle). Where they do not fit in the bar's width the row wraps, and the bar
// grows by a row, so that every item stays on the bar: there is no "more" button holding the
// items that did not fit. An item without a menu is a command, run as it is chosen; one with a
// menu drops it down from its place on the bar.
//
// The mouse highlights the item under it and chooses the one clicked. Alt pressed and let go
// alone, or toggleKeyboardNavigation(), enters the bar's keyboard navigation: the bar takes the
// focus with its first item highlighted, Left and Right (and Tab, Backtab) move along the items
// and wrap around, Enter, Return and Space choose, Up and Down drop an item's menu, an item's
// mnemonic letter chooses it; Escape, Alt again or a click elsewhere leave, and the focus goes
// back where it was. Alt with an item's mnemonic letter chooses it from anywhere in the window.
//
// Hidden actions take no place; disabled ones are drawn disabled and cannot be chosen.

#include "vcl/platform/MenuPeers.h"

#include <QPointer>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;

namespace Vcl {

class MenuBar : public QWidget, public MenuBarPeer
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget* window);
    ~MenuBar() override;

    // The item's place on the bar; null for an action that is not on it or is hidden.
    QRect actionGeometry(QAction* action) const;
    // The item at a point of the bar, or nullptr.
    QAction* actionAt(QPoint point) const;
    // The highlighted item, or nullptr.
    QAction* activeAction() const { return m_current; }
    // How many rows the items take at the bar's width.
    int rowCount() const;
    // Takes every action off the bar.
    void clear();
    // The items' actions (each a QtMenuItem's) in place of those on the bar.
    void setItems(std::span<MenuItemPeer* const> items) override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Enters the keyboard navigation, or leaves it; false when no item can be chosen.
    bool toggleKeyboardNavigation();
    bool inKeyboardNavigation() const { return m_navigating; }

    // Runs the item as a click does: a command runs, a menu drops down.
    void choose(QAction* action, bool fromKeyboard);

signals:
    // The items now need another height at the bar's width (a caption changed, an item came or
    // went): the window is to lay the bar and its client area out again.
    void heightChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where each action's item stands for a bar of `width`: one rectangle per action (null for
    // hidden ones), the number of rows, and the bar's height.
    struct Layout
    {
        QList<QRect> rects;
        int rows = 0;
        int height = 0;
    };
    Layout layoutFor(int width) const;
    const Layout& layout() const;
    void invalidateLayout();
    // What the style is told of an item or of the bar's empty area, before the item's own state.
    QStyleOptionMenuItem styleOption(QStyleOptionMenuItem::MenuItemType type) const;
    bool selectable(const QAction* action) const;
    // The next item that can be selected after `from` (or before it, when `step` is -1),
    // wrapping around; nullptr when there is none.
    QAction* nextSelectable(QAction* from, int step) const;
    QAction* mnemonicAction(QChar letter) const;
    void setCurrent(QAction* action);
    void enterNavigation();
    void leaveNavigation();
    void dropMenu(QAction* action, bool fromKeyboard);
    void grabMnemonics();

    mutable std::optional<Layout> m_layout;
    mutable int m_layoutWidth = -1;
    QAction* m_current = nullptr;
    QAction* m_pressed = nullptr;
    bool m_mouseDown = false;
    bool m_navigating = false;
    // Alt went down alone; its release, with nothing between, toggles the navigation.
    bool m_altPressed = false;
    // Where the focus was before the navigation took it.
    QPointer<QWidget> m_focusBefore;
    QPointer<QMenu> m_openMenu;
    QList<QPair<int, QAction*>> m_mnemonics;
};

} // namespace Vcl
