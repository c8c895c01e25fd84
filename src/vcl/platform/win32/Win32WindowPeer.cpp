#include "Win32WindowPeer.h"

#include "DeviceScale.h"
#include "Win32Button.h"
#include "vcl/platform/EventDispatch.h"

#include <algorithm>
#include <cwctype>

namespace Vcl {

namespace {

// A click on a scroll arrow of the window moves its controls by this much.
constexpr int scrollLineStep = 8;
constexpr UINT restoreMessage = WM_APP + 10;
constexpr UINT maximiseMessage = WM_APP + 11;

// The styles that the window's frame takes from the form; the others are the window's state.
constexpr DWORD frameStyles =
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD frameExStyles = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

struct Frame
{
    DWORD style;
    DWORD exStyle;
};

Frame frameFor(TFormBorderStyle style, TBorderIcons icons)
{
    const bool systemMenu = icons.testFlag(biSystemMenu);
    const DWORD menu = systemMenu ? WS_SYSMENU : 0;
    DWORD boxes = 0;
    if (systemMenu && icons.testFlag(biMinimize))
        boxes |= WS_MINIMIZEBOX;
    if (systemMenu && icons.testFlag(biMaximize))
        boxes |= WS_MAXIMIZEBOX;
    switch (style) {
    case bsNone:
        return {WS_POPUP, 0};
    case bsSingle:
        return {WS_CAPTION | menu | boxes, WS_EX_WINDOWEDGE};
    case bsDialog:
        return {WS_CAPTION | menu, WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE};
    case bsToolWindow:
        return {WS_CAPTION | menu, WS_EX_TOOLWINDOW};
    case bsSizeToolWin:
        return {WS_CAPTION | WS_THICKFRAME | menu, WS_EX_TOOLWINDOW};
    case bsSizeable:
        break;
    }
    return {WS_CAPTION | WS_THICKFRAME | menu | boxes, WS_EX_WINDOWEDGE};
}

TShiftState heldKeys()
{
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= ssShift;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= ssCtrl;
    return shift;
}

} // namespace

Win32WindowPeer::Win32WindowPeer(std::unique_ptr<FormWindowHost> host) : m_host(std::move(host))
{
    create(frameClass(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_WINDOWEDGE, nullptr);
    // The window system's place for a new window, for a form that leaves it the choice.
    RECT made{};
    GetWindowRect(hwnd(), &made);
    m_defaultPosition = {made.left, made.top};
    m_client = std::make_unique<Win32PaintedControl>(
        [host = m_host.get()](Canvas& canvas) { host->paintClient(canvas); }, hwnd());
    m_client->setOpaque(true);
    m_client->setShown(true);
    m_menuBar = std::make_unique<Win32MenuBar>(hwnd());
    rescaleTree(hwnd(), Win32::scaleOf(hwnd()));
}

Win32WindowPeer::~Win32WindowPeer()
{
    enableTheOthers();
    m_menuBar.reset();
    m_client.reset();
}

// Frame and caption
void Win32WindowPeer::setCaption(const String& caption)
{
    SetWindowTextW(hwnd(), wide(caption));
}

void Win32WindowPeer::setFrameStyle(TFormBorderStyle style, TBorderIcons icons)
{
    const Frame frame = frameFor(style, icons);
    const auto current = DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE));
    const auto currentEx = DWORD(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE));
    SetWindowLongPtrW(hwnd(), GWL_STYLE, LONG_PTR((current & ~frameStyles) | frame.style));
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, LONG_PTR((currentEx & ~frameExStyles) | frame.exStyle));
    // A dialog's window menu offers only Move and Close.
    GetSystemMenu(hwnd(), TRUE);
    if (style == bsDialog)
        if (HMENU menu = GetSystemMenu(hwnd(), FALSE))
            for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
                DeleteMenu(menu, command, MF_BYCOMMAND);
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Made, placed, shown
RECT Win32WindowPeer::frameInsets() const
{
    RECT frame{0, 0, 0, 0};
    Win32::addFrame(frame, DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL),
                    false, DWORD(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)), scale());
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

void Win32WindowPeer::sizeFor(const WindowRequest& request)
{
    if (!request.placement.sizeByClient) {
        setOuter(request.placement.bounds);
        return;
    }
    // The client size asked for, below a menu bar of one row; a bar that wraps at this width
    // takes its further rows from the window's height, as the window system does.
    const TSize client = Win32::toDevice(request.client, scale());
    RECT outer{0, 0, client.width, client.height};
    const bool withMenu = request.withMenu && GetMenu(hwnd());
    Win32::addFrame(outer, DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE)), withMenu,
                    DWORD(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)), scale());
    SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::makeNative(const WindowRequest& request)
{
    sizeFor(request);
}

void Win32WindowPeer::fitToAnnouncedFrame(const WindowRequest& request)
{
    sizeFor(request);
}

void Win32WindowPeer::setOuter(const TRect& outer)
{
    const TRect device = Win32::toDevice(outer, scale());
    SetWindowPos(hwnd(), nullptr, device.left, device.top, std::max(0, device.width),
                 std::max(0, device.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize Win32WindowPeer::size() const
{
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    const RECT frame = frameInsets();
    return Win32::toLogical(TSize{int(outer.right - outer.left - frame.left - frame.right),
                                  int(outer.bottom - outer.top - frame.top - frame.bottom)},
                            scale());
}

void Win32WindowPeer::resize(TSize size)
{
    const TSize device = Win32::toDevice(size, scale());
    const RECT frame = frameInsets();
    SetWindowPos(hwnd(), nullptr, 0, 0, device.width + frame.left + frame.right,
                 device.height + frame.top + frame.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TRect Win32WindowPeer::outerRect(const WindowPlacement&) const
{
    RECT outer{};
    if (IsIconic(hwnd())) {
        // A minimised window keeps its place for when it comes back.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(hwnd(), &placement);
        outer = placement.rcNormalPosition;
    } else {
        GetWindowRect(hwnd(), &outer);
    }
    return Win32::toLogical(rectOf(outer), scale());
}

void Win32WindowPeer::placeOnFirstShow(const WindowPlacement& placement)
{
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    POINT at{outer.left, outer.top};
    switch (placement.placing) {
    case WindowPlacement::Placing::AsDesigned: {
        const TRect device = Win32::toDevice(placement.bounds, scale());
        at = {device.left, device.top};
        break;
    }
    case WindowPlacement::Placing::ByWindowManager:
        at = m_defaultPosition;
        break;
    case WindowPlacement::Placing::Centred: {
        // In the middle of the work area of the monitor the window is meant for.
        const RECT meant = nativeRect(Win32::toDevice(placement.bounds, scale()));
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromRect(&meant, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        at = {work.left + (work.right - work.left - width) / 2,
              work.top + (work.bottom - work.top - height) / 2};
        break;
    }
    }
    SetWindowPos(hwnd(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::show(TWindowState state)
{
    switch (state) {
    case wsMaximized:
        ShowWindow(hwnd(), SW_SHOWMAXIMIZED);
        break;
    case wsMinimized:
        ShowWindow(hwnd(), SW_SHOWMINIMIZED);
        break;
    case wsNormal:
        // A window hidden while maximised comes back maximised; one hidden while minimised
        // comes back where the user can reach it.
        if (std::exchange(m_hiddenMaximised, false)) {
            // Shown at its normal place first, then maximised, as the user would: so the window
            // manager learns the place to restore it to.
            ShowWindow(hwnd(), SW_SHOWNORMAL);
            PostMessageW(hwnd(), maximiseMessage, 0, 0);
        } else
            ShowWindow(hwnd(), IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
        break;
    }
    m_lastState = this->state();
    m_host->windowExposed();
}

void Win32WindowPeer::activate()
{
    if (IsIconic(hwnd()))
        return;
    SetForegroundWindow(hwnd());
    SetActiveWindow(hwnd());
}

void Win32WindowPeer::hide()
{
    // The others first, so that the window system gives the activation back to one of the
    // program's windows and not to another program's.
    enableTheOthers();
    const bool maximised = IsZoomed(hwnd());
    ShowWindow(hwnd(), SW_HIDE);
    if (!maximised)
        return;
    // Hidden, a maximised window goes back to its normal place, and is maximised from there
    // when it shows again: a window manager that is shown a window already maximised knows no
    // place to restore it to.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd(), &placement))
        return;
    m_hiddenMaximised = true;
    const RECT& normal = placement.rcNormalPosition;
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~WS_MAXIMIZE);
    SetWindowPos(hwnd(), nullptr, normal.left, normal.top, normal.right - normal.left,
                 normal.bottom - normal.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool Win32WindowPeer::shown() const
{
    return IsWindowVisible(hwnd());
}

// States
TWindowState Win32WindowPeer::state() const
{
    if (IsIconic(hwnd()))
        return wsMinimized;
    if (IsZoomed(hwnd()) || m_hiddenMaximised)
        return wsMaximized;
    return wsNormal;
}

void Win32WindowPeer::setState(TWindowState state)
{
    static constexpr int commands[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
    ShowWindow(hwnd(), commands[state]);
}

void Win32WindowPeer::comeBackFromMinimised()
{
    PostMessageW(hwnd(), restoreMessage, 0, 0);
}

void Win32WindowPeer::setModal(bool modal)
{
    if (!modal) {
        enableTheOthers();
        m_modal = false;
        SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, 0);
        return;
    }
    m_modal = true;
    // Owned by the window it blocks, as a dialog is: it stays in front of it, and the desktop
    // shows it as that window's dialog.
    HWND active = GetActiveWindow();
    if (active != hwnd() && dynamic_cast<Win32WindowPeer*>(NativeWindow::of(active)))
        SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(active));
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM self) {
            auto* peer = reinterpret_cast<Win32WindowPeer*>(self);
            auto* other = dynamic_cast<Win32WindowPeer*>(NativeWindow::of(window));
            if (other && other != peer && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                peer->m_disabled.push_back(window);
                dispatchGuarded([other] { other->m_host->windowBlocked(true); });
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

void Win32WindowPeer::enableTheOthers()
{
    for (HWND window : std::exchange(m_disabled, {})) {
        auto* other = dynamic_cast<Win32WindowPeer*>(NativeWindow::of(window));
        if (!other)
            continue;
        EnableWindow(window, TRUE);
        dispatchGuarded([other] { other->m_host->windowBlocked(false); });
    }
}

// Menu bar, client area, scroll bars
int Win32WindowPeer::menuBarHeight() const
{
    if (!m_menuBar->present())
        return 0;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const RECT frame = frameInsets();
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    const LONG inner = outer.bottom - outer.top - frame.top - frame.bottom;
    const LONG bar = m_horizontalBar ? Win32::systemMetric(SM_CYHSCROLL, scale()) : 0;
    const LONG height = inner - client.bottom - bar;
    return Win32::toLogical(int(height > 0 ? height : Win32::systemMetric(SM_CYMENU, scale())),
                            scale());
}

TSize Win32WindowPeer::arrange(TSize extent, TSize reach, bool autoScroll)
{
    const TSize inner = size();
    const TSize available{inner.width, inner.height - menuBarHeight()};
    const int barHeight = Win32::toLogical(Win32::systemMetric(SM_CYHSCROLL, scale()), scale());
    const int barWidth = Win32::toLogical(Win32::systemMetric(SM_CXVSCROLL, scale()), scale());
    bool horizontal = false;
    bool vertical = false;
    if (autoScroll) {
        // Each bar takes room from the other direction, so decide twice.
        for (int pass = 0; pass < 2; ++pass) {
            horizontal = available.width - (vertical ? barWidth : 0) < extent.width;
            vertical = available.height - (horizontal ? barHeight : 0) < extent.height;
        }
    }
    m_visible = {std::max(0, available.width - (vertical ? barWidth : 0)),
                 std::max(0, available.height - (horizontal ? barHeight : 0))};
    m_range = {horizontal ? extent.width - m_visible.width : 0,
               vertical ? extent.height - m_visible.height : 0};
    m_scrolled = {std::clamp(m_scrolled.x, 0, m_range.width),
                  std::clamp(m_scrolled.y, 0, m_range.height)};
    m_reach = reach;

    // The bars change the client area, which the window reports; this is that layout already.
    m_arranging = true;
    if (horizontal != m_horizontalBar)
        ShowScrollBar(hwnd(), SB_HORZ, horizontal);
    if (vertical != m_verticalBar)
        ShowScrollBar(hwnd(), SB_VERT, vertical);
    m_horizontalBar = horizontal;
    m_verticalBar = vertical;
    for (const auto& [bar, shown, range, page, position] :
         {std::tuple{SB_HORZ, horizontal, extent.width, m_visible.width, m_scrolled.x},
          std::tuple{SB_VERT, vertical, extent.height, m_visible.height, m_scrolled.y}}) {
        if (!shown)
            continue;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = Win32::toDevice(range, scale()) - 1;
        info.nPage = UINT(Win32::toDevice(std::max(1, page), scale()));
        info.nPos = Win32::toDevice(position, scale());
        SetScrollInfo(hwnd(), bar, &info, TRUE);
    }
    m_arranging = false;
    placeClient();
    return m_visible;
}

void Win32WindowPeer::placeClient()
{
    const TSize device = Win32::toDevice(
        TSize{std::max(m_visible.width, m_reach.width), std::max(m_visible.height, m_reach.height)},
        scale());
    SetWindowPos(m_client->hwnd(), nullptr, -Win32::toDevice(m_scrolled.x, scale()),
                 -Win32::toDevice(m_scrolled.y, scale()), device.width, device.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

TRect Win32WindowPeer::viewportRect() const
{
    return {m_scrolled.x, m_scrolled.y, m_visible.width, m_visible.height};
}

void Win32WindowPeer::scrollBy(int bar, WORD code)
{
    int& position = bar == SB_HORZ ? m_scrolled.x : m_scrolled.y;
    const int range = bar == SB_HORZ ? m_range.width : m_range.height;
    const int page = bar == SB_HORZ ? m_visible.width : m_visible.height;
    int wanted = position;
    switch (code) {
    case SB_LINEUP:
        wanted -= scrollLineStep;
        break;
    case SB_LINEDOWN:
        wanted += scrollLineStep;
        break;
    case SB_PAGEUP:
        wanted -= page;
        break;
    case SB_PAGEDOWN:
        wanted += page;
        break;
    case SB_TOP:
        wanted = 0;
        break;
    case SB_BOTTOM:
        wanted = range;
        break;
    case SB_THUMBPOSITION: { // the controls follow the thumb once it is let go
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(hwnd(), bar, &info);
        wanted = Win32::toLogical(info.nTrackPos, scale());
        break;
    }
    default:
        return;
    }
    position = std::clamp(wanted, 0, range);
    SetScrollPos(hwnd(), bar, Win32::toDevice(position, scale()), TRUE);
    placeClient();
}

// Keys
bool Win32WindowPeer::preTranslateKey(const MSG& message)
{
    const TShiftState shift = heldKeys();
    if (message.message == WM_KEYDOWN) {
        switch (message.wParam) {
        case VK_TAB:
            if (shift.testFlag(ssCtrl) || shift.testFlag(ssAlt))
                return false;
            moveFocus(hwnd(), shift.testFlag(ssShift));
            return true;
        case VK_RETURN:
            // A button with the focus takes Enter itself.
            if (dynamic_cast<Win32Button*>(Win32Control::of(GetFocus())) &&
                !shift.testFlag(ssShift) && !shift.testFlag(ssCtrl))
                return false;
            return m_host->dialogKey(VK_RETURN, shift);
        case VK_ESCAPE:
            return m_host->dialogKey(VK_ESCAPE, shift);
        default:
            return false;
        }
    }
    if (message.message == WM_SYSCHAR) {
        // Alt with the letter of a button's caption presses it; any other letter is the menu
        // bar's.
        const auto letter = wchar_t(std::towupper(wint_t(message.wParam)));
        struct Search
        {
            wchar_t letter;
            Win32Button* found;
        } search{letter, nullptr};
        EnumChildWindows(
            m_client->hwnd(),
            [](HWND child, LPARAM data) {
                auto* search = reinterpret_cast<Search*>(data);
                auto* button = dynamic_cast<Win32Button*>(Win32Control::of(child));
                if (button && button->mnemonic() == search->letter && IsWindowVisible(child) &&
                    IsWindowEnabled(child)) {
                    search->found = button;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            return false;
        SetFocus(search.found->hwnd());
        search.found->press();
        return true;
    }
    return false;
}

void Win32WindowPeer::activated(bool active)
{
    if (!active) {
        HWND focus = GetFocus();
        m_lastFocus = focus && IsChild(hwnd(), focus) ? focus : nullptr;
        return;
    }
    if (IsIconic(hwnd()))
        return;
    // The control that had the focus gets it back; else the first in the tab order; else the
    // window itself, when it is to hold it.
    Win32Control* last = Win32Control::of(m_lastFocus);
    if (last && IsChild(hwnd(), m_lastFocus) && last->takesFocus()) {
        SetFocus(m_lastFocus);
        return;
    }
    if (Win32Control* first = firstFocusable(m_client->hwnd())) {
        SetFocus(first->hwnd());
        return;
    }
    SetFocus(hwnd());
}

LRESULT Win32WindowPeer::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        if (m_arranging)
            break;
        const TWindowState now = state();
        const bool stateChanged = now != m_lastState;
        m_lastState = now;
        dispatchGuarded([this] { m_host->windowGeometryChanged(); });
        if (stateChanged)
            dispatchGuarded([this] { m_host->windowStateChanged(); });
        return 0;
    }
    case WM_MOVE:
        dispatchGuarded([this] { m_host->windowGeometryChanged(); });
        return 0;
    case WM_CLOSE:
        // Whether and how the window goes is the form's decision.
        dispatchGuarded([this] { m_host->windowCloseRequested(); });
        return 0;
    case WM_ACTIVATE:
        activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        // The window system makes a second click on the menu bar soon after the first a double
        // click, which opens no item: a player who chooses an item again right after its window
        // closed means the second click as a click of its own.
        if (wParam == HTMENU)
            return DefWindowProcW(hwnd(), WM_NCLBUTTONDOWN, wParam, lParam);
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0 && Win32MenuItem::choose(LOWORD(wParam)))
            return 0;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0) {
            scrollBy(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        // On a monitor of another resolution: everything in the window stands and draws at the
        // new scale, and the window takes the place the window system gives it for that.
        rescaleTree(hwnd(), Win32::scaleAt(LOWORD(wParam)));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        placeClient();
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the client area covers it
    case maximiseMessage:
        if (IsWindowVisible(hwnd()) && !IsZoomed(hwnd()))
            ShowWindow(hwnd(), SW_MAXIMIZE);
        return 0;
    case restoreMessage:
        if (IsIconic(hwnd()) && IsWindowVisible(hwnd())) {
            ShowWindow(hwnd(), SW_RESTORE);
            activate();
        }
        return 0;
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

} // namespace Vcl
