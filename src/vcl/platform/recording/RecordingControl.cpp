/*
 * Keeps parent and child links in step on both sides, tracks one focused control for the whole
 * process, and plays paints, clicks and drags through stored callbacks. Stacking is the order of
 * the parent's child list, so raising or restacking erases the control and inserts it again.
 */
#include "RecordingControl.h"

#include "RecordingCanvas.h"

#include <algorithm>

namespace Vcl {

namespace {
RecordedControl* focusedControl = nullptr;
}

RecordedControl::~RecordedControl()
{
    // Unlinks both ways so that no relative keeps a pointer to this control; the children are not
    // deleted.
    recordParent(nullptr);
    for (RecordedControl* child : m_children)
        child->m_parent = nullptr;
    if (focusedControl == this)
        focusedControl = nullptr;
}

RecordedControl* RecordedControl::focused()
{
    return focusedControl;
}

void RecordedControl::paint(RecordingCanvas&) const {}

void RecordedControl::recordParent(RecordedControl* parent)
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(this);
}

void RecordedControl::recordRaise()
{
    if (!m_parent)
        return;
    std::erase(m_parent->m_children, this);
    m_parent->m_children.push_back(this);
}

void RecordedControl::recordStackBelow(RecordedControl* sibling)
{
    if (!m_parent || !sibling || sibling->m_parent != m_parent)
        return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // Looked up after the erase, which shifts positions: moving C below A turns A, B, C into C, A,
    // B.
    siblings.insert(std::find(siblings.begin(), siblings.end(), sibling), this);
}

void RecordedControl::recordTakeFocus()
{
    // A refused request leaves the focus where it was.
    if (m_focusable && m_enabled)
        focusedControl = this;
}

void RecordingPaintedControl::paint(RecordingCanvas& canvas) const
{
    if (m_painting)
        m_painting(canvas);
}

void RecordingButton::press()
{
    if (enabled() && shown() && m_pressed)
        m_pressed();
}

void RecordingScrollBar::moveTo(int position)
{
    if (enabled() && m_moved)
        m_moved(position);
}

} // namespace Vcl
