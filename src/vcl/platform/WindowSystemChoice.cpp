#include "WindowSystemChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace Vcl {

void preferX11WhereAvailable(bool platformNamedOnCommandLine)
{
    if (platformNamedOnCommandLine || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries each in turn: Wayland when the X server does not answer.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace Vcl
