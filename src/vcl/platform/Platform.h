#pragma once

// The window system beneath the components, as they see it. Each implementation (the Qt one;
// a recording one for tests) defines defaultPlatform(); a program links exactly one.

#include "ButtonPeer.h"
#include "ControlPeer.h"
#include "ScrollBarPeer.h"
#include "vcl/FontValue.h"
#include "vcl/Rgb.h"

#include <memory>

namespace Vcl {

class FontMetrics;
class FormWindowHost;
class MenuItemHost;
class MenuItemPeer;
class Process;
class WindowPeer;

class Platform
{
public:
    virtual ~Platform() = default;

    // The measures of text in a font, as the canvas draws it.
    virtual std::unique_ptr<FontMetrics> fontMetrics(const FontValue& font) const = 0;
    // The desktop's colour for a system colour (the window's background, a button's face and
    // the like), by its index, now.
    virtual Rgb systemColor(int index) const = 0;
    // A menu item that reports to host, shown once it is put on a bar or in a menu.
    virtual std::unique_ptr<MenuItemPeer> createMenuItem(MenuItemHost& host) const = 0;
    // Controls, hidden and in no window until given a parent and shown: one that the control
    // paints itself (a panel, a label, a shape, an image), a push button, a scroll bar.
    virtual std::unique_ptr<ControlPeer> createPaintedControl(Painting painting) const = 0;
    virtual std::unique_ptr<ButtonPeer> createButton(ButtonPressed pressed) const = 0;
    virtual std::unique_ptr<ScrollBarPeer> createScrollBar(ScrollBarMoved moved) const = 0;
    // A form's top-level window, hidden, that reports to host.
    virtual std::unique_ptr<WindowPeer>
    createWindow(std::unique_ptr<FormWindowHost> host) const = 0;
    // The program's process: its event loop, modal loops, active window and stop box.
    virtual Process& process() const = 0;

    // The platform the components use: the installed one, else the default.
    static Platform& current();
    // Installs a platform (nullptr: back to the default) and returns the one before.
    static Platform* install(Platform* platform);
};

// The implementation's own platform, made on first use.
Platform& defaultPlatform();

} // namespace Vcl
