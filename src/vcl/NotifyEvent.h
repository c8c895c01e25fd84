#pragma once

// An event property: one handler, a published method of some object, called with the object
// on which the event arose. Unassigned events do nothing. A value as small as two pointers,
// copied freely; calling it allocates nothing.

#include "String.h"

namespace Vcl {

class TObject;
struct HandlerInfo;

class TNotifyEvent
{
public:
    TNotifyEvent() = default;
    // `handler` is one of the receiver's class's handlers (ClassInfo::findHandler).
    TNotifyEvent(TObject* receiver, const HandlerInfo& handler)
        : m_receiver(receiver), m_handler(&handler)
    {
    }

    bool assigned() const { return m_receiver && m_handler; }
    TObject* receiver() const { return m_receiver; }
    String handlerName() const;

    // Calls the handler directly; errors propagate to the caller.
    void invoke(TObject* sender) const;

    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) = default;

private:
    TObject* m_receiver = nullptr;
    const HandlerInfo* m_handler = nullptr;
};

} // namespace Vcl
