#include "NotifyEvent.h"

namespace Vcl {

void TNotifyEvent::invoke(TObject* sender) const
{
    if (!assigned())
        return;
    // A direct meta-call: no argument type matching by name, and an error thrown by
    // the handler travels straight back to the dispatcher that called us.
    void* args[] = {nullptr, &sender};
    QMetaObject::metacall(m_receiver, QMetaObject::InvokeMetaMethod, m_method.methodIndex(), args);
}

} // namespace Vcl
