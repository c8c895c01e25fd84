/*
 * Creates the recording counterparts of menu items, controls and windows, and supplies the default
 * platform and timer service. Each create call hands the caller a new object, while the two
 * defaults are local statics, built on first use, whose state lasts from one test to the next
 * within a process.
 */
#include "RecordingPlatform.h"

#include "ManualTimerService.h"
#include "RecordingControl.h"
#include "RecordingFontMetrics.h"
#include "RecordingMenuItem.h"
#include "RecordingWindow.h"

namespace Vcl {

// Height -13 gives 13 pixels, 16 gives 12, and 15 gives 11 because the division truncates. Height
// 0 gives 0, and advance() then still returns 1.
RecordingFontMetrics::RecordingFontMetrics(const FontValue& font)
    : m_pixelHeight(font.height < 0 ? -font.height : font.height * 3 / 4)
{
}

std::unique_ptr<FontMetrics> RecordingPlatform::fontMetrics(const FontValue& font) const
{
    return std::make_unique<RecordingFontMetrics>(font);
}

Rgb RecordingPlatform::systemColor(int index) const
{
    switch (index) {
    case 2: // active caption
        return {0, 0, 128};
    case 5: // window background
        return {255, 255, 255};
    case 15: // button face
        return {192, 192, 192};
    case 16: // button shadow
        return {128, 128, 128};
    case 20: // button highlight
        return {255, 255, 255};
    case 27: // the light end of an active caption's gradient
        return {166, 202, 240};
    // An index not listed above also ends up black.
    default: // window text, button text and the rest
        return {0, 0, 0};
    }
}

std::unique_ptr<MenuItemPeer> RecordingPlatform::createMenuItem(MenuItemHost& host) const
{
    // The item keeps a reference to host, which must outlive it.
    return std::make_unique<RecordingMenuItem>(host);
}

std::unique_ptr<ControlPeer> RecordingPlatform::createPaintedControl(Painting painting) const
{
    return std::make_unique<RecordingPaintedControl>(std::move(painting));
}

std::unique_ptr<ButtonPeer> RecordingPlatform::createButton(ButtonPressed pressed) const
{
    return std::make_unique<RecordingButton>(std::move(pressed));
}

std::unique_ptr<ScrollBarPeer> RecordingPlatform::createScrollBar(ScrollBarMoved moved) const
{
    return std::make_unique<RecordingScrollBar>(std::move(moved));
}

Platform& defaultPlatform()
{
    static RecordingPlatform platform;
    return platform;
}

std::unique_ptr<WindowPeer>
RecordingPlatform::createWindow(std::unique_ptr<FormWindowHost> host) const
{
    // Unlike a menu item, the window owns its host.
    return std::make_unique<RecordingWindow>(std::move(host));
}

TimerService& defaultTimerService()
{
    // Its clock stands still unless a test moves it.
    static ManualTimerService service;
    return service;
}

} // namespace Vcl
