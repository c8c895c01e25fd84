#include "EventDispatch.h"

#include "FormPresentation.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"

#include <QTimer>

#include <optional>

namespace Vcl {

namespace {

void report(const ErrorReport& report, bool deferred)
{
    if (!Application) {
        qWarning("Unhandled %s: %s", qUtf8Printable(report.kind), qUtf8Printable(report.message));
        return;
    }
    if (deferred)
        QTimer::singleShot(0, Application, [report] { Application->ShowException(report); });
    else
        Application->ShowException(report);
}

// Runs the work in a transaction, and reports an error that escapes it once the moves made
// before the error have been placed.
template <typename Work> void runTransaction(const Work& work)
{
    std::optional<ErrorReport> failure;
    {
        FormPresentation::Transaction transaction;
        try {
            work();
        } catch (...) {
            failure = describeCurrentException();
        }
    }
    if (failure)
        report(*failure, false);
}

} // namespace

void dispatchEvent(const TNotifyEvent& event, TObject* sender)
{
    if (!event.assigned())
        return;
    runTransaction([&] { event.invoke(sender); });
}

void dispatchGuarded(const std::function<void()>& work)
{
    runTransaction(work);
}

void dispatchPainting(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        report(describeCurrentException(), true);
    }
}

} // namespace Vcl
