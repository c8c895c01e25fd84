/*
 * Turns an exception that escapes a piece of work into an ErrorReport and hands it to one
 * program-wide reporter. Notify events and guarded work go through the same template, which opens
 * a transaction around them and reports as soon as it has closed. Painting opens none and posts
 * its report to the event loop instead.
 */
#include "EventDispatch.h"

#include "Placements.h"
#include "Platform.h"
#include "Process.h"

#include <cstdio>
#include <optional>

namespace Vcl {

namespace {

ErrorReporter& installedReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void reportNow(const ErrorReport& report)
{
    if (const ErrorReporter& reporter = installedReporter())
        reporter(report);
    else
        std::fprintf(stderr, "Unhandled %s: %s\n", report.kind.toUtf8().c_str(),
                     report.message.toUtf8().c_str());
}

void report(const ErrorReport& report, bool deferred)
{
    // The lambda keeps its own copy of the report, because the caller's has gone by the time the
    // event loop runs it.
    if (deferred)
        Platform::current().process().post([report] { reportNow(report); });
    else
        reportNow(report);
}

// Runs the work in a transaction, and reports an error that escapes it once the moves made
// before the error have been placed.
template <typename Work> void runTransaction(const Work& work)
{
    // Declared outside the block so that it outlives the transaction, whose destructor places the
    // waiting moves before the report goes out.
    std::optional<ErrorReport> failure;
    {
        Placements::Transaction transaction;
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

void setErrorReporter(ErrorReporter reporter)
{
    installedReporter() = std::move(reporter);
}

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
