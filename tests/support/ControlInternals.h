#pragma once

// For tests on the Qt platform: the widget that shows a control, for tests that click, grab or
// watch it.

class QWidget;

namespace Vcl {

class TControl;

namespace ControlInternals {

// The widget that shows the control on Qt.
QWidget* widget(const TControl& control);

} // namespace ControlInternals
} // namespace Vcl
