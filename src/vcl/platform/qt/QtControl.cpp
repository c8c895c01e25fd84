/*
 * Casts across from the peer to its QtControl base, checked at run time.
 */
#include "QtControl.h"

namespace Vcl {

QWidget* qtWidget(const ControlPeer& peer)
{
    const auto* control = dynamic_cast<const QtControl*>(&peer);
    return control ? control->widget() : nullptr;
}

} // namespace Vcl
