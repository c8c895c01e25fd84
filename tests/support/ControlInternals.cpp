/*
 * Reaches a control's widget by handing the control's peer to qtWidget.
 */
#include "ControlInternals.h"

#include "vcl/Control.h"
#include "vcl/platform/qt/QtControl.h"

namespace Vcl::ControlInternals {

QWidget* widget(const TControl& control)
{
    return qtWidget(control.peer());
}

} // namespace Vcl::ControlInternals
