#pragma once

#include <QByteArray>
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The deadline for what must happen (a window appears, settles, closes): generous, as a user's
// busy machine or a sanitizer build may take many seconds; a condition met returns at once.
// What must not happen is watched for a short time of its own.
constexpr int kPatientMs = 30000;
// The deadline for a desktop to start: the X server, a session bus and the window manager or
// compositor, each in turn. On a fresh Debian 12 at a load of 50, KDE's Wayland session took
// more than 20 s.
constexpr int kSessionStartMs = 2 * kPatientMs;

// A private X desktop for one test binary: Xvfb plus a window manager (openbox unless
// ZUMPEL_TEST_WM says mutter, xfwm4 or kwin), so windows get real frames, focus and
// WM_DELETE_WINDOW; or a GNOME or KDE Wayland session without a screen (mutter-wayland,
// kwin-wayland), whose X server is XWayland. scripts/xserver.sh starts and stops them, as it does
// for the scripts. Input and queries go through the ordinary X tools (xdotool, xprop, xwininfo,
// wmctrl, ImageMagick's import). Every wait is bounded and polls for its condition. The desktop is
// stopped by the destructor, and on abnormal exits by ChildGuard.
class X11Session
{
public:
    enum class WindowManager
    {
        Openbox,
        Mutter, // with a private session bus, as GNOME's window manager wants one
        Xfwm4,
        // KDE Plasma's KWin in its X11 session (kwin_x11), with a private session bus and no
        // compositing; its Breeze frame is a title bar without side or bottom borders.
        Kwin,
        // Mutter as a Wayland compositor, with XWayland as the X server and mutter as its
        // window manager.
        MutterWayland,
        // KDE's KWin the same way.
        KwinWayland,
    };

    struct CommandResult
    {
        bool ok = false; // started, finished in time and exited with 0
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    struct WindowGeometry
    {
        QRect client;   // the window's own area, in root coordinates
        QMargins frame; // the window manager's decoration around it
        QRect outer() const { return client.marginsAdded(frame); }
    };

    // The size of the screen the X server is started with.
    static constexpr QSize kScreenSize{1280, 1024};

    // The window manager named by ZUMPEL_TEST_WM ("openbox", "mutter", "xfwm4", "kwin",
    // "mutter-wayland", "kwin-wayland"); openbox when it is unset. An unknown name is openbox too,
    // with a warning.
    static WindowManager windowManagerFromEnvironment();
    static QString name(WindowManager windowManager);

    explicit X11Session(WindowManager windowManager = windowManagerFromEnvironment());
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // Further Xvfb options, given after those every desktop is started with (so a later
    // "-screen 0 WxHxDEPTH" overrides the screen's size); in the Wayland session, the sizes
    // (WxH) of further monitors right of the first. Takes effect at the next start().
    void setServerArguments(const QStringList& arguments) { m_serverArguments = arguments; }
    // Starts the X server and the window manager; on failure see errorString().
    bool start(int timeoutMs = kSessionStartMs);
    void stop();
    QString errorString() const { return m_error; }

    QString display() const { return m_display; }
    WindowManager windowManager() const { return m_windowManagerKind; }
    // Whether the desktop is a Wayland session, with XWayland as this display.
    bool isWayland() const
    {
        return m_windowManagerKind == WindowManager::MutterWayland ||
               m_windowManagerKind == WindowManager::KwinWayland;
    }
    // The program's windows are found by the class part of their WM_CLASS, this regular
    // expression: "^Zumpel$" for the Linux program.
    void setProgramClass(const QString& pattern) { m_programClass = pattern; }
    // Whether the program draws its top-level windows' frames itself, inside its X windows, as
    // Wine does for a Windows program when its X11 driver's "Decorated" setting is off: the
    // window manager then adds none (_NET_FRAME_EXTENTS 0), and windowGeometry() takes the
    // frame Wine draws off the X window to find the client area.
    void setFramesDrawnByProgram(bool drawn) { m_framesDrawnByProgram = drawn; }

    // The environment for programs shown on this display: on an X desktop with Qt forced onto
    // xcb; in a Wayland session as its launcher gives it, WAYLAND_DISPLAY too, and the
    // platform left to the program.
    QProcessEnvironment environment() const;

    // Runs a command on this display and waits for it.
    CommandResult run(const QString& program, const QStringList& args, int timeoutMs = 10000) const;
    // Starts a program on this display and leaves it running; its stderr, with its window-frame
    // steps logged, goes to ours. `extra` adds to or overrides its environment (e.g.
    // QT_SCALE_FACTOR).
    std::unique_ptr<QProcess> launch(const QString& program, const QStringList& args = {},
                                     const QProcessEnvironment& extra = {}) const;

    // The visible window whose title is exactly `title`, or 0 when none appears in time.
    quint64 waitForWindow(const QString& title, int timeoutMs = kPatientMs) const;
    QString windowTitle(quint64 window) const;
    // Nothing until the window manager has framed the window.
    std::optional<WindowGeometry> windowGeometry(quint64 window) const;
    // Mapped and not inside an unmapped window: false once the program has hidden it.
    bool isViewable(quint64 window) const;
    // Whether the window manager names the window as the active one (_NET_ACTIVE_WINDOW).
    bool isActive(quint64 window) const;
    // The window manager's states of the window without their _NET_WM_STATE_ prefix, e.g.
    // "MAXIMIZED_VERT", "MODAL".
    QStringList windowStates(quint64 window) const;
    // What the window manager lets the user do with the window, without the
    // _NET_WM_ACTION_ prefix, e.g. "MINIMIZE", "MAXIMIZE_HORZ", "CLOSE".
    QStringList allowedActions(quint64 window) const;
    // Iconic in ICCCM's WM_STATE: minimised, whatever the window manager's own state says.
    bool isIconic(quint64 window) const;

    // The whole screen; a null image when grabbing failed. Given an area, only that part is
    // grabbed (faster) and the rest of the screen-sized image is black.
    QImage screenshot(const QRect& area = {}) const;
    // A screenshot once two grabs in a row agree, so painting has finished; after the timeout
    // the last grab, whatever it shows.
    QImage settledScreenshot(int timeoutMs = 5000, const QRect& area = {}) const;
    // What a window itself holds, in its own coordinates, whether or not the screen shows it:
    // under a compositing window manager, the picture the client drew, before the window
    // manager puts it on the screen. A null image when grabbing failed.
    QImage windowPicture(quint64 window) const;
    // If the current test function has failed, saves a screenshot as
    // <test binary>-<function>[-<data tag>].png in the working directory; returns its path.
    QString saveScreenshotIfFailed() const;

    // Input goes through XTEST to whatever has the focus: events sent to a given window are
    // flagged as synthetic and Qt ignores them. Keys use xdotool names ("ctrl+n", "Return").
    bool activate(quint64 window, int timeoutMs = 5000) const;
    bool key(const QStringList& keys) const;
    bool typeText(const QString& text) const;
    bool click(QPoint position, int button = 1) const;
    // Presses the left button at `from`, moves the pointer to `to` in small steps, as a hand
    // does, and lets go there.
    bool drag(QPoint from, QPoint to) const;
    // Moves the pointer to `outside` a window, to `inside` it and out again, as a user's mouse
    // passes over the window; it stays at `outside`.
    bool passPointerOver(QPoint inside, QPoint outside) const;
    // Asks the window manager to close the window, as the title bar's close button does.
    bool closeViaWindowManager(quint64 window) const;
    // Asks the window manager to minimise the window (ICCCM WM_CHANGE_STATE), as a task bar does.
    bool minimize(quint64 window) const;
    // Asks the window manager to give the window this client size, as a drag on its frame's
    // edge does, and waits for the X server to have it.
    bool resizeClient(quint64 window, QSize size) const;
    // Asks the window manager to move the window's client area to `to` (root coordinates), as
    // a window list or a script does, and waits until it has moved.
    bool move(quint64 window, QPoint to) const;

private:
    // The names in a window property that lists atoms, without their common prefix; empty when
    // the property cannot be read.
    QStringList atomList(quint64 window, const QString& property, const QString& prefix) const;
    // The screen of a Wayland session, put together from its windows.
    QImage composedScreenshot() const;
    // The frame Wine draws around a window's client area (see setFramesDrawnByProgram()).
    QMargins frameDrawnByWine(quint64 window) const;
    std::unique_ptr<QProcess> makeProcess(const QProcessEnvironment& env) const;
    QProcessEnvironment toolEnvironment() const;
    void stopProcess(std::unique_ptr<QProcess>& process);

    WindowManager m_windowManagerKind;
    QString m_programClass = QStringLiteral("^Zumpel$");
    bool m_framesDrawnByProgram = false;
    QStringList m_serverArguments;
    QTemporaryDir m_dir;
    QString m_display;
    QProcessEnvironment m_sessionEnvironment; // what the session adds to DISPLAY
    QString m_error;
    std::unique_ptr<QProcess> m_desktop; // scripts/xserver.sh, for as long as the desktop runs
};
