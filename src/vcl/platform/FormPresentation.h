#pragma once

// How a form's window brings what its handlers change to the screen: one per window, owned by
// it (FormWindow).
//
// Moves. Every event handler runs in a transaction (EventDispatch). While one is open, a
// lightweight control that moves takes its new bounds at once, and its widget waits in its
// form's presentation; when the outermost transaction ends, each widget that waits goes to its
// last place once. A ball moved across and then down in one handler repaints its old and its
// new rectangle and nothing in between.
//
// Paints. A window paints at most once per refresh of its screen: moves and colour changes
// made more often than the screen shows them (a ball ticking every millisecond) gather into the
// next refresh's paint. A paint also waits until the X server shows that it is answering
// (ServerProbe), so that a busy server never holds up the thread: the ticks go on, and the next
// paint shows the latest place once the server is back.

#include "ServerProbe.h"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

namespace Vcl {

class FormPresentation;

// An item whose widget may wait for the transaction to end before it is put in place.
class DeferredPlacement
{
public:
    // Puts the widget where the item's bounds say.
    virtual void applyPlacement() = 0;

protected:
    DeferredPlacement() = default;
    ~DeferredPlacement();
    DeferredPlacement(const DeferredPlacement&) = delete;
    DeferredPlacement& operator=(const DeferredPlacement&) = delete;

private:
    friend class FormPresentation;

    // The presentation in whose list the item waits; none while it does not.
    FormPresentation* m_waitingIn = nullptr;
    DeferredPlacement* m_nextPending = nullptr;
};

class FormPresentation
{
public:
    explicit FormPresentation(QWidget* window);
    ~FormPresentation();
    FormPresentation(const FormPresentation&) = delete;
    FormPresentation& operator=(const FormPresentation&) = delete;

    // Open while an event handler, or the layout that follows a change of the window, runs.
    // Transactions nest; when the outermost ends, every presentation places what waits in it.
    class Transaction
    {
    public:
        Transaction() { ++s_openTransactions; }
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // Lives around an event loop run inside a handler (a modal window, a message box). What
    // waits is placed when it begins; inside it, moves are placed at once, as outside any
    // handler, unless a handler that runs in it opens a transaction of its own.
    class NestedLoop
    {
    public:
        NestedLoop();
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

    private:
        int m_outerTransactions;
    };

    static bool transactionOpen() { return s_openTransactions > 0; }
    // While a transaction is open, puts the item in this presentation's list (once, however
    // often it moves) and returns true; otherwise returns false and the caller places it now.
    bool defer(DeferredPlacement* item);
    // Takes an item that goes away out of the list it waits in, if any.
    static void cancel(DeferredPlacement* item);

    // Whether the window may paint now. If not, the paint is asked for again at the next
    // refresh.
    bool admitPaint();
    // Whether a paint waits for the next refresh.
    bool refreshPending() const { return m_nextRefresh.isActive(); }
    // When the refresh of the latest paint began, in ms on the monotonic clock; 0 before any.
    qint64 refreshStartMs() const
    {
        return m_lastPaint.isValid() ? m_lastPaint.msecsSinceReference() : 0;
    }

private:
    static void placeAllPending();
    DeferredPlacement* takeFirstPending();
    void placePending();
    int refreshIntervalMs() const;

    static inline int s_openTransactions = 0;
    // The presentations with items waiting, linked through m_nextWithPending.
    static inline FormPresentation* s_firstWithPending = nullptr;

    QWidget* m_window;
    DeferredPlacement* m_firstPending = nullptr;
    // In the list of presentations with items waiting.
    bool m_listed = false;
    FormPresentation* m_nextWithPending = nullptr;
    QElapsedTimer m_lastPaint;
    QTimer m_nextRefresh;
    ServerProbe m_server;
};

} // namespace Vcl
