#pragma once

// Controls on the recording platform: each keeps what it is told (its place, whether it is
// shown, its parent and its place among the siblings, the focus) and paints onto a
// RecordingCanvas when a test asks; a button is pressed and a scroll bar moved by a call, as
// the user would.

#include "../ButtonPeer.h"
#include "../ScrollBarPeer.h"

#include <vector>

namespace Vcl {

class RecordingCanvas;

// What every recording control keeps, apart from its interface.
class RecordedControl
{
public:
    virtual ~RecordedControl();

    TRect bounds() const { return m_bounds; }
    bool shown() const { return m_shown; }
    bool enabled() const { return m_enabled; }
    bool opaque() const { return m_opaque; }
    bool focusable() const { return m_focusable; }
    RecordedControl* parent() const { return m_parent; }
    // The children from the bottom of the stack to the top.
    const std::vector<RecordedControl*>& children() const { return m_children; }
    RecordedControl* previousInTabOrder() const { return m_previousInTabOrder; }
    // The component whose class tells screen readers what the control is.
    const TObject* describedBy() const { return m_describedBy; }
    int invalidations() const { return m_invalidations; }
    // The control that has the keyboard focus, if any.
    static RecordedControl* focused();

    // Paints the control as a repaint of it would; nothing for a control drawn by the platform.
    virtual void paint(RecordingCanvas& canvas) const;

protected:
    void recordBounds(const TRect& bounds) { m_bounds = bounds; }
    void recordShown(bool shown) { m_shown = shown; }
    void recordEnabled(bool enabled) { m_enabled = enabled; }
    void recordParent(RecordedControl* parent);
    void recordRaise();
    void recordStackBelow(RecordedControl* sibling);
    void recordInvalidate() { ++m_invalidations; }
    void recordOpaque(bool opaque) { m_opaque = opaque; }
    void recordFocusable(bool focusable) { m_focusable = focusable; }
    void recordTakeFocus();
    void recordFollows(RecordedControl* previous) { m_previousInTabOrder = previous; }
    void recordDescribedBy(const TObject* control) { m_describedBy = control; }

private:
    TRect m_bounds;
    bool m_shown = false;
    bool m_enabled = true;
    bool m_opaque = false;
    bool m_focusable = false;
    RecordedControl* m_parent = nullptr;
    std::vector<RecordedControl*> m_children;
    RecordedControl* m_previousInTabOrder = nullptr;
    const TObject* m_describedBy = nullptr;
    int m_invalidations = 0;
};

// The interface of Peer on the recorded state.
template <typename Peer> class RecordingControlPeer : public Peer, public RecordedControl
{
public:
    void setBounds(const TRect& bounds) override { recordBounds(bounds); }
    void setShown(bool shown) override { recordShown(shown); }
    void setEnabled(bool enabled) override { recordEnabled(enabled); }
    void setParent(ControlPeer* parent) override
    {
        recordParent(dynamic_cast<RecordedControl*>(parent));
    }
    void raise() override { recordRaise(); }
    void stackBelow(ControlPeer& sibling) override
    {
        recordStackBelow(dynamic_cast<RecordedControl*>(&sibling));
    }
    void invalidate() override { recordInvalidate(); }
    void setOpaque(bool opaque) override { recordOpaque(opaque); }
    void setFocusable(bool focusable) override { recordFocusable(focusable); }
    void takeFocus() override { recordTakeFocus(); }
    bool hasFocus() const override { return focused() == this; }
    void followInTabOrder(ControlPeer& previous) override
    {
        recordFollows(dynamic_cast<RecordedControl*>(&previous));
    }
    void setDescribedBy(const TObject& control) override { recordDescribedBy(&control); }
};

class RecordingPaintedControl final : public RecordingControlPeer<ControlPeer>
{
public:
    explicit RecordingPaintedControl(Painting painting) : m_painting(std::move(painting)) {}
    void paint(RecordingCanvas& canvas) const override;

private:
    Painting m_painting;
};

class RecordingButton final : public RecordingControlPeer<ButtonPeer>
{
public:
    explicit RecordingButton(ButtonPressed pressed) : m_pressed(std::move(pressed)) {}

    void setCaption(const String& caption) override { m_caption = caption; }
    void setFont(const FontValue& font) override { m_font = font; }
    void setDefaultLook(bool isDefault) override { m_defaultLook = isDefault; }

    const String& caption() const { return m_caption; }
    const FontValue& font() const { return m_font; }
    bool defaultLook() const { return m_defaultLook; }
    // What a click does: nothing while the button is disabled or hidden.
    void press();

private:
    ButtonPressed m_pressed;
    String m_caption;
    FontValue m_font;
    bool m_defaultLook = false;
};

class RecordingScrollBar final : public RecordingControlPeer<ScrollBarPeer>
{
public:
    explicit RecordingScrollBar(ScrollBarMoved moved) : m_moved(std::move(moved)) {}

    void setOrientation(Orientation orientation) override { m_orientation = orientation; }
    void setRange(const ScrollRange& range) override { m_range = range; }

    Orientation orientation() const { return m_orientation; }
    const ScrollRange& range() const { return m_range; }
    // What the user's drag to a position does: the bar reports it, the control decides.
    void moveTo(int position);

private:
    ScrollBarMoved m_moved;
    Orientation m_orientation = Orientation::Horizontal;
    ScrollRange m_range;
};

} // namespace Vcl
