/*
 * Names and calls an event's handler; with none set, the name is empty and the call does nothing.
 */
#include "NotifyEvent.h"

#include "ClassInfo.h"

namespace Vcl {

String TNotifyEvent::handlerName() const
{
    return m_handler ? String::fromUtf8(m_handler->name) : String();
}

void TNotifyEvent::invoke(TObject* sender) const
{
    if (assigned())
        m_handler->invoke(*m_receiver, sender);
}

} // namespace Vcl
