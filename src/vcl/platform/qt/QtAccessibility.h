#pragma once

// Screen readers on Qt: the painted controls' widgets and the forms' windows are described as
// their components say (Accessibility.h), through an accessibility factory of Qt's.

class QWidget;

namespace Vcl {

class TObject;

// Installs the description of painted controls; once per process, before windows are shown.
void installAccessibility();

// Records `control` as the component that `widget` draws; the control outlives the widget.
void describeWidgetBy(QWidget* widget, const TObject& control);

} // namespace Vcl
