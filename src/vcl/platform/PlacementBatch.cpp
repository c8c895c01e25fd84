#include "PlacementBatch.h"

namespace Vcl {

namespace {
int openBatches = 0;
DeferredPlacement* firstPending = nullptr;
} // namespace

DeferredPlacement::~DeferredPlacement()
{
    PlacementBatch::cancel(this);
}

PlacementBatch::PlacementBatch()
{
    ++openBatches;
}

PlacementBatch::~PlacementBatch()
{
    // Every batch that ends places what is pending, so that a batch left open around a nested
    // event loop (a message box in a handler) does not hold back the moves made inside it.
    --openBatches;
    placePending();
}

bool PlacementBatch::defer(DeferredPlacement* item)
{
    if (openBatches == 0)
        return false;
    if (!item->m_pending) {
        item->m_pending = true;
        item->m_nextPending = firstPending;
        firstPending = item;
    }
    return true;
}

void PlacementBatch::cancel(DeferredPlacement* item)
{
    if (!item->m_pending)
        return;
    for (DeferredPlacement** link = &firstPending; *link; link = &(*link)->m_nextPending) {
        if (*link == item) {
            *link = item->m_nextPending;
            break;
        }
    }
    item->m_nextPending = nullptr;
    item->m_pending = false;
}

void PlacementBatch::placePending()
{
    while (DeferredPlacement* item = firstPending) {
        firstPending = item->m_nextPending;
        item->m_nextPending = nullptr;
        item->m_pending = false;
        item->applyPlacement();
    }
}

} // namespace Vcl
