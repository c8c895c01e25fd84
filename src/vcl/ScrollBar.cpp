/*
 * Keeps a scroll bar's range, position and steps, and mirrors them to the platform's peer. Changes
 * to the position, minimum or maximum all pass through SetParams, which checks, clamps, stores,
 * updates the peer and then raises OnChange. Moves reported by the peer enter by the same path,
 * through the callback given to it at construction.
 */
#include "ScrollBar.h"

#include "ClassInfo.h"
#include "Exceptions.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/Platform.h"
#include "platform/ScrollBarPeer.h"

#include <algorithm>

REGISTER_COMPONENT_CLASS(TScrollBar)

namespace Vcl {

// PageSize is stored in the descriptions as 0, which asks for the standard thumb, as the
// window system draws it.
VCL_CLASS_INFO(TScrollBar, TWinControl, ignoredSetting("PageSize"),
               property("Kind", &TScrollBar::Kind, &TScrollBar::setKind),
               property("Min", &TScrollBar::Min, &TScrollBar::setMin),
               property("Max", &TScrollBar::Max, &TScrollBar::setMax),
               property("Position", &TScrollBar::Position, &TScrollBar::setPosition),
               property("SmallChange", &TScrollBar::SmallChange, &TScrollBar::setSmallChange),
               property("LargeChange", &TScrollBar::LargeChange, &TScrollBar::setLargeChange),
               property("OnChange", &TScrollBar::OnChange, &TScrollBar::setOnChange))

namespace {

constexpr int maxChange = 32767;

} // namespace

// The callback must not run before the base constructor returns, as the members it reads are
// initialised only after that.
TScrollBar::TScrollBar(TComponent* AOwner)
    : TWinControl(AOwner, Platform::current().createScrollBar(
                              [this](int position) { setPosition(position); }))
{
    SetBounds(0, 0, 121, 17);
    updateFocusPolicy();
    syncPeer();
}

ScrollBarPeer& TScrollBar::scrollBarPeer() const
{
    return static_cast<ScrollBarPeer&>(peer());
}

void TScrollBar::SetParams(int position, int min, int max)
{
    // Checked before anything is stored, so a refused call changes nothing; std::clamp also
    // requires min not to exceed max.
    if (min > max)
        throw EInvalidOperation("Scroll bar property out of range");
    // With position 80 in 0..100, a new maximum of 50 moves the position to 50 and raises
    // OnChange; a maximum of 90 leaves it at 80 and raises nothing.
    const int clamped = std::clamp(position, min, max);
    const bool changed = clamped != m_position;
    m_min = min;
    m_max = max;
    m_position = clamped;
    syncPeer();
    // Comes last, so the handler sees the new values already stored and passed to the peer.
    if (changed)
        dispatchEvent(m_onChange, this);
}

void TScrollBar::setKind(TScrollBarKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    scrollBarPeer().setOrientation(kind == sbHorizontal ? Orientation::Horizontal
                                                        : Orientation::Vertical);
    // Turning the bar swaps its sides, 121 by 17 becoming 17 by 121; while loading, the bounds are
    // left alone.
    if (!Loading())
        SetBounds(Left(), Top(), Height(), Width());
}

void TScrollBar::setSmallChange(int change)
{
    m_smallChange = std::clamp(change, 1, maxChange);
    syncPeer();
}

void TScrollBar::setLargeChange(int change)
{
    m_largeChange = std::clamp(change, 1, maxChange);
    syncPeer();
}

void TScrollBar::syncPeer()
{
    scrollBarPeer().setRange({m_min, m_max, m_position, m_smallChange, m_largeChange});
}

} // namespace Vcl
