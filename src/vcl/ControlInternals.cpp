#include "ControlInternals_p.h"

#include "Control.h"
#include "platform/QtControl.h"

namespace Vcl::ControlInternals {

QWidget* widget(const TControl& control)
{
    return qtWidget(control.peer());
}

} // namespace Vcl::ControlInternals
