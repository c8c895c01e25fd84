#pragma once

// For tests on the Qt platform: what a test looks at in a form's window beyond what the
// component API shows, without seeing the window's own class.

#include <cstdint>

class QAction;
class QScrollBar;
class QWidget;

namespace Vcl {

class MenuBar;
class TForm;
class TMenuItem;

namespace FormInternals {

// The top-level widget that shows the form, and the one inside it where its controls stand.
QWidget* window(const TForm& form);
QWidget* clientWidget(const TForm& form);

// The window's menu bar (made if the form has none yet): the form's menu items are its actions,
// and it answers where each item is (actionGeometry) and how many rows they take (rowCount).
MenuBar* menuBar(const TForm& form);
// The action that stands for a menu item on its bar or in its menu.
QAction* menuAction(const TMenuItem& item);
// The menu bar's height for the window's width; 0 without one.
int menuBarHeight(const TForm& form);
// The window's own scroll bars, shown while the controls reach beyond the client area.
QScrollBar* horizontalBar(const TForm& form);
QScrollBar* verticalBar(const TForm& form);
// Whether what changed waits for the screen's next refresh to be painted.
bool refreshPending(const TForm& form);
// When the refresh of the latest paint began, on the monotonic clock, in milliseconds.
std::int64_t refreshStartMs(const TForm& form);

} // namespace FormInternals
} // namespace Vcl
