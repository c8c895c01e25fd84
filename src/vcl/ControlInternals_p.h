#pragma once

// Private to the component layer and its tests; the window units do not include it. A control's
// widget, for what stays on Qt for now (the screen readers' description, a form's own window)
// and for tests that click, grab or watch it.

class QWidget;

namespace Vcl {

class TControl;

namespace ControlInternals {

// The widget that shows the control on Qt.
QWidget* widget(const TControl& control);

} // namespace ControlInternals
} // namespace Vcl
