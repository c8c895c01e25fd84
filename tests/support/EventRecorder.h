#pragma once

// A handler for event properties that counts its calls and runs a probe inside
// each one, so a test can see what the sender looked like while the event was
// being handled (or make the handler fail).

#include "vcl/NotifyEvent.h"
#include "vcl/Published.h"

#include <QList>

#include <functional>

class EventRecorder : public Vcl::TObject
{
    VCL_PUBLISHED_CLASS(EventRecorder, Vcl::TObject, "");

public:
    // The event that calls handle() on this recorder.
    Vcl::TNotifyEvent event();

    int calls() const { return int(senders.size()); }
    void clear() { senders.clear(); }

    QList<Vcl::TObject*> senders;
    // Run inside every call, after the sender has been recorded.
    std::function<void(Vcl::TObject*)> probe;

    VCL_HANDLER(handle);
};
