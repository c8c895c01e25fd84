/*
 * Passes changes of size, colour and font on to the child controls, and tells the peer when the
 * control may take focus. A resize goes through setClientSize(), which has the children apply
 * their anchors, while rebaseClientSize() has them record new origins instead. Tab orders are only
 * stored when set; Loaded() turns them into a sequence of peers.
 */
#include "WinControl.h"

#include "ClassInfo.h"
#include "platform/ControlPeer.h"

#include <algorithm>
#include <climits>

namespace Vcl {

VCL_CLASS_INFO(TWinControl, TControl,
               property("TabOrder", &TWinControl::TabOrder, &TWinControl::setTabOrder),
               property("TabStop", &TWinControl::TabStop, &TWinControl::setTabStop))

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<ControlPeer> peer)
    : TControl(AOwner, std::move(peer))
{
    // During construction CanFocus() resolves to this class's version, which returns false, so the
    // peer starts out unfocusable. Loaded() repeats the call, when an override in a derived class
    // counts.
    updateFocusPolicy();
}

TWinControl::~TWinControl()
{
    // The children outlive this part of the object for a moment: cut them loose.
    for (TControl* control : m_controls)
        control->m_parent = nullptr;
    m_controls.clear();
}

void TWinControl::insertControl(TControl* control)
{
    m_controls.push_back(control);
}

void TWinControl::removeControl(TControl* control)
{
    std::erase(m_controls, control);
}

bool TWinControl::setClientSize(TSize size)
{
    // The flag lets the first size through even if it equals the initial m_clientSize.
    if (m_clientSizeKnown && size == m_clientSize)
        return false;
    m_clientSize = size;
    m_clientSizeKnown = true;
    for (TControl* control : m_controls)
        control->applyAnchors(size);
    return true;
}

void TWinControl::rebaseClientSize(TSize size)
{
    m_clientSize = size;
    m_clientSizeKnown = true;
    for (TControl* control : m_controls)
        control->recordAnchorOrigin();
}

void TWinControl::Resized()
{
    setClientSize({Width(), Height()});
}

void TWinControl::ColorChanged()
{
    Invalidate();
    for (TControl* control : m_controls)
        control->takeParentColor();
}

void TWinControl::FontChanged()
{
    Invalidate();
    for (TControl* control : m_controls)
        control->takeParentFont();
}

void TWinControl::setTabOrder(int order)
{
    m_tabOrder = order;
}

void TWinControl::setTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    updateFocusPolicy();
}

void TWinControl::updateFocusPolicy()
{
    peer().setFocusable(m_tabStop && CanFocus());
}

bool TWinControl::CanFocus() const
{
    return false;
}

void TWinControl::SetFocus()
{
    peer().takeFocus();
}

bool TWinControl::Focused() const
{
    return peer().hasFocus();
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    updateFocusPolicy();
    applyTabOrder();
}

void TWinControl::applyTabOrder()
{
    std::vector<TWinControl*> order;
    for (TControl* control : m_controls)
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            order.push_back(windowed);
    // Unset orders keep creation order, after the set ones.
    std::stable_sort(order.begin(), order.end(), [](TWinControl* a, TWinControl* b) {
        // Negative means unset and sorts as INT_MAX: orders 2, -1, 0 become 0, 2, -1. Equal orders
        // stay in the sequence of m_controls.
        const auto key = [](TWinControl* c) { return c->m_tabOrder < 0 ? INT_MAX : c->m_tabOrder; };
        return key(a) < key(b);
    });
    // Links each peer to the one before it; with fewer than two there is nothing to link.
    for (std::size_t i = 1; i < order.size(); ++i)
        order[i]->peer().followInTabOrder(order[i - 1]->peer());
}

} // namespace Vcl
