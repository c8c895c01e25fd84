#pragma once

// Gathers the moves made while a batch lives (a tick of a timer, say): each moved item goes
// to its last place once, when a batch ends. A ball moved across and then down within one
// batch repaints its old and its new rectangle and nothing in between. What is moved keeps
// its new bounds at once; only putting its widget there waits.

namespace Vcl {

// An item whose widget may wait for the batch to end before it is put in place.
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
    friend class PlacementBatch;

    // In the list of items that wait for a batch to end.
    bool m_pending = false;
    DeferredPlacement* m_nextPending = nullptr;
};

class PlacementBatch
{
public:
    PlacementBatch();
    ~PlacementBatch();
    PlacementBatch(const PlacementBatch&) = delete;
    PlacementBatch& operator=(const PlacementBatch&) = delete;

    // While a batch is open, puts the item in the list placed when a batch ends (once, however
    // often it moves) and returns true; otherwise returns false and the caller places it now.
    static bool defer(DeferredPlacement* item);
    // Takes an item that goes away out of the list, if it is in it.
    static void cancel(DeferredPlacement* item);

private:
    static void placePending();
};

} // namespace Vcl
