#pragma once

// What screen readers learn about the controls. Buttons, scroll bars and menus are Qt's own
// widgets and describe themselves; labels, shapes, images and panels paint a plain widget,
// which Qt would offer as a nameless filler. For those the component behind the widget says
// what it is: a label is static text named by its caption, a shape or an image a graphic, a
// panel a panel named by its caption. A form's window, a plain widget too, is a frame, or a
// dialog when it has a dialog's border.

class QWidget;

namespace Vcl {

class TControl;

// Installs the description of painted controls; once per process, before windows are shown.
void installAccessibility();

// Records `control` as the component that `widget` draws.
void setAccessibleControl(QWidget* widget, TControl* control);

} // namespace Vcl
