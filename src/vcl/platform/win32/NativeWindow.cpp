/*
 * Ties a window to its object through the window's user data and its procedure. create() makes the
 * window, stores the object and then installs one of two procedures; both look the object up and
 * pass the message to dispatch(). That hands a control's notification to the control's own object
 * and other messages to the virtual handle(), whose base version ends in defaultHandling(). Before
 * an object destroys its window the user data is cleared, so that late messages no longer reach
 * the object.
 */
#include "NativeWindow.h"

namespace Vcl {

namespace {

constexpr wchar_t frameClassName[] = L"ZumpelForm";
constexpr wchar_t surfaceClassName[] = L"ZumpelSurface";
constexpr wchar_t parkingClassName[] = L"ZumpelParking";

void registerClasses()
{
    // The initialiser runs once however often this is called. One structure serves all three
    // classes, so what is set for one carries over to the next unless it is changed.
    static const bool registered = [] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // Every window paints its whole surface: no background brush, so nothing flickers.
        windowClass.hbrBackground = nullptr;

        // Asked to close, as every top-level window of a program is when it is asked to end
        // (taskkill), the parking window stays: the forms decide the program's end.
        windowClass.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            return message == WM_CLOSE ? 0 : DefWindowProcW(hwnd, message, wParam, lParam);
        };
        windowClass.lpszClassName = parkingClassName;
        RegisterClassExW(&windowClass);

        // Only the messages of creation come here; create() then puts ownProcedure in its place.
        windowClass.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            return DefWindowProcW(hwnd, message, wParam, lParam);
        };
        // Without this style a window gets no double-click messages. The surface class below keeps
        // it.
        windowClass.style = CS_DBLCLKS;
        windowClass.hIcon = LoadIconW(instance, L"MAINICON");
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        windowClass.lpszClassName = frameClassName;
        RegisterClassExW(&windowClass);

        windowClass.hIcon = windowClass.hIconSm = nullptr;
        windowClass.lpszClassName = surfaceClassName;
        RegisterClassExW(&windowClass);
        return true;
    }();
    (void)registered;
}

} // namespace

NativeWindow::~NativeWindow()
{
    // Empty when no window was made, or when dispatch() saw it go with its parent.
    if (!m_hwnd)
        return;
    // DestroyWindow sends messages before it returns, and by now the derived part of the object is
    // gone; none of them may find it.
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    // A system control needs its own procedure back to release what it holds when it is destroyed.
    if (m_systemProcedure)
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_systemProcedure));
    DestroyWindow(m_hwnd);
}

NativeWindow* NativeWindow::of(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    const WNDPROC procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    // Other windows may keep anything in their user data, so it is read as an object only when the
    // procedure is one of ours.
    if (procedure != ownProcedure && procedure != subclassProcedure)
        return nullptr;
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

const wchar_t* NativeWindow::frameClass()
{
    registerClasses();
    return frameClassName;
}

const wchar_t* NativeWindow::surfaceClass()
{
    registerClasses();
    return surfaceClassName;
}

HWND NativeWindow::parkingWindow()
{
    registerClasses();
    static const HWND parking =
        CreateWindowExW(WS_EX_TOOLWINDOW, parkingClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    return parking;
}

void NativeWindow::create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent)
{
    registerClasses();
    // Only the pointer is kept, for recreate(), so the name must outlive the object's use of it.
    m_className = className;
    m_exStyle = exStyle;
    m_hwnd = CreateWindowExW(exStyle, className, L"", style & ~WS_VISIBLE, 0, 0, 0, 0, parent,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!m_hwnd)
        return;
    // Stored before the procedure is replaced, so that the first message through it finds the
    // object.
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Compares the pointers, not the text: the name of an own class must come from frameClass() or
    // surfaceClass().
    const bool own = className == frameClassName || className == surfaceClassName;
    const WNDPROC replacement = own ? ownProcedure : subclassProcedure;
    const LONG_PTR before =
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replacement));
    if (!own)
        m_systemProcedure = reinterpret_cast<WNDPROC>(before);
}

void NativeWindow::recreate(DWORD style)
{
    HWND old = m_hwnd;
    if (!old)
        return;
    HWND parent = GetParent(old);
    RECT place{};
    GetWindowRect(old, &place);
    // SetWindowPos places a child in its parent's coordinates, while GetWindowRect gives the
    // screen's. The rectangle is mapped as two points, its corners.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const bool visible = IsWindowVisible(old);
    const bool enabled = IsWindowEnabled(old);
    const bool focused = GetFocus() == old;
    // The old window is cut off from the object first, as m_hwnd is about to name the new one and
    // messages of the old one's end must not be taken for its.
    SetWindowLongPtrW(old, GWLP_USERDATA, 0);
    if (m_systemProcedure)
        SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_systemProcedure));
    // create() sets this only for a system class that it has subclassed.
    m_systemProcedure = nullptr;
    create(m_className, style, m_exStyle, parent);
    // Placed directly behind the old window, the new one takes over its position in the stacking
    // order once the old one is gone.
    SetWindowPos(m_hwnd, old, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE);
    EnableWindow(m_hwnd, enabled);
    // Shows the window without activating it.
    if (visible)
        ShowWindow(m_hwnd, SW_SHOWNA);
    DestroyWindow(old);
    if (focused)
        SetFocus(m_hwnd);
}

LRESULT NativeWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultHandling(message, wParam, lParam);
}

LRESULT NativeWindow::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_systemProcedure)
        return CallWindowProcW(m_systemProcedure, m_hwnd, message, wParam, lParam);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT NativeWindow::dispatch(NativeWindow* window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control's notification is the control's business, wherever it stands.
    if ((message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL) && lParam) {
        // lParam is the handle of the control that sent the message. It is zero for menu commands
        // and a window's own scroll bars, which go on to handle(), as do controls without an
        // object.
        if (NativeWindow* control = of(reinterpret_cast<HWND>(lParam))) {
            if (message == WM_COMMAND)
                control->commanded(HIWORD(wParam));
            else
                control->scrolled(LOWORD(wParam));
            return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        // Gone with its parent, before its object: the object must not destroy it again, nor a
        // window that comes to have the same handle.
        const LRESULT result = window->defaultHandling(message, wParam, lParam);
        // Done after the default handling, which still needs the handle and the system's
        // procedure.
        SetWindowLongPtrW(window->m_hwnd, GWLP_USERDATA, 0);
        window->m_hwnd = nullptr;
        return result;
    }
    return window->handle(message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::ownProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Without an object in the user data, the message gets the system's default handling.
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return dispatch(window, message, wParam, lParam);
}

// A control's original procedure is not called from here but from defaultHandling(), so handle()
// can act before it or keep a message from it.
LRESULT CALLBACK NativeWindow::subclassProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam)
{
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return dispatch(window, message, wParam, lParam);
}

} // namespace Vcl
