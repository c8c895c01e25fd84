#pragma once

// The one place through which every event handler runs, and with it the layout that follows a
// change of a window. Each runs as one transaction of its form's presentation: the controls it
// moves go to their last places once, when it ends (see Placements). An error that
// escapes abandons that event only; it is reported by the error reporter the application
// installs (its default error handling), once the transaction has ended, and the program goes
// on.

#include "vcl/Exceptions.h"
#include "vcl/NotifyEvent.h"

#include <functional>

namespace Vcl {

// Shows an error that escaped a handler. With none installed, the error goes to standard
// error.
using ErrorReporter = std::function<void(const ErrorReport& report)>;
void setErrorReporter(ErrorReporter reporter);

void dispatchEvent(const TNotifyEvent& event, TObject* sender);

// Runs any other piece of event handling (layout, a close request) under the same rule.
void dispatchGuarded(const std::function<void()>& work);

// As dispatchGuarded, for work done while painting, which moves nothing and is no transaction:
// the report is shown once the paint has finished, since a message box must not open inside
// a paint.
void dispatchPainting(const std::function<void()>& work);

} // namespace Vcl
