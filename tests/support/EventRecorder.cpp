/*
 * Binds handle() by its published name and records the sender before probing.
 */
#include "EventRecorder.h"

Vcl::TNotifyEvent EventRecorder::event()
{
    return Vcl::TNotifyEvent(this, *StaticClass().findHandler("handle"));
}

void EventRecorder::handle(Vcl::TObject* Sender)
{
    senders.append(Sender);
    if (probe)
        probe(Sender);
}
