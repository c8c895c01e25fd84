// How a screen reader reads a form's window: a frame, or a dialog when the form has a dialog's
// border, named by its title.

#include "Form.h"
#include "platform/Accessibility.h"

namespace Vcl {

namespace {
const AccessibleClass accessibleForm(
    TForm::staticMetaObject,
    [](const QObject& form) {
        return static_cast<const TForm&>(form).BorderStyle() == bsDialog ? QAccessible::Dialog
                                                                         : QAccessible::Window;
    },
    AccessibleClass::widgetName);
} // namespace

} // namespace Vcl
