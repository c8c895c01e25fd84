/*
 * Keeps intrusive linked lists at two levels: a chain of Placements, and in each the items that
 * wait. An item is linked only while the transaction count, shared by all of them, is above zero.
 * The chain is drained when that count returns to zero or a nested loop begins.
 */
#include "Placements.h"

namespace Vcl {

DeferredPlacement::~DeferredPlacement()
{
    Placements::cancel(this);
}

Placements::Transaction::~Transaction()
{
    if (--s_openTransactions == 0)
        placeAllPending();
}

Placements::NestedLoop::NestedLoop() : m_outerTransactions(s_openTransactions)
{
    // With two transactions open, 2 is saved and the count drops to 0; a handler inside the loop
    // takes it to 1 and back to 0, which places its moves at once, and the destructor restores 2.
    s_openTransactions = 0;
    placeAllPending();
}

Placements::NestedLoop::~NestedLoop()
{
    s_openTransactions = m_outerTransactions;
}

Placements::~Placements()
{
    while (takeFirstPending()) {
    }
    if (!m_listed)
        return;
    for (Placements** link = &s_firstWithPending; *link; link = &(*link)->m_nextWithPending) {
        if (*link == this) {
            *link = m_nextWithPending;
            break;
        }
    }
}

bool Placements::defer(DeferredPlacement* item)
{
    if (!transactionOpen())
        return false;
    if (item->m_waitingIn)
        return true;
    if (!m_listed) {
        m_nextWithPending = s_firstWithPending;
        s_firstWithPending = this;
        m_listed = true;
    }
    item->m_waitingIn = this;
    // Items join at the front, so of A and then B, B is placed first.
    item->m_nextPending = m_firstPending;
    m_firstPending = item;
    return true;
}

void Placements::cancel(DeferredPlacement* item)
{
    Placements* placements = item->m_waitingIn;
    if (!placements)
        return;
    // Walking the links rather than the items lets the first item be removed like any other.
    for (DeferredPlacement** link = &placements->m_firstPending; *link;
         link = &(*link)->m_nextPending) {
        if (*link == item) {
            *link = item->m_nextPending;
            break;
        }
    }
    item->m_nextPending = nullptr;
    item->m_waitingIn = nullptr;
    // A list left with nothing waiting stays in the chain, and places nothing.
}

void Placements::placeAllPending()
{
    while (Placements* placements = s_firstWithPending) {
        // Unchained before its items are placed, so that a list deferred into meanwhile can join
        // the chain again.
        s_firstWithPending = placements->m_nextWithPending;
        placements->m_nextWithPending = nullptr;
        placements->m_listed = false;
        placements->placePending();
    }
}

DeferredPlacement* Placements::takeFirstPending()
{
    DeferredPlacement* item = m_firstPending;
    if (item) {
        m_firstPending = item->m_nextPending;
        item->m_nextPending = nullptr;
        item->m_waitingIn = nullptr;
    }
    return item;
}

void Placements::placePending()
{
    while (DeferredPlacement* item = takeFirstPending())
        item->applyPlacement();
}

} // namespace Vcl
