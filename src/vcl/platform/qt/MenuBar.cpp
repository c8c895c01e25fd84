/*
 * Lays out, draws and drives a wrapping menu bar over the action list that QWidget keeps for it.
 * Positions in actions() index Layout::rects, and actionEvent() answers a change to that list by
 * grabbing the mnemonics anew and dropping the cached layout. Painting and hit testing read the
 * layout that layoutFor() computes and layout() caches. Mouse, keys and mnemonics move the
 * highlight through setCurrent(); choose() triggers a command and dropMenu() opens a menu. These
 * paths share m_navigating, m_openMenu and m_current, so the order in which those are set and
 * cleared matters.
 */
#include "MenuBar.h"

#include "MenuBarAccessible.h"
#include "MenuBarStyle.h"
#include "QtMenuItem.h"

#include <QAccessible>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace Vcl {

namespace {

// The letter after a caption's single "&", or a null character.
QChar mnemonicOf(const QString& text)
{
    // Stopping one short of the end lets the body read i + 1 freely; a lone "&" at the very end
    // marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        // Steps over the second "&" of a pair, so that it is not taken for a mark itself: "Cut &&
        // &Paste" gives P, not a space.
        ++i;
    }
    return {};
}

} // namespace

MenuBar::MenuBar(QWidget* window) : QWidget(window)
{
    describeMenuBarsToScreenReaders();
    auto* style = new MenuBarStyle;
    // QWidget::setStyle() does not take ownership, so the bar becomes the style's parent and the
    // style is deleted with it.
    style->setParent(this);
    setStyle(style);
    setBackgroundRole(QPalette::Button);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // Reached by Alt, F10 and the mouse, never by Tab.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Alt pressed alone reaches the window, wherever its focus is.
    window->installEventFilter(this);
}

MenuBar::~MenuBar()
{
    // The filter on the application is installed only while m_altPressed is set, so the flag tells
    // whether there is one to remove.
    if (m_altPressed)
        qApp->removeEventFilter(this);
}

// Works in three passes: measure each item, place the items from left to right in rows, then
// mirror the result for right-to-left layouts. It leaves the cache alone, so it can be asked about
// widths the bar does not have.
MenuBar::Layout MenuBar::layoutFor(int width) const
{
    // Polishing settles the font and the style, which the measurements below depend on; a size may
    // be asked for before the bar is first shown.
    const_cast<MenuBar*>(this)->ensurePolished();
    const QStyle* style = this->style();
    const int frame = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    const int hmargin = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
    const int vmargin = style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, this);
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
    const int iconSize = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);

    Layout layout;
    const QList<QAction*> items = actions();
    layout.rects.resize(items.size());
    int rowHeight = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QAction* action = items.at(i);
        // The rectangle of a skipped action stays null but keeps its slot, so that rects and
        // actions() go on sharing indexes.
        if (!action->isVisible() || action->isSeparator())
            continue;
        QSize size;
        if (!action->icon().isNull())
            size = QSize(iconSize, iconSize);
        else if (!action->text().isEmpty())
            size = fontMetrics().size(Qt::TextShowMnemonic, action->text());
        QStyleOptionMenuItem option = styleOption(QStyleOptionMenuItem::Normal);
        option.text = action->text();
        option.icon = action->icon();
        size = style->sizeFromContents(QStyle::CT_MenuBarItem, &option, size, this);
        if (size.isEmpty())
            continue;
        layout.rects[i] = QRect(QPoint(), size);
        rowHeight = qMax(rowHeight, size.height());
    }

    // Left to right; an item that would reach past the right edge starts the next row, unless
    // it is the first of its row already.
    const int left = frame + hmargin + spacing;
    const int right = width - frame;
    QPoint at(left, frame + vmargin);
    bool rowEmpty = true;
    for (QRect& item : layout.rects) {
        if (item.isNull())
            continue;
        // Items take the height of the tallest one, whichever row it is in, so the rows are
        // equally high.
        item.setHeight(rowHeight);
        // With a right edge of 200, no margins or spacing, and items 80, 80 and 60 wide, the third
        // would reach 160 + 60 = 220 and starts the second row at x = 0. An item wider than the
        // bar still gets a row of its own, because an empty row is never left for another.
        if (!rowEmpty && at.x() + item.width() > right) {
            at = QPoint(left, at.y() + rowHeight);
            rowEmpty = true;
        }
        if (rowEmpty)
            ++layout.rows;
        item.moveTopLeft(at);
        at.rx() += item.width() + spacing;
        rowEmpty = false;
    }
    // Mirroring changes only the horizontal position, so rows keep their order from the top, and
    // null rectangles stay null.
    for (QRect& item : layout.rects)
        item = QStyle::visualRect(layoutDirection(), QRect(0, 0, width, height()), item);

    // Two rows of 20 give 40, to which the style's space below the bar, the frame and the margins
    // are added. Without a row that space is left out, so an empty bar does not reserve it.
    int height = layout.rows * rowHeight;
    if (height > 0)
        height += style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar, nullptr, this);
    height += 2 * frame + 2 * vmargin;
    QStyleOptionMenuItem option = styleOption(QStyleOptionMenuItem::Normal);
    option.state = QStyle::State_None;
    layout.height =
        style->sizeFromContents(QStyle::CT_MenuBar, &option, QSize(0, height), this).height();
    return layout;
}

// The cache holds for one width, and a changed width recomputes it here. The reference returned is
// good only until the layout is next reset or recomputed, so it should not be kept across changes
// to the actions.
const MenuBar::Layout& MenuBar::layout() const
{
    if (!m_layout || m_layoutWidth != width()) {
        m_layout = layoutFor(width());
        m_layoutWidth = width();
    }
    return *m_layout;
}

QStyleOptionMenuItem MenuBar::styleOption(QStyleOptionMenuItem::MenuItemType type) const
{
    QStyleOptionMenuItem option;
    // initFrom() also copies the bar's own state flags, which is why callers set option.state
    // afresh before drawing.
    option.initFrom(this);
    option.menuRect = rect();
    option.menuItemType = type;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    return option;
}

void MenuBar::invalidateLayout()
{
    m_layout.reset();
    updateGeometry();
    update();
    // Told once the change is complete: items come one by one.
    if (isVisible()) {
        // A zero timer waits for the event loop, so replacing five items measures the finished bar
        // rather than each stage on the way. Having the bar as its context cancels the call if the
        // bar is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && heightForWidth(width()) != height())
                emit heightChanged();
        });
    }
}

QRect MenuBar::actionGeometry(QAction* action) const
{
    const qsizetype index = actions().indexOf(action);
    // value() yields a null rectangle for an index outside the list, and an action not on the bar
    // is caught before it.
    return index < 0 ? QRect() : layout().rects.value(index);
}

// Disabled items are found too, so callers check isEnabled() themselves. Null rectangles contain
// no point, which leaves hidden items out.
QAction* MenuBar::actionAt(QPoint point) const
{
    const QList<QAction*> items = actions();
    const Layout& places = layout();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (places.rects.value(i).contains(point))
            return items.at(i);
    }
    return nullptr;
}

int MenuBar::rowCount() const
{
    return layout().rows;
}

void MenuBar::clear()
{
    // actions() returns a list by value, so removing from the bar does not disturb this loop.
    for (QAction* action : actions())
        removeAction(action);
}

void MenuBar::setItems(std::span<MenuItemPeer* const> items)
{
    clear();
    // The cast is unchecked: each peer must be a non-null QtMenuItem. QWidget::addAction() does
    // not take ownership, so the actions must be kept alive elsewhere.
    for (MenuItemPeer* item : items)
        addAction(static_cast<QtMenuItem*>(item)->action());
}

int MenuBar::heightForWidth(int width) const
{
    return width == this->width() ? layout().height : layoutFor(width).height;
}

QSize MenuBar::sizeHint() const
{
    // All the items on one row.
    const Layout line = layoutFor(QWIDGETSIZE_MAX);
    int right = 0;
    for (const QRect& item : line.rects)
        right = qMax(right, item.isNull() ? 0 : item.right() + 1);
    const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    const int hmargin = style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
    return QSize(right + frame + hmargin, line.height);
}

QSize MenuBar::minimumSizeHint() const
{
    // No least width is asked for, since a narrow bar wraps; the height is the one needed at the
    // present width.
    return QSize(0, heightForWidth(width()));
}

// Whether an item may be highlighted, which for some styles includes disabled ones. It does not
// mean the item may be run, so code that runs an item tests isEnabled() as well.
bool MenuBar::selectable(const QAction* action) const
{
    if (!action || !action->isVisible() || action->isSeparator())
        return false;
    return action->isEnabled() ||
           style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
}

QAction* MenuBar::nextSelectable(QAction* from, int step) const
{
    const QList<QAction*> items = actions();
    const qsizetype count = items.size();
    if (count == 0)
        return nullptr;
    const qsizetype start = items.indexOf(from);
    // An unknown or null `from` starts just outside the end that the step comes from: of four
    // items, step 1 begins at 3 and looks at 0 first, while step -1 begins at 0 and looks at 3
    // first.
    qsizetype index = start < 0 ? (step > 0 ? count - 1 : 0) : start;
    for (qsizetype seen = 0; seen < count; ++seen) {
        // Adding count keeps the remainder from going negative: from 0 of 4 with step -1 this is
        // (0 - 1 + 4) % 4 = 3. After count steps the search is back at `from`, which is returned
        // if it is the only item that can be selected.
        index = (index + step + count) % count;
        QAction* action = items.at(index);
        if (selectable(action) && !layout().rects.value(index).isNull())
            return action;
    }
    return nullptr;
}

// When two enabled items share a letter, the earlier one on the bar wins.
QAction* MenuBar::mnemonicAction(QChar letter) const
{
    const QChar wanted = letter.toUpper();
    for (QAction* action : actions()) {
        if (selectable(action) && action->isEnabled() && mnemonicOf(action->text()) == wanted)
            return action;
    }
    return nullptr;
}

void MenuBar::grabMnemonics()
{
    // The old shortcuts are released by their ids before the list is cleared, as the ids are kept
    // nowhere else and the shortcuts would otherwise stay grabbed.
    for (const auto& [id, action] : std::as_const(m_mnemonics))
        releaseShortcut(id);
    m_mnemonics.clear();
    // Hidden and disabled items are grabbed as well; choose() turns them down when their shortcut
    // arrives.
    for (QAction* action : actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (!mnemonic.isEmpty())
            m_mnemonics.append({grabShortcut(mnemonic), action});
    }
}

void MenuBar::setCurrent(QAction* action)
{
    if (action == m_current)
        return;
    // The old item is repainted at its place before m_current changes, and the new one after, so
    // that both lose or gain the highlight.
    if (m_current)
        update(actionGeometry(m_current));
    m_current = action;
    if (!action)
        return;
    update(actionGeometry(action));
    if (action->isEnabled())
        action->hover();
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        // The child number is the action's position in actions(), the same numbering that
        // MenuBarAccessible::child() uses.
        focus.setChild(int(actions().indexOf(action)));
        QAccessible::updateAccessibility(&focus);
    }
}

bool MenuBar::toggleKeyboardNavigation()
{
    if (m_navigating) {
        leaveNavigation();
        return true;
    }
    if (isHidden() || !nextSelectable(nullptr, 1))
        return false;
    enterNavigation();
    return true;
}

void MenuBar::enterNavigation()
{
    QWidget* focus = QApplication::focusWidget();
    // Read before setFocus() moves the focus. A widget of another window is not remembered, so
    // leaving the navigation does not pull the focus across windows.
    m_focusBefore = focus != this && focus && focus->window() == window() ? focus : nullptr;
    m_navigating = true;
    setCurrent(nextSelectable(nullptr, 1));
    setFocus(Qt::MenuBarFocusReason);
    update();
}

void MenuBar::leaveNavigation()
{
    if (!m_navigating)
        return;
    // Cleared before the focus moves, because giving it back calls focusOutEvent(), which would
    // otherwise start leaving a second time.
    m_navigating = false;
    setCurrent(nullptr);
    // The focus is handed back only if the bar still has it. m_focusBefore turns null if its
    // widget has been destroyed, and then the bar merely lets go.
    if (hasFocus()) {
        if (m_focusBefore)
            m_focusBefore->setFocus(Qt::MenuBarFocusReason);
        else
            clearFocus();
    }
    m_focusBefore = nullptr;
    update();
}

// Callers may pass a null, removed, hidden or disabled action, for instance from a mnemonic or a
// delayed screen reader request; it is then ignored. A menu keeps the navigation going until it
// hides, whereas a command ends it first, so that the focus is back in its old place when the
// command runs.
void MenuBar::choose(QAction* action, bool fromKeyboard)
{
    if (!action || !actions().contains(action) || !action->isVisible() || !action->isEnabled())
        return;
    if (action->menu()) {
        dropMenu(action, fromKeyboard);
        return;
    }
    leaveNavigation();
    // Under the mouse the item stays highlighted until the mouse leaves it.
    setCurrent(fromKeyboard ? nullptr : action);
    // The command may open a modal window, or end the program, before it returns.
    action->trigger();
}

void MenuBar::dropMenu(QAction* action, bool fromKeyboard)
{
    QMenu* menu = action->menu();
    if (!menu || !menu->isEnabled())
        return;
    // Hiding the other menu runs its aboutToHide handler, which clears m_openMenu and may drop the
    // highlight. It therefore comes before the new item and menu are recorded.
    if (m_openMenu && m_openMenu != menu)
        m_openMenu->hide();
    setCurrent(action);
    // Set before popup(), because focusOutEvent() and leaveEvent() look at it to leave the bar's
    // state alone while a menu is open.
    m_openMenu = menu;
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        // A new connection is made each time the menu drops, so the handler removes itself;
        // otherwise they would pile up.
        disconnect(menu, &QMenu::aboutToHide, this, nullptr);
        if (m_openMenu != menu)
            return;
        m_openMenu = nullptr;
        if (m_navigating)
            leaveNavigation();
        else if (!rect().contains(mapFromGlobal(QCursor::pos())))
            setCurrent(nullptr);
        update();
    });
    const QRect item = actionGeometry(action);
    // QRect::bottom() is the last row of pixels inside the item, so an item with top 0 and height
    // 20 has its menu start at 19 + 1 = 20, directly below it.
    menu->popup(mapToGlobal(QPoint(item.left(), item.bottom() + 1)));
    if (fromKeyboard) {
        for (QAction* entry : menu->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                menu->setActiveAction(entry);
                break;
            }
        }
    }
    update();
}

bool MenuBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Tab moves along the bar, not to the next control.
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken here because QWidget::event() would use Tab and Backtab to move the focus before
        // keyPressEvent() settled the matter.
        if (m_navigating && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // While the bar navigates, its keys are its own.
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_navigating && key->key() == Qt::Key_Escape) {
            // Accepting the override keeps a shortcut on Escape from taking the key, which then
            // arrives as a key press and leaves the navigation.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::Shortcut: {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (const auto& [grabbed, action] : std::as_const(m_mnemonics)) {
            if (grabbed == id) {
                // Returns at once after choosing: the command may change the actions, which
                // rebuilds m_mnemonics under this loop.
                choose(action, true);
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

// Serves two installations. The lasting one on the window waits for Alt to go down; the one on the
// application lasts until Alt is released or something else happens, and sees events wherever they
// go. Alt, then F, then releasing Alt cancels at F, so the release does nothing. Events are
// watched here, not consumed.
bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    if (m_altPressed) {
        // Anything but Alt's own release between its press and release: Alt was a modifier.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) {
                // Alt's own press follows its ShortcutOverride, and may repeat while held; neither
                // cancels the wait.
                if (event->type() != QEvent::KeyRelease)
                    break;
                // The flag and the filter go before the toggle, since entering the navigation
                // moves the focus and so sends focus events of its own.
                m_altPressed = false;
                qApp->removeEventFilter(this);
                toggleKeyboardNavigation();
                break;
            }
            [[fallthrough]];
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ActivationChange:
        case QEvent::WindowDeactivate:
            m_altPressed = false;
            qApp->removeEventFilter(this);
            break;
        default:
            break;
        }
    } else if (watched == parentWidget() && event->type() == QEvent::ShortcutOverride &&
               isVisible()) {
        // The key event of a modifier key may report that modifier as held, or not.
        auto* key = static_cast<QKeyEvent*>(event);
        const auto others = key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier);
        // Ignoring repeats means that an Alt still held after being used as a modifier does not
        // start the wait again.
        if (key->key() == Qt::Key_Alt && others == Qt::NoModifier && !key->isAutoRepeat()) {
            m_altPressed = true;
            qApp->installEventFilter(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuBar::actionEvent(QActionEvent* event)
{
    // The bar holds plain pointers to its actions, so they are forgotten here, as the action may
    // be about to be deleted. By now it is no longer in actions(), and so has no place left to
    // repaint.
    if (event->type() == QEvent::ActionRemoved) {
        if (event->action() == m_current)
            m_current = nullptr;
        if (event->action() == m_pressed)
            m_pressed = nullptr;
        if (m_navigating && !nextSelectable(nullptr, 1))
            leaveNavigation();
    }
    grabMnemonics();
    invalidateLayout();
    // An item that was hidden, or disabled where the style does not highlight such items, gives up
    // the highlight.
    if (event->type() == QEvent::ActionChanged && event->action() == m_current &&
        !selectable(m_current))
        setCurrent(nullptr);
}

void MenuBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange)
        invalidateLayout();
    QWidget::changeEvent(event);
}

// Unlike invalidateLayout(), this asks for no new geometry and announces no height change: only
// the cached places are out of date.
void MenuBar::resizeEvent(QResizeEvent*)
{
    m_layout.reset();
}

void MenuBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRegion emptyArea(rect());
    const QList<QAction*> items = actions();
    const Layout& places = layout();
    QRegion rowsBetween;
    int lastRowTop = 0;
    for (const QRect& item : places.rects)
        lastRowTop = item.isEmpty() ? lastRowTop : qMax(lastRowTop, item.top());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* action = items.at(i);
        const QRect item = places.rects.value(i);
        if (item.isEmpty())
            continue;
        // Subtracted before the test for damage below, so that an item skipped in this pass is not
        // covered by the empty area drawn last.
        emptyArea -= item;
        if (!event->rect().intersects(item))
            continue;
        QStyleOptionMenuItem option = styleOption(QStyleOptionMenuItem::Normal);
        option.state = QStyle::State_None;
        if (isEnabled() && action->isEnabled())
            option.state |= QStyle::State_Enabled;
        else
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        if (action == m_current) {
            option.state |= QStyle::State_Selected;
            if (m_openMenu)
                option.state |= QStyle::State_Sunken;
        }
        if (hasFocus() || m_current)
            option.state |= QStyle::State_HasFocus;
        option.rect = item;
        option.text = action->text();
        option.icon = action->icon();
        // Confines a style that draws beyond its item to the item's own rectangle.
        painter.setClipRect(item);
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
        // Some styles (Fusion) draw the bar's bottom line under each item, which reaches the
        // bottom of a bar of one row; above the last row the bar's ground shows there instead.
        if (item.top() < lastRowTop && action != m_current)
            rowsBetween += QRect(item.left(), item.bottom(), item.width(), 1);
    }
    if (const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this)) {
        QRegion border;
        border += QRect(0, 0, frame, height());
        border += QRect(width() - frame, 0, frame, height());
        border += QRect(0, 0, width(), frame);
        border += QRect(0, height() - frame, width(), frame);
        painter.setClipRegion(border);
        emptyArea -= border;
        QStyleOptionFrame option;
        option.rect = rect();
        option.palette = palette();
        option.state = QStyle::State_None;
        option.lineWidth = frame;
        option.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_PanelMenuBar, &option, &painter, this);
    }
    // Drawn after the items, since the strips in rowsBetween must cover what the style put there.
    // The option spans the whole bar and the clip limits it to what is left over.
    painter.setClipRegion(emptyArea + rowsBetween);
    QStyleOptionMenuItem option = styleOption(QStyleOptionMenuItem::EmptyArea);
    option.state = QStyle::State_None;
    option.rect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
}

void MenuBar::mouseMoveEvent(QMouseEvent* event)
{
    // While a menu is open the highlight stays with the item it belongs to.
    if (m_openMenu)
        return;
    QAction* action = actionAt(event->position().toPoint());
    setCurrent(selectable(action) && action->isEnabled() ? action : nullptr);
}

void MenuBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QAction* action = actionAt(event->position().toPoint());
    if (!action || !action->isEnabled() || !action->isVisible()) {
        m_mouseDown = false;
        leaveNavigation();
        setCurrent(nullptr);
        return;
    }
    m_mouseDown = true;
    // A command waits for the release on the same item, so sliding off before letting go cancels
    // it; a menu acts on the press, and a press on the item of the open menu closes it.
    m_pressed = action;
    if (action->menu()) {
        if (m_openMenu == action->menu())
            m_openMenu->hide();
        else
            dropMenu(action, false);
    } else {
        setCurrent(action);
    }
}

void MenuBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_mouseDown)
        return;
    m_mouseDown = false;
    QAction* pressed = m_pressed;
    // Cleared before choose(), which may run a command that does not return for a long time.
    m_pressed = nullptr;
    QAction* action = actionAt(event->position().toPoint());
    if (action && action == pressed && !action->menu())
        choose(action, false);
}

void MenuBar::leaveEvent(QEvent*)
{
    if (!m_navigating && !m_openMenu)
        setCurrent(nullptr);
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    if (!m_navigating) {
        event->ignore();
        return;
    }
    int key = event->key();
    // Tab and Backtab follow the order of the items in either direction. The arrows follow the
    // screen: in a right-to-left bar, Left becomes Right and so steps to the next item, which
    // stands to the left.
    if (key == Qt::Key_Tab)
        key = Qt::Key_Right;
    else if (key == Qt::Key_Backtab)
        key = Qt::Key_Left;
    else if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;

    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (QAction* next = nextSelectable(m_current, key == Qt::Key_Left ? -1 : 1))
            setCurrent(next);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_current, true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_current && m_current->menu())
            choose(m_current, true);
        return;
    case Qt::Key_Escape:
        leaveNavigation();
        return;
    default:
        break;
    }
    const QString text = event->text();
    const auto held = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Ctrl and Meta combinations are left to the window even if their text happens to be a
    // mnemonic letter.
    if (text.size() == 1 && held == Qt::NoModifier) {
        if (QAction* action = mnemonicAction(text.at(0))) {
            choose(action, true);
            return;
        }
    }
    // F10 and the rest go on to the window.
    event->ignore();
}

void MenuBar::focusOutEvent(QFocusEvent* event)
{
    if (m_navigating && !m_openMenu && event->reason() != Qt::PopupFocusReason) {
        // The focus has gone elsewhere, so the remembered widget is dropped and does not get it
        // back. An opening menu is excepted, as the navigation goes on beneath it.
        m_focusBefore = nullptr;
        leaveNavigation();
    }
    QWidget::focusOutEvent(event);
}

} // namespace Vcl
