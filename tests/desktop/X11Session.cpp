// Index of this file:
//   [SECTION] Helpers: bounded polling, guarded processes, tool output
//   [SECTION] The desktop: X server and window manager started and stopped
//   [SECTION] Programs on the display: environment, commands, launches
//   [SECTION] Windows: found by title, their geometry, states and actions
//   [SECTION] Screenshots
//   [SECTION] Input, and requests to the window manager

#include "X11Session.h"

#include "ChildGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

// [SECTION] Helpers: bounded polling, guarded processes, tool output
namespace {

constexpr int kPollMs = 20;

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

QString windowArg(quint64 window)
{
    return QString::number(window);
}

// A number that xwininfo prints as "label: N".
std::optional<int> xwininfoField(const QByteArray& out, const char* label)
{
    const QRegularExpression re(QStringLiteral(R"(^\s*%1:\s*(-?\d+)\s*$)")
                                    .arg(QRegularExpression::escape(QLatin1String(label))),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = re.match(QString::fromUtf8(out));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

QString lastLines(const QByteArray& text, int count = 5)
{
    QStringList lines = QString::fromLocal8Bit(text).trimmed().split(u'\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(u'\n');
}

} // namespace

// [SECTION] The desktop: X server and window manager started and stopped
X11Session::WindowManager X11Session::windowManagerFromEnvironment()
{
    const QString wanted = qEnvironmentVariable("ZUMPEL_TEST_WM").trimmed().toLower();
    for (const WindowManager candidate :
         {WindowManager::Openbox, WindowManager::Mutter, WindowManager::Xfwm4, WindowManager::Kwin,
          WindowManager::MutterWayland, WindowManager::KwinWayland}) {
        if (wanted == name(candidate)) {
            return candidate;
        }
    }
    if (!wanted.isEmpty()) {
        qWarning("ZUMPEL_TEST_WM=%s is not openbox, mutter, xfwm4, kwin, mutter-wayland or "
                 "kwin-wayland; using openbox",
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
    case WindowManager::Kwin:
        return QStringLiteral("kwin");
    case WindowManager::MutterWayland:
        return QStringLiteral("mutter-wayland");
    case WindowManager::KwinWayland:
        return QStringLiteral("kwin-wayland");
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

    // The scripts' own way to a private desktop: the script waits for the server and the
    // window manager, prints the display, and ends both when it is terminated.
    const QString script = QStringLiteral(ZUMPEL_XSERVER_SCRIPT);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XSERVER_TIMEOUT"), QString::number(std::max(1, timeoutMs / 1000)));
    m_desktop = makeProcess(env);
    const QString screen = QStringLiteral("%1x%2x24")
                               .arg(X11Session::kScreenSize.width())
                               .arg(X11Session::kScreenSize.height());
    if (!startGuarded(*m_desktop, script,
                      QStringList{screen, name(m_windowManagerKind)} + m_serverArguments,
                      int(deadline.remainingTime()))) {
        m_error = QStringLiteral("cannot start %1: %2").arg(script, m_desktop->errorString());
        stop();
        return false;
    }
    // DISPLAY=:N, then NAME=value for each variable the session adds, then "ready".
    QByteArray out;
    pollUntil(int(deadline.remainingTime()), [&] {
        out += m_desktop->readAllStandardOutput();
        return out.contains("ready\n") || m_desktop->state() == QProcess::NotRunning;
    });
    m_sessionEnvironment.clear();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    if (!out.contains("ready\n") || !lines.first().startsWith("DISPLAY=:") ||
        m_desktop->state() != QProcess::Running) {
        m_error = QStringLiteral("no X desktop with %1 from %2:\n%3")
                      .arg(name(m_windowManagerKind), script,
                           lastLines(m_desktop->readAllStandardError()));
        stop();
        return false;
    }
    for (const QByteArray& line : lines.mid(1, lines.size() - 2)) {
        const qsizetype equals = line.indexOf('=');
        m_sessionEnvironment.insert(QString::fromLocal8Bit(line.left(equals)),
                                    QString::fromLocal8Bit(line.mid(equals + 1)));
    }
    m_display = QString::fromLatin1(lines.first().mid(lines.first().indexOf('=') + 1));
    return true;
}

void X11Session::stop()
{
    stopProcess(m_desktop);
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
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

// [SECTION] Programs on the display: environment, commands, launches
QProcessEnvironment X11Session::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    for (const char* name : {"WAYLAND_DISPLAY", "XAUTHORITY", "XDG_SESSION_TYPE",
                             "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(m_sessionEnvironment);
    if (!isWayland()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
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
    // The program tells, with the time since its start, each step by which it fits a window to
    // the window manager's frame: a failed test's output then shows what the window manager did.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zumpel.windowframe.debug=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
               QStringLiteral("%{time process} %{if-category}%{category}: %{endif}%{message}"));
    env.insert(extra);
    auto process = makeProcess(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startGuarded(*process, program, args, 10000);
    return process;
}

// [SECTION] Windows: found by title, their geometry, states and actions
quint64 X11Session::waitForWindow(const QString& title, int timeoutMs) const
{
    quint64 found = 0;
    pollUntil(timeoutMs, [&] {
        // The program's own windows, by their class: mutter's frames, drawn by a client of its
        // own (mutter-x11-frames), carry the title of the window they frame.
        const CommandResult search = run(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--class"), m_programClass});
        // The title must be exact.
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
    const CommandResult result =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowArg(window),
                                      QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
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
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArg(window)});
    const CommandResult extents = run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), windowArg(window),
                                  QStringLiteral("-notype"), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info.ok || !extents.ok) {
        return std::nullopt;
    }

    auto field = [&info](const char* label) { return xwininfoField(info.out, label); };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");

    // _NET_FRAME_EXTENTS = left, right, top, bottom
    const QRegularExpressionMatch frame =
        QRegularExpression(QStringLiteral(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))"))
            .match(QString::fromUtf8(extents.out));
    // A window manager that frames nothing (mutter, for a window that asks for no decoration)
    // may leave the extents unset: none, for a window that draws its own frame.
    if (!x || !y || !width || !height || (!frame.hasMatch() && !m_framesDrawnByProgram)) {
        return std::nullopt;
    }
    WindowGeometry geometry;
    geometry.client = QRect(*x, *y, *width, *height);
    if (frame.hasMatch()) {
        geometry.frame = QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                  frame.captured(2).toInt(), frame.captured(4).toInt());
    }
    if (m_framesDrawnByProgram && geometry.frame.isNull()) {
        geometry.frame = frameDrawnByWine(window);
        geometry.client = geometry.client.marginsRemoved(geometry.frame);
    }
    return geometry;
}

QMargins X11Session::frameDrawnByWine(quint64 window) const
{
    // Wine draws Windows' classic frame at 96 dpi, its metrics those of a new prefix: a title
    // bar of 19 pixels (SM_CYCAPTION) inside the border, and a border of 4 pixels (SM_CXFRAME)
    // round a window the user can resize, 3 (SM_CXDLGFRAME) round one of fixed size. Wine tells
    // the window manager a window is of fixed size by minimum and maximum sizes alike in
    // WM_NORMAL_HINTS; that is all of the style the X window shows.
    constexpr int kCaption = 19, kSizingBorder = 4, kFixedBorder = 3;
    const CommandResult hints =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("WM_NORMAL_HINTS")});
    const QRegularExpression size(
        QStringLiteral(R"(program specified (minimum|maximum) size: (\d+) by (\d+))"));
    QStringList sizes[2];
    for (const QRegularExpressionMatch& match : size.globalMatch(QString::fromUtf8(hints.out))) {
        sizes[match.captured(1) == QStringLiteral("maximum")] +=
            match.captured(2) + u'x' + match.captured(3);
    }
    const bool fixed = !sizes[0].isEmpty() && sizes[0] == sizes[1];
    const int border = fixed ? kFixedBorder : kSizingBorder;
    return QMargins(border, border + kCaption, border, border);
}

bool X11Session::isViewable(quint64 window) const
{
    const CommandResult info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArg(window)});
    return info.ok && info.out.contains("Map State: IsViewable");
}

bool X11Session::isActive(quint64 window) const
{
    const CommandResult result =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                      QStringLiteral("_NET_ACTIVE_WINDOW")});
    // _NET_ACTIVE_WINDOW: window id # 0x1e00006
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral(R"(#\s*(0x[0-9a-fA-F]+))"))
                                           .match(QString::fromLatin1(result.out));
    return result.ok && id.hasMatch() && id.captured(1).toULongLong(nullptr, 16) == window;
}

QStringList X11Session::atomList(quint64 window, const QString& property,
                                 const QString& prefix) const
{
    const CommandResult result =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("-notype"), property});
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
            {QStringLiteral("-id"), windowArg(window), QStringLiteral("WM_STATE")});
    return result.ok && result.out.contains("window state: Iconic");
}

// [SECTION] Screenshots
QImage X11Session::screenshot(const QRect& area) const
{
    if (isWayland()) {
        return composedScreenshot();
    }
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
    // Back into screen coordinates. The grab of an area reaching past the root window is cut at
    // its edge; a root wider or taller than kScreenSize (see setServerArguments) widens the image.
    const QPoint corner(std::max(0, area.x()), std::max(0, area.y()));
    QImage screen(X11Session::kScreenSize.expandedTo(QSize(corner.x(), corner.y()) + image.size()),
                  QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter(&screen).drawImage(corner, image);
    return screen;
}

QImage X11Session::composedScreenshot() const
{
    // XWayland has no screen of its own to grab: the compositor puts the windows together, out
    // of the X server's reach. So they are put together here the same way: each window the
    // window manager stacks, bottom to top, grabbed whole from its frame window and cut to the
    // frame it shows, over black.
    const CommandResult stacking =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                      QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!stacking.ok) {
        qWarning("screenshot failed: %s", stacking.err.constData());
        return {};
    }
    const CommandResult root = run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    const auto width = xwininfoField(root.out, "Width");
    const auto height = xwininfoField(root.out, "Height");
    QImage screen(X11Session::kScreenSize.expandedTo(QSize(width.value_or(0), height.value_or(0))),
                  QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    static const QRegularExpression windowId(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& id :
         windowId.globalMatch(QString::fromLatin1(stacking.out))) {
        const quint64 window = id.captured().toULongLong(nullptr, 16);
        const std::optional<WindowGeometry> geometry = windowGeometry(window);
        const CommandResult tree =
            run(QStringLiteral("xwininfo"),
                {QStringLiteral("-children"), QStringLiteral("-id"), windowArg(window)});
        const QRegularExpressionMatch parent =
            QRegularExpression(QStringLiteral(R"(Parent window id: (0x[0-9a-fA-F]+))"))
                .match(QString::fromLatin1(tree.out));
        if (!geometry || !parent.hasMatch() || !isViewable(window)) {
            continue; // gone or hidden since the list was read
        }
        const quint64 frame = parent.captured(1).toULongLong(nullptr, 16);
        const CommandResult info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowArg(frame)});
        const CommandResult grab =
            run(QStringLiteral("import"),
                {QStringLiteral("-window"), windowArg(frame), QStringLiteral("png:-")}, 15000);
        const auto x = xwininfoField(info.out, "Absolute upper-left X");
        const auto y = xwininfoField(info.out, "Absolute upper-left Y");
        if (!grab.ok || !x || !y) {
            continue;
        }
        painter.setClipRect(geometry->outer());
        painter.drawImage(QPoint(*x, *y), QImage::fromData(grab.out, "PNG"));
    }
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

QImage X11Session::windowPicture(quint64 window) const
{
    const CommandResult grab =
        run(QStringLiteral("import"),
            {QStringLiteral("-window"), windowArg(window), QStringLiteral("png:-")}, 15000);
    if (!grab.ok) {
        qWarning("grabbing window %s failed: %s", qPrintable(windowArg(window)),
                 grab.err.constData());
        return {};
    }
    return QImage::fromData(grab.out, "PNG").convertToFormat(QImage::Format_RGB32);
}

QString X11Session::saveScreenshotIfFailed() const
{
    if (!QTest::currentTestFailed() || !m_desktop) {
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

// [SECTION] Input, and requests to the window manager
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

bool X11Session::drag(QPoint from, QPoint to) const
{
    constexpr int steps = 10;
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                     QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= steps; ++step) {
        const QPoint point = from + (to - from) * step / steps;
        args << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
             << QString::number(point.x()) << QString::number(point.y());
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    return run(QStringLiteral("xdotool"), args).ok;
}

bool X11Session::passPointerOver(QPoint inside, QPoint outside) const
{
    QStringList args;
    for (const QPoint point : {outside, inside, outside}) {
        args << QStringLiteral("mousemove") << QString::number(point.x())
             << QString::number(point.y());
    }
    return run(QStringLiteral("xdotool"), args).ok;
}

bool X11Session::move(quint64 window, QPoint to) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowmove"), QStringLiteral("--sync"), windowArg(window),
                QString::number(to.x()), QString::number(to.y())})
        .ok;
}

bool X11Session::resizeClient(quint64 window, QSize size) const
{
    // The X window of a program that draws its own frame holds that frame too.
    QSize xSize = size;
    if (m_framesDrawnByProgram) {
        const auto geometry = windowGeometry(window);
        if (!geometry) {
            return false;
        }
        xSize = geometry->outer().size() - geometry->client.size() + size;
    }
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowsize"), QStringLiteral("--sync"), windowArg(window),
                QString::number(xSize.width()), QString::number(xSize.height())})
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
