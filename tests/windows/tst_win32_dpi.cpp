// A window on a monitor of another resolution, as the window system tells it when the window
// moves there (WM_DPICHANGED, with the place it suggests): everything in it must stand and draw
// at the new scale, the controls inside other controls too, while the components' own measures
// (logical pixels) stay as they were. Here the message is sent as the window system would send
// it, on a desktop of one resolution.

#include <doctest/doctest.h>

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Panel.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Vcl;

namespace {

struct Child
{
    HWND window;
    RECT rect; // in the client area of the window's parent
};

// The system's buttons in `top`, the widest first.
std::vector<Child> buttonsIn(HWND top)
{
    std::vector<Child> found;
    EnumChildWindows(
        top,
        [](HWND window, LPARAM list) {
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (lstrcmpiW(className, L"Button") == 0) {
                RECT rect{};
                GetWindowRect(window, &rect);
                MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
                reinterpret_cast<std::vector<Child>*>(list)->push_back({window, rect});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    std::sort(found.begin(), found.end(), [](const Child& a, const Child& b) {
        return a.rect.right - a.rect.left > b.rect.right - b.rect.left;
    });
    return found;
}

LONG fontHeight(HWND window)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !GetObjectW(font, sizeof description, &description))
        return 0;
    return description.lfHeight;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

namespace doctest {
template <> struct StringMaker<RECT>
{
    static String convert(const RECT& rect)
    {
        return toString(int(rect.left)) + "," + toString(int(rect.top)) + " to " +
               toString(int(rect.right)) + "," + toString(int(rect.bottom));
    }
};
} // namespace doctest

namespace {

RECT scaled(const RECT& rect, double scale)
{
    const auto at = [scale](LONG value) { return LONG(value * scale + 0.5); };
    return {at(rect.left), at(rect.top), at(rect.right), at(rect.bottom)};
}

void tellResolution(HWND window, int dotsPerInch, const RECT& suggested)
{
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
}

} // namespace

TEST_CASE("a window told of a monitor of another resolution scales what is in it, and back")
{
    TForm form(nullptr);
    form.setCaption("Scaled");
    form.SetBounds(40, 30, 320, 240);
    auto* button = new TButton(&form);
    button->setParent(&form);
    button->SetBounds(10, 20, 100, 30);
    auto* panel = new TPanel(&form);
    panel->setParent(&form);
    panel->SetBounds(150, 20, 120, 100);
    auto* inner = new TButton(&form);
    inner->setParent(panel);
    inner->SetBounds(5, 6, 40, 20);
    form.Show();

    HWND window = FindWindowW(nullptr, L"Scaled");
    REQUIRE(window != nullptr);
    const std::vector<Child> before = buttonsIn(window);
    REQUIRE(before.size() == 2);
    // At 96 dots to the inch, device pixels are logical ones.
    CHECK(before[0].rect == RECT{10, 20, 110, 50});
    CHECK(before[1].rect == RECT{5, 6, 45, 26});
    const LONG height = fontHeight(before[0].window);
    REQUIRE(height != 0);
    const int clientWidth = form.ClientWidth();
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);

    // On a monitor of 144 dots to the inch: 1.5 device pixels to a logical one. The window
    // system suggests a place for the client area at the new scale inside the frame it draws
    // there (Wine's is as it was).
    const LONG frameWidth = outer.right - outer.left - client.right;
    const LONG frameHeight = outer.bottom - outer.top - client.bottom;
    const RECT larger{100, 80, 100 + client.right * 3 / 2 + frameWidth,
                      80 + client.bottom * 3 / 2 + frameHeight};
    tellResolution(window, 144, larger);
    RECT now{};
    GetWindowRect(window, &now);
    CHECK(now == larger);
    const std::vector<Child> after = buttonsIn(window);
    REQUIRE(after.size() == 2);
    for (std::size_t i = 0; i < after.size(); ++i) {
        CAPTURE(i);
        CHECK(after[i].rect == scaled(before[i].rect, 1.5));
        CHECK(fontHeight(after[i].window) == std::lround(height * 1.5));
    }
    // The components measure as before, give or take a pixel of rounding.
    CHECK(form.ClientWidth() >= clientWidth - 1);
    CHECK(form.ClientWidth() <= clientWidth + 1);

    // And back on a monitor of 96.
    tellResolution(window, 96, outer);
    const std::vector<Child> back = buttonsIn(window);
    REQUIRE(back.size() == 2);
    for (std::size_t i = 0; i < back.size(); ++i) {
        CAPTURE(i);
        CHECK(back[i].rect == before[i].rect);
        CHECK(fontHeight(back[i].window) == height);
    }
    form.Hide();
}
