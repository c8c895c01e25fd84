#include "EventDispatch.h"

#include "vcl/Application.h"
#include "vcl/Exceptions.h"

#include <QTimer>

namespace Vcl {

static void reportCurrentException(bool deferred)
{
    const ErrorReport report = describeCurrentException();
    if (!Application) {
        qWarning("Unhandled %s: %s", qUtf8Printable(report.kind), qUtf8Printable(report.message));
        return;
    }
    if (deferred)
        QTimer::singleShot(0, Application, [report] { Application->ShowException(report); });
    else
        Application->ShowException(report);
}

void dispatchEvent(const TNotifyEvent& event, TObject* sender)
{
    if (!event.assigned())
        return;
    try {
        event.invoke(sender);
    } catch (...) {
        reportCurrentException(false);
    }
}

void dispatchGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        reportCurrentException(false);
    }
}

void dispatchPainting(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        reportCurrentException(true);
    }
}

} // namespace Vcl
