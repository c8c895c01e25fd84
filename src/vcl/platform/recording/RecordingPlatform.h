#pragma once

// The platform for tests that run with no window system: text measured by RecordingFontMetrics,
// fixed system colours, and menu items and controls that keep what they are told.

#include "../Platform.h"
#include "RecordingProcess.h"

namespace Vcl {

class RecordingPlatform final : public Platform
{
public:
    std::unique_ptr<FontMetrics> fontMetrics(const FontValue& font) const override;
    // The classic desktop's colours: a grey button face, white windows, black text.
    Rgb systemColor(int index) const override;
    std::unique_ptr<MenuItemPeer> createMenuItem(MenuItemHost& host) const override;
    std::unique_ptr<ControlPeer> createPaintedControl(Painting painting) const override;
    std::unique_ptr<ButtonPeer> createButton(ButtonPressed pressed) const override;
    std::unique_ptr<ScrollBarPeer> createScrollBar(ScrollBarMoved moved) const override;
    std::unique_ptr<WindowPeer> createWindow(std::unique_ptr<FormWindowHost> host) const override;
    RecordingProcess& process() const override { return m_process; }

private:
    mutable RecordingProcess m_process;
};

} // namespace Vcl
