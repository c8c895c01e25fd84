/*
 * Reaches through a form to its FormWindow and passes on that window's menu bar, scroll bars and
 * refresh state.
 */
#include "FormInternals_p.h"

#include "Form.h"
#include "platform/FormWindow.h"

namespace Vcl::FormInternals {

namespace {
FormWindow& windowOf(const TForm& form)
{
    // The unchecked cast holds because TForm's constructor makes its widget a FormWindow, and
    // window() returns that widget.
    return *static_cast<FormWindow*>(form.window());
}
} // namespace

MenuBar* menuBar(const TForm& form)
{
    return windowOf(form).menuBar();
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

qint64 refreshStartMs(const TForm& form)
{
    return windowOf(form).refreshStartMs();
}

} // namespace Vcl::FormInternals
