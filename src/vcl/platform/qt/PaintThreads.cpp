#include "PaintThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <memory>

namespace Vcl {

namespace {
// Painting a window of this program gains nothing from more threads than this, and each kept
// thread holds its descriptors for the life of the process.
constexpr int maxPaintThreads = 4;
// How long start-up waits for the threads; one the system does not give is simply not kept.
constexpr int startWaitMs = 10000;
} // namespace

void paintWithoutThreadsStartedLater()
{
    // Read by the Qt that keeps a pool of its own for painting; an older one knows no such
    // variable.
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

void startPaintThreadsForGood()
{
    // Where Qt has a pool of its own for painting, keeping the global one's threads would do
    // no harm, only no good either.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), maxPaintThreads));
    pool->setExpiryTimeout(-1);
    // The pool starts a thread for a task only while its threads are all busy: tasks that stay
    // busy until all have begun make it start every thread it may have.
    const int threads = pool->maxThreadCount() - pool->activeThreadCount();
    if (threads <= 0)
        return;
    struct Gate
    {
        QSemaphore begun;
        QSemaphore open;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < threads; ++i)
        pool->start([gate] {
            gate->begun.release();
            gate->open.acquire();
        });
    gate->begun.tryAcquire(threads, startWaitMs);
    gate->open.release(threads);
#endif
}

} // namespace Vcl
