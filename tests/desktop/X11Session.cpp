#include "X11Session.h"

#include "ChildGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace {

// High enough to stay clear of real desktops and VNC servers.
constexpr int kFirstDisplay = 90;
constexpr int kDisplayTries = 40;
constexpr int kPollMs = 20;

// Openbox without a session: one desktop, the stock theme, focus on click, and of the key
// bindings only Alt+F4, which closes the active window as on any desktop; every other key a
// test sends reaches the program. No "Frame" mouse bindings either: those grab the client area
// too and swallow the clicks meant for the program.
constexpr char kOpenboxConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name></theme>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Bounded polling: true as soon as `condition` holds, false if it still does not at the end.
template <typename Condition> bool pollUntil(int timeoutMs, Condition condition)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(kPollMs);
    }
    return true;
}

// xdotool matches names with POSIX extended regular expressions.
QString escapeRegex(const QString& text)
{
    static const QString special = QStringLiteral(R"(\.[]{}()*+?^$|)");
    QString escaped;
    for (const QChar c : text) {
        if (special.contains(c)) {
            escaped += u'\\';
        }
        escaped += c;
    }
    return escaped;
}

// Starts `process` and has ChildGuard watch it until QProcess reaps it: only then may its pid
// be recycled, so only then may it leave the guard's list.
bool startGuarded(QProcess& process, const QString& program, const QStringList& args, int timeoutMs)
{
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        return false;
    }
    const auto pid = pid_t(process.processId());
    ChildGuard::track(pid);
    QObject::connect(&process, &QProcess::finished, [pid] { ChildGuard::untrack(pid); });
    return true;
}

// The pid an X server wrote into its lock file, or 0 while there is none.
qint64 lockOwner(const QString& lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return file.readAll().trimmed().toLongLong();
}

QString windowArg(quint64 window)
{
    return QString::number(window);
}

QString lastLines(const QByteArray& text, int count = 5)
{
    QStringList lines = QString::fromLocal8Bit(text).trimmed().split(u'\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(u'\n');
}

} // namespace

X11Session::WindowManager X11Session::windowManagerFromEnvironment()
{
    const QString wanted = qEnvironmentVariable("ZUMPEL_TEST_WM").trimmed().toLower();
    for (const WindowManager candidate :
         {WindowManager::Openbox, WindowManager::Mutter, WindowManager::Xfwm4}) {
        if (wanted == name(candidate)) {
            return candidate;
        }
    }
    if (!wanted.isEmpty()) {
        qWarning("ZUMPEL_TEST_WM=%s is not openbox, mutter or xfwm4; using openbox",
                 qPrintable(wanted));
    }
    return WindowManager::Openbox;
}

QString X11Session::name(WindowManager windowManager)
{
    switch (windowManager) {
    case WindowManager::Mutter:
        return QStringLiteral("mutter");
    case WindowManager::Xfwm4:
        return QStringLiteral("xfwm4");
    case WindowManager::Openbox:
        break;
    }
    return QStringLiteral("openbox");
}

X11Session::X11Session(WindowManager windowManager) : m_windowManagerKind(windowManager) {}

X11Session::~X11Session()
{
    stop();
}

bool X11Session::start(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot create a temporary directory: ") + m_dir.errorString();
        return false;
    }
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!startServer(int(deadline.remainingTime())) ||
        !startWindowManager(int(deadline.remainingTime()))) {
        stop();
        return false;
    }
    return true;
}

void X11Session::stop()
{
    stopProcess(m_windowManager);
    stopProcess(m_sessionBus);
    stopProcess(m_server);
}

bool X11Session::startServer(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplayTries; ++number) {
        const QString lockFile = QStringLiteral("/tmp/.X%1-lock").arg(number);
        if (QFileInfo::exists(lockFile) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
            continue;
        }
        m_display = QStringLiteral(":%1").arg(number);
        m_server = makeProcess(QProcessEnvironment::systemEnvironment());
        const QStringList args{m_display,
                               QStringLiteral("-screen"),
                               QStringLiteral("0"),
                               QStringLiteral("%1x%2x24")
                                   .arg(X11Session::kScreenSize.width())
                                   .arg(X11Session::kScreenSize.height()),
                               QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"),
                               QStringLiteral("-dpi"),
                               QStringLiteral("96"),
                               QStringLiteral("-noreset")};
        if (!startGuarded(*m_server, QStringLiteral("Xvfb"), args, int(deadline.remainingTime()))) {
            m_error = QStringLiteral("cannot start Xvfb (is the xvfb package installed?): ") +
                      m_server->errorString();
            return false;
        }
        const qint64 pid = m_server->processId();

        // Another test may be starting a server on the same number right now; the lock file
        // says who won. Only once it names our server do answers on this display come from it.
        qint64 owner = 0;
        const bool decided = pollUntil(int(deadline.remainingTime()), [&] {
            if (m_server->state() == QProcess::NotRunning) {
                return true;
            }
            owner = lockOwner(lockFile);
            return (owner != 0 && owner != pid) ||
                   (owner == pid && run(QStringLiteral("xprop"),
                                        {QStringLiteral("-root"), QStringLiteral("_ZUMPEL")}, 2000)
                                        .ok);
        });
        if (decided && owner == pid && m_server->state() == QProcess::Running) {
            return true;
        }
        const QByteArray err = m_server->readAllStandardError();
        stopProcess(m_server);
        if (!decided) {
            m_error = QStringLiteral("Xvfb on %1 did not answer in time").arg(m_display);
            return false;
        }
        const bool lostRace = (owner != 0 && owner != pid) || err.contains("already active") ||
                              err.contains("listening sockets");
        if (!lostRace) {
            m_error = QStringLiteral("Xvfb on %1 failed:\n%2").arg(m_display, lastLines(err));
            return false;
        }
    }
    m_error = QStringLiteral("no free X display number in :%1..:%2")
                  .arg(kFirstDisplay)
                  .arg(kFirstDisplay + kDisplayTries - 1);
    return false;
}

bool X11Session::startWindowManager(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Keep the window manager away from the user's own configuration and cache.
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    // GNOME's settings stay in memory: nothing is read from or written to the user's dconf.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    if (m_windowManagerKind != WindowManager::Openbox) {
        if (!startSessionBus(int(deadline.remainingTime()))) {
            return false;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus")));
    }
    if (!launchWindowManager(env, int(deadline.remainingTime()))) {
        return false;
    }

    // A window manager announces itself on the root window once it manages the screen.
    const QString wmName = name(m_windowManagerKind);
    const bool managing = pollUntil(int(deadline.remainingTime()), [this] {
        return m_windowManager->state() == QProcess::NotRunning ||
               run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 2000)
                   .out.contains("window id #");
    });
    if (!managing || m_windowManager->state() != QProcess::Running) {
        m_error = QStringLiteral("%1 did not start managing %2:\n%3")
                      .arg(wmName, m_display, lastLines(m_windowManager->readAllStandardError()));
        return false;
    }
    return true;
}

bool X11Session::startSessionBus(int timeoutMs)
{
    // A bus of our own rather than dbus-run-session, so that stopping it is in our hands.
    const QString socket = m_dir.filePath(QStringLiteral("bus"));
    m_sessionBus = makeProcess(environment());
    if (!startGuarded(*m_sessionBus, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"),
                       QStringLiteral("--address=unix:path=") + socket},
                      timeoutMs)) {
        m_error = QStringLiteral("cannot start dbus-daemon (is dbus-daemon installed?): ") +
                  m_sessionBus->errorString();
        return false;
    }
    if (!pollUntil(timeoutMs,
                   [&] {
                       return QFileInfo::exists(socket) ||
                              m_sessionBus->state() == QProcess::NotRunning;
                   }) ||
        m_sessionBus->state() != QProcess::Running) {
        m_error = QStringLiteral("dbus-daemon made no bus at %1:\n%2")
                      .arg(socket, lastLines(m_sessionBus->readAllStandardError()));
        return false;
    }
    return true;
}

bool X11Session::launchWindowManager(const QProcessEnvironment& env, int timeoutMs)
{
    QString program;
    QStringList args;
    switch (m_windowManagerKind) {
    case WindowManager::Openbox: {
        const QString config = m_dir.filePath(QStringLiteral("openbox-rc.xml"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(kOpenboxConfig) < 0) {
            m_error = QStringLiteral("cannot write %1").arg(config);
            return false;
        }
        program = QStringLiteral("openbox");
        args = {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config};
        break;
    }
    case WindowManager::Mutter:
        // GNOME's window manager as an X11 compositing manager; its GL runs on Mesa's
        // software renderer on Xvfb.
        program = QStringLiteral("mutter");
        args = {QStringLiteral("--x11"), QStringLiteral("--replace"),
                QStringLiteral("--sm-disable")};
        break;
    case WindowManager::Xfwm4:
        program = QStringLiteral("xfwm4");
        args = {QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")};
        break;
    }
    m_windowManager = makeProcess(env);
    if (!startGuarded(*m_windowManager, program, args, timeoutMs)) {
        m_error = QStringLiteral("cannot start %1 (is the %1 package installed?): %2")
                      .arg(program, m_windowManager->errorString());
        return false;
    }
    return true;
}

std::unique_ptr<QProcess> X11Session::makeProcess(const QProcessEnvironment& env) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setChildProcessModifier(ChildGuard::dieWithParent());
    return process;
}

void X11Session::stopProcess(std::unique_ptr<QProcess>& process)
{
    if (!process) {
        return;
    }
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

QProcessEnvironment X11Session::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Pixel checks need a scale of exactly 1.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
        env.remove(QString::fromLatin1(name));
    }
    // Qt warns on every start without one.
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    }
    return env;
}

QProcessEnvironment X11Session::toolEnvironment() const
{
    QProcessEnvironment env = environment();
    // xprop and xdotool convert window titles to the locale's encoding.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

X11Session::CommandResult X11Session::run(const QString& program, const QStringList& args,
                                          int timeoutMs) const
{
    CommandResult result;
    auto process = makeProcess(toolEnvironment());
    process->start(program, args);
    process->closeWriteChannel();
    if (!process->waitForStarted(timeoutMs)) {
        result.err = process->errorString().toLocal8Bit();
        return result;
    }
    if (!process->waitForFinished(timeoutMs)) {
        process->kill();
        process->waitForFinished(1000);
        result.err =
            QStringLiteral("%1 timed out after %2 ms").arg(program).arg(timeoutMs).toUtf8();
        return result;
    }
    result.out = process->readAllStandardOutput();
    result.err = process->readAllStandardError();
    result.exitCode = process->exitCode();
    result.ok = process->exitStatus() == QProcess::NormalExit && result.exitCode == 0;
    return result;
}

std::unique_ptr<QProcess> X11Session::launch(const QString& program, const QStringList& args,
                                             const QProcessEnvironment& extra) const
{
    QProcessEnvironment env = environment();
    env.insert(extra);
    auto process = makeProcess(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startGuarded(*process, program, args, 10000);
    return process;
}

quint64 X11Session::waitForWindow(const QString& title, int timeoutMs) const
{
    const QString pattern = u'^' + escapeRegex(title) + u'$';
    quint64 found = 0;
    pollUntil(timeoutMs, [&] {
        const CommandResult search = run(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), pattern},
                                         2000);
        // The regex may also match case variants; the title itself must be exact.
        for (const QByteArray& line : search.out.split('\n')) {
            const quint64 window = line.trimmed().toULongLong();
            if (window != 0 && windowTitle(window) == title) {
                found = window;
                return true;
            }
        }
        return false;
    });
    return found;
}

QString X11Session::windowTitle(quint64 window) const
{
    const CommandResult result = run(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), windowArg(window),
                                      QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")},
                                     2000);
    // _NET_WM_NAME = "title", with quotes and backslashes inside escaped.
    const QString text = QString::fromUtf8(result.out).trimmed();
    const qsizetype first = text.indexOf(u'"');
    if (!result.ok || first < 0 || !text.endsWith(u'"') || text.size() - first < 2) {
        return {};
    }
    QString title = text.mid(first + 1, text.size() - first - 2);
    title.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    title.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return title;
}

std::optional<X11Session::WindowGeometry> X11Session::windowGeometry(quint64 window) const
{
    const CommandResult info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArg(window)}, 2000);
    const CommandResult extents =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("-notype"),
             QStringLiteral("_NET_FRAME_EXTENTS")},
            2000);
    if (!info.ok || !extents.ok) {
        return std::nullopt;
    }

    auto field = [&info](const char* label) -> std::optional<int> {
        const QRegularExpression re(QStringLiteral(R"(^\s*%1:\s*(-?\d+)\s*$)")
                                        .arg(QRegularExpression::escape(QLatin1String(label))),
                                    QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = re.match(QString::fromUtf8(info.out));
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        return match.captured(1).toInt();
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");

    // _NET_FRAME_EXTENTS = left, right, top, bottom
    const QRegularExpressionMatch frame =
        QRegularExpression(QStringLiteral(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))"))
            .match(QString::fromUtf8(extents.out));
    if (!x || !y || !width || !height || !frame.hasMatch()) {
        return std::nullopt;
    }
    WindowGeometry geometry;
    geometry.client = QRect(*x, *y, *width, *height);
    geometry.frame = QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                              frame.captured(2).toInt(), frame.captured(4).toInt());
    return geometry;
}

bool X11Session::isViewable(quint64 window) const
{
    const CommandResult info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArg(window)}, 2000);
    return info.ok && info.out.contains("Map State: IsViewable");
}

QStringList X11Session::atomList(quint64 window, const QString& property,
                                 const QString& prefix) const
{
    const CommandResult result =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("-notype"), property}, 2000);
    // PROPERTY = PREFIX_A, PREFIX_B
    const QString text = QString::fromUtf8(result.out);
    const qsizetype equals = text.indexOf(u'=');
    if (!result.ok || equals < 0) {
        return {};
    }
    QStringList names;
    for (const QString& name : text.mid(equals + 1).split(u',', Qt::SkipEmptyParts)) {
        names += name.trimmed().remove(prefix);
    }
    return names;
}

QStringList X11Session::windowStates(quint64 window) const
{
    return atomList(window, QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_"));
}

QStringList X11Session::allowedActions(quint64 window) const
{
    return atomList(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"),
                    QStringLiteral("_NET_WM_ACTION_"));
}

bool X11Session::isIconic(quint64 window) const
{
    // WM_STATE: window state: Iconic
    const CommandResult result =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("WM_STATE")}, 2000);
    return result.ok && result.out.contains("window state: Iconic");
}

QImage X11Session::screenshot(const QRect& area) const
{
    QStringList args{QStringLiteral("-window"), QStringLiteral("root")};
    if (!area.isNull()) {
        args += {QStringLiteral("-crop"), QStringLiteral("%1x%2+%3+%4")
                                              .arg(area.width())
                                              .arg(area.height())
                                              .arg(area.x())
                                              .arg(area.y())};
    }
    args += QStringLiteral("png:-");
    const CommandResult grab = run(QStringLiteral("import"), args, 15000);
    if (!grab.ok) {
        qWarning("screenshot failed: %s", grab.err.constData());
        return {};
    }
    QImage image = QImage::fromData(grab.out, "PNG").convertToFormat(QImage::Format_RGB32);
    if (area.isNull() || image.isNull()) {
        return image;
    }
    // Back into screen coordinates. The screen's size is the root window's; the grab of an
    // area reaching past it is cut at its edge.
    const QRect onScreen = area.intersected(QRect(QPoint(0, 0), X11Session::kScreenSize));
    QImage screen(X11Session::kScreenSize, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter(&screen).drawImage(onScreen.topLeft(), image);
    return screen;
}

QImage X11Session::settledScreenshot(int timeoutMs, const QRect& area) const
{
    QImage previous = screenshot(area);
    QImage current;
    pollUntil(timeoutMs, [&] {
        current = screenshot(area);
        const bool same = !current.isNull() && current == previous;
        previous = current;
        return same;
    });
    return current;
}

QString X11Session::saveScreenshotIfFailed() const
{
    if (!QTest::currentTestFailed() || !m_server) {
        return {};
    }
    QString name = QCoreApplication::applicationName() + u'-' +
                   QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag(); tag && *tag) {
        name += u'-' + QString::fromUtf8(tag);
    }
    name.replace(QRegularExpression(QStringLiteral(R"([^\w.-])")), QStringLiteral("_"));
    const QString path = QDir::current().absoluteFilePath(name + QStringLiteral(".png"));
    if (!screenshot().save(path)) {
        qWarning("could not save the failure screenshot to %s", qPrintable(path));
        return {};
    }
    qInfo("screenshot of the failure: %s", qPrintable(path));
    return path;
}

bool X11Session::activate(quint64 window, int timeoutMs) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowArg(window)},
               timeoutMs)
        .ok;
}

bool X11Session::key(const QStringList& keys) const
{
    return run(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
                   keys)
        .ok;
}

bool X11Session::typeText(const QString& text) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                           QStringLiteral("20"), QStringLiteral("--"), text})
        .ok;
}

bool X11Session::click(QPoint position, int button) const
{
    // No --sync: xdotool then waits for a motion that never comes when the pointer is already
    // there (a second click on the same arrow). The server handles the XTEST motion before the
    // press anyway.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(position.x()),
                QString::number(position.y()), QStringLiteral("click"), QString::number(button)})
        .ok;
}

bool X11Session::minimize(quint64 window) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowArg(window)}).ok;
}

bool X11Session::closeViaWindowManager(quint64 window) const
{
    // wmctrl sends _NET_CLOSE_WINDOW; openbox answers it with WM_DELETE_WINDOW.
    return run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"),
                                          QStringLiteral("0x%1").arg(window, 0, 16)})
        .ok;
}
