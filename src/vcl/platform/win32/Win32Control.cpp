#include "Win32Control.h"

#include "DeviceScale.h"

#include <algorithm>
#include <vector>

namespace Vcl {

Win32Control* Win32Control::of(HWND hwnd)
{
    return dynamic_cast<Win32Control*>(NativeWindow::of(hwnd));
}

Win32Control::Win32Control() : m_scale(Win32::systemScale()) {}

void Win32Control::rescaleTree(HWND root, double scale)
{
    const auto rescale = [](HWND window, LPARAM scale) {
        if (Win32Control* control = of(window)) {
            control->m_scale = *reinterpret_cast<const double*>(scale);
            control->rescaled();
        }
        return TRUE;
    };
    rescale(root, reinterpret_cast<LPARAM>(&scale));
    EnumChildWindows(root, rescale, reinterpret_cast<LPARAM>(&scale));
}

void Win32Control::rescaled()
{
    if (m_placed)
        placeAt(*m_placed);
}

void Win32Control::placeAt(const TRect& bounds)
{
    m_placed = bounds;
    const TRect device = Win32::toDevice(
        TRect{bounds.left, bounds.top, std::max(0, bounds.width), std::max(0, bounds.height)},
        m_scale);
    // Nothing of the old picture is copied: what was beneath it and what it shows now are
    // painted afresh, the old and the new rectangle and nothing else.
    SetWindowPos(hwnd(), nullptr, device.left, device.top, device.width, device.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
}

void Win32Control::show(bool shown)
{
    ShowWindow(hwnd(), shown ? SW_SHOWNA : SW_HIDE);
}

void Win32Control::enable(bool enabled)
{
    EnableWindow(hwnd(), enabled);
}

void Win32Control::moveInto(ControlPeer* parent)
{
    auto* control = dynamic_cast<Win32Control*>(parent);
    SetParent(hwnd(), control ? control->areaForChild() : parkingWindow());
    // Into a window on a monitor of another resolution, or out of all.
    const double scale = control ? control->scale() : Win32::systemScale();
    if (scale != m_scale)
        rescaleTree(hwnd(), scale);
}

void Win32Control::raiseAmongSiblings()
{
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Control::stackBelowSibling(ControlPeer& sibling)
{
    // The window system stacks a window after (beneath) the one named.
    if (auto* control = dynamic_cast<Win32Control*>(&sibling))
        SetWindowPos(hwnd(), control->hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Control::invalidateAll()
{
    // The children too: one that paints what lies beneath it shows this control's picture.
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32Control::makeFocusable(bool focusable)
{
    m_focusable = focusable;
    // The system's controls take the focus on a click only when they may.
    const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
    SetWindowLongPtrW(hwnd(), GWL_STYLE, focusable ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

bool Win32Control::takesFocus() const
{
    return m_focusable && IsWindowVisible(hwnd()) && IsWindowEnabled(hwnd());
}

void Win32Control::focus()
{
    SetFocus(hwnd());
}

bool Win32Control::focused() const
{
    return hwnd() && GetFocus() == hwnd();
}

void Win32Control::follow(ControlPeer& previous)
{
    m_previousInTabOrder = dynamic_cast<Win32Control*>(&previous);
}

namespace {

// The peers of parent's child windows in their tab order: a chain starts at a control that
// follows none of the others, and goes on through the one that follows it.
std::vector<Win32Control*> childrenInTabOrder(HWND parent)
{
    std::vector<Win32Control*> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Win32Control* control = Win32Control::of(child))
            children.push_back(control);
    auto placed = [](const std::vector<Win32Control*>& order, const Win32Control* control) {
        return std::find(order.begin(), order.end(), control) != order.end();
    };
    std::vector<Win32Control*> order;
    while (order.size() < children.size()) {
        Win32Control* start = nullptr;
        for (Win32Control* control : children) {
            if (placed(order, control))
                continue;
            const Win32Control* previous = control->previousInTabOrder();
            if (!previous || !placed(children, previous) || placed(order, previous)) {
                start = control;
                break;
            }
        }
        if (!start) // a chain that runs in a circle starts anywhere
            for (Win32Control* control : children)
                if (!placed(order, control)) {
                    start = control;
                    break;
                }
        for (Win32Control* link = start; link && !placed(order, link);) {
            order.push_back(link);
            Win32Control* next = nullptr;
            for (Win32Control* control : children)
                if (!placed(order, control) && control->previousInTabOrder() == link)
                    next = control;
            link = next;
        }
    }
    return order;
}

void appendTabOrder(HWND parent, std::vector<Win32Control*>& order)
{
    for (Win32Control* control : childrenInTabOrder(parent)) {
        order.push_back(control);
        appendTabOrder(control->clientArea(), order);
    }
}

std::vector<Win32Control*> tabOrder(HWND root)
{
    std::vector<Win32Control*> order;
    appendTabOrder(root, order);
    return order;
}

} // namespace

Win32Control* Win32Control::firstFocusable(HWND root)
{
    for (Win32Control* control : tabOrder(root))
        if (control->takesFocus())
            return control;
    return nullptr;
}

void Win32Control::moveFocus(HWND root, bool backwards)
{
    const std::vector<Win32Control*> order = tabOrder(root);
    if (order.empty())
        return;
    const auto count = std::ptrdiff_t(order.size());
    Win32Control* current = of(GetFocus());
    std::ptrdiff_t at = std::find(order.begin(), order.end(), current) - order.begin();
    if (at == count)
        at = backwards ? 0 : count - 1;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((at + (backwards ? -step : step)) % count + count) % count;
        if (order[std::size_t(index)]->takesFocus()) {
            order[std::size_t(index)]->focus();
            return;
        }
    }
}

} // namespace Vcl
