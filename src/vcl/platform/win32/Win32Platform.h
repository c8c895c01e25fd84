#pragma once

// The platform on Win32: the window system's own windows, controls, menus and message box,
// painted with GDI.

#include "vcl/platform/Platform.h"

namespace Vcl {

class Win32Platform final : public Platform
{
public:
    std::unique_ptr<FontMetrics> fontMetrics(const FontValue& font) const override;
    Rgb systemColor(int index) const override;
    std::unique_ptr<MenuItemPeer> createMenuItem(MenuItemHost& host) const override;
    std::unique_ptr<ControlPeer> createPaintedControl(Painting painting) const override;
    std::unique_ptr<ButtonPeer> createButton(ButtonPressed pressed) const override;
    std::unique_ptr<ScrollBarPeer> createScrollBar(ScrollBarMoved moved) const override;
    std::unique_ptr<WindowPeer> createWindow(std::unique_ptr<FormWindowHost> host) const override;
    Process& process() const override;
};

} // namespace Vcl
