#pragma once

// The one place through which every event handler runs. An error that escapes a
// handler abandons that event only; it is reported by the application's default
// error handling and the program goes on.

#include "vcl/NotifyEvent.h"

#include <functional>

namespace Vcl {

void dispatchEvent(const TNotifyEvent& event, TObject* sender);

// Runs any other piece of event handling (painting, layout) under the same rule.
void dispatchGuarded(const std::function<void()>& work);

// As dispatchGuarded, for work done while painting: the report is shown once the
// paint has finished, since a message box must not open inside a paint.
void dispatchPainting(const std::function<void()>& work);

} // namespace Vcl
