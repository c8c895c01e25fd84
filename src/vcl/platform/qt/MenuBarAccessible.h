#pragma once

// What a screen reader learns of a window's menu bar: a menu bar whose children are its items,
// each a menu item named by its caption, at its place on the bar, which "press" chooses.

namespace Vcl {

// Once per process, before the first bar is shown; later calls do nothing.
void describeMenuBarsToScreenReaders();

} // namespace Vcl
