/*
 * Finds handle() by its normalized signature in the meta-object and binds it to this recorder as
 * an event.
 */
#include "EventRecorder.h"

#include <QMetaMethod>

Vcl::TNotifyEvent EventRecorder::event()
{
    const QMetaObject* meta = metaObject();
    const int index =
        meta->indexOfMethod(QMetaObject::normalizedSignature("handle(Vcl::TObject*)"));
    Q_ASSERT(index >= 0);
    return Vcl::TNotifyEvent(this, meta->method(index));
}

void EventRecorder::handle(Vcl::TObject* Sender)
{
    // Recorded first, so a probe that throws still leaves its call counted.
    senders.append(Sender);
    if (probe)
        probe(Sender);
}
