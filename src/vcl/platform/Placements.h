#pragma once

// Where the controls that an event handler moves go to their last places once, when it ends.
//
// Every event handler runs in a transaction (EventDispatch). While one is open, a lightweight
// control that moves takes its new bounds at once, and its peer waits in its window's
// placements; when the outermost transaction ends, each peer that waits goes to its last place
// once. A ball moved across and then down in one handler repaints its old and its new rectangle
// and nothing in between. The same on every platform: the bookkeeping asks nothing of the
// window system.

namespace Vcl {

class Placements;

// An item whose peer may wait for the transaction to end before it is put in place.
class DeferredPlacement
{
public:
    // Puts the peer where the item's bounds say.
    virtual void applyPlacement() = 0;

protected:
    DeferredPlacement() = default;
    ~DeferredPlacement();
    DeferredPlacement(const DeferredPlacement&) = delete;
    DeferredPlacement& operator=(const DeferredPlacement&) = delete;

private:
    friend class Placements;

    // The placements in whose list the item waits; none while it does not.
    Placements* m_waitingIn = nullptr;
    DeferredPlacement* m_nextPending = nullptr;
};

// The items of one window that wait for the transaction to end.
class Placements
{
public:
    Placements() = default;
    // The items that wait here are let go unplaced: their window goes away.
    ~Placements();
    Placements(const Placements&) = delete;
    Placements& operator=(const Placements&) = delete;

    // Open while an event handler, or the layout that follows a change of the window, runs.
    // Transactions nest; when the outermost ends, every window places what waits in it.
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
    // While a transaction is open, puts the item in this list (once, however often it moves)
    // and returns true; otherwise returns false and the caller places it now.
    bool defer(DeferredPlacement* item);
    // Takes an item that goes away out of the list it waits in, if any.
    static void cancel(DeferredPlacement* item);

private:
    static void placeAllPending();
    DeferredPlacement* takeFirstPending();
    void placePending();

    static inline int s_openTransactions = 0;
    // The lists with items waiting, linked through m_nextWithPending.
    static inline Placements* s_firstWithPending = nullptr;

    DeferredPlacement* m_firstPending = nullptr;
    // In the chain of lists with items waiting.
    bool m_listed = false;
    Placements* m_nextWithPending = nullptr;
};

} // namespace Vcl
