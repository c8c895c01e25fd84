/*
 * Reaches through a form's or menu item's platform peer to the Qt object behind it, so tests get
 * plain Qt pointers and numbers. The form queries go through windowOf(), which holds the one
 * downcast they need.
 */
#include "FormInternals.h"

#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/platform/qt/FormWindow.h"
#include "vcl/platform/qt/QtMenuItem.h"
#include "vcl/platform/qt/QtWindowPeer.h"

namespace Vcl::FormInternals {

namespace {
FormWindow& windowOf(const TForm& form)
{
    // The cast is unchecked: it holds only while the form's peer is the Qt one.
    return *static_cast<QtWindowPeer&>(form.window()).window();
}
} // namespace

QWidget* window(const TForm& form)
{
    return &windowOf(form);
}

QWidget* clientWidget(const TForm& form)
{
    return windowOf(form).content();
}

MenuBar* menuBar(const TForm& form)
{
    return windowOf(form).menuBar();
}

QAction* menuAction(const TMenuItem& item)
{
    // Unchecked like the cast in windowOf(): the item's peer must be a QtMenuItem.
    return static_cast<QtMenuItem&>(item.peer()).action();
}

int menuBarHeight(const TForm& form)
{
    return windowOf(form).menuBarHeight();
}

QScrollBar* horizontalBar(const TForm& form)
{
    return windowOf(form).horizontalBar();
}

QScrollBar* verticalBar(const TForm& form)
{
    return windowOf(form).verticalBar();
}

bool refreshPending(const TForm& form)
{
    return windowOf(form).refreshPending();
}

std::int64_t refreshStartMs(const TForm& form)
{
    return windowOf(form).refreshStartMs();
}

} // namespace Vcl::FormInternals
