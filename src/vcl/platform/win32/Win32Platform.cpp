/*
 * Makes a new Win32 peer for each request and hands its ownership to the caller, keeping no state
 * of its own. Only the process and the platform itself are shared, each a static made at its first
 * use.
 */
#include "Win32Platform.h"

#include "Win32Button.h"
#include "Win32Fonts.h"
#include "Win32Menus.h"
#include "Win32PaintedControl.h"
#include "Win32Process.h"
#include "Win32ScrollBar.h"
#include "Win32WindowPeer.h"

namespace Vcl {

std::unique_ptr<FontMetrics> Win32Platform::fontMetrics(const FontValue& font) const
{
    return std::make_unique<Win32FontMetrics>(font);
}

Rgb Win32Platform::systemColor(int index) const
{
    // The components number the system colours as the window system does.
    return rgbOf(GetSysColor(index));
}

std::unique_ptr<MenuItemPeer> Win32Platform::createMenuItem(MenuItemHost& host) const
{
    return std::make_unique<Win32MenuItem>(host);
}

// This constructor makes no window; the control gets one later if it needs it.
std::unique_ptr<ControlPeer> Win32Platform::createPaintedControl(Painting painting) const
{
    return std::make_unique<Win32PaintedControl>(std::move(painting));
}

std::unique_ptr<ButtonPeer> Win32Platform::createButton(ButtonPressed pressed) const
{
    return std::make_unique<Win32Button>(std::move(pressed));
}

// The bar's window exists at once, horizontal; turning it later recreates that window.
std::unique_ptr<ScrollBarPeer> Win32Platform::createScrollBar(ScrollBarMoved moved) const
{
    return std::make_unique<Win32ScrollBar>(std::move(moved));
}

std::unique_ptr<WindowPeer> Win32Platform::createWindow(std::unique_ptr<FormWindowHost> host) const
{
    return std::make_unique<Win32WindowPeer>(std::move(host));
}

Process& Win32Platform::process() const
{
    // The first call makes the hidden message window, and posted work runs on the thread that made
    // it, so that call belongs on the thread running the message loop.
    static Win32Process process;
    return process;
}

Platform& defaultPlatform()
{
    static Win32Platform platform;
    return platform;
}

} // namespace Vcl
