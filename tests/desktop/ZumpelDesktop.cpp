// Index of this file:
//   [SECTION] Helpers: layout constants, installed files, pixels, centring
//   [SECTION] Menu bar items in a screenshot
//   [SECTION] Installation
//   [SECTION] Scene: one look at the window
//   [SECTION] Program: started, ended, its layout learnt
//   [SECTION] Input: clicks on controls, arrows and menus, keys
//   [SECTION] Looking: the field and the ball on screen
//   [SECTION] Waiting: for a condition, for the ball to rest or stop
//   [SECTION] Window size and its scroll bars

#include "ZumpelDesktop.h"

#include "ImageProbe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <map>

namespace Zumpel {

// [SECTION] Helpers: layout constants, installed files, pixels, centring
namespace {

// A point well inside the field of the window at its first showing, away from the ball in its
// corner; in client coordinates, so below any menu bar up to ~120 px high.
constexpr QPoint kInsideField(180, 170);
// How far in from a scroll bar's end its arrow is clicked.
constexpr int kArrowInset = 6;
// Text in the menu bar is darker than this; gaps narrower than kWordGap are inside an item.
constexpr int kTextLightness = 128;
constexpr int kWordGap = 12;

QString appFile(const QString& prefix, const QString& folder, const QString& suffix)
{
    return prefix + u'/' + folder + u'/' + QStringLiteral(ZUMPEL_APP_ID) + suffix;
}

QString rectText(const QRect& rect)
{
    if (rect.isNull()) {
        return QStringLiteral("none");
    }
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Whether any pixel of `area` differs from `color`.
bool anyPixelOtherThan(const QImage& image, const QRect& area, QColor color)
{
    const QRect clipped = area.intersected(image.rect());
    if (clipped.isEmpty()) {
        return false;
    }
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (QColor(image.pixel(x, y)).rgb() != color.rgb()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

const WindowDesign& design(const QString& unit)
{
    // Read once, before the tests run; the window units are never changed meanwhile.
    static std::map<QString, WindowDesign> designs;
    auto found = designs.find(unit);
    if (found == designs.end())
        found = designs
                    .emplace(unit, WindowDesign(QStringLiteral(ZUMPEL_RESOURCES_DIR "/") + unit +
                                                QStringLiteral(".form")))
                    .first;
    return found->second;
}

QRect designed(const char* control)
{
    return design(QStringLiteral("Unit1")).bounds(QString::fromLatin1(control));
}

QRect centredFrame(const QRect& area, QSize outer)
{
    return QRect(area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                         (area.height() - outer.height()) / 2),
                 outer);
}

// [SECTION] Menu bar items in a screenshot
QList<QPair<int, int>> findMenuItems(const QImage& image, const QRect& bar, int wordGap)
{
    QList<QPair<int, int>> items;
    int runStart = -1, runEnd = -1;
    for (int x = 0; x < bar.width(); ++x) {
        bool text = false;
        for (int y = bar.top(); y <= bar.bottom() && !text; ++y) {
            text =
                ImageProbe::colorAt(image, QPoint(bar.left() + x, y)).lightness() < kTextLightness;
        }
        if (!text) {
            continue;
        }
        if (runStart >= 0 && x - runEnd > wordGap) {
            items.append({runStart, runEnd});
            runStart = -1;
        }
        if (runStart < 0) {
            runStart = x;
        }
        runEnd = x;
    }
    if (runStart >= 0) {
        items.append({runStart, runEnd});
    }
    return items;
}

// [SECTION] Installation
QString windowsProgram()
{
    return qEnvironmentVariable("ZUMPEL_TEST_WINE_PROGRAM");
}

bool Installation::install()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot create a temporary directory: ") + m_dir.errorString();
        return false;
    }
    if (underWine()) {
        return installWineStarter();
    }
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(ZUMPEL_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(ZUMPEL_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix()});
    const bool finished = cmake.waitForFinished(60000);
    if (!finished || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0) {
        m_error = QStringLiteral("cmake --install %1 --prefix %2 failed: %3\n%4")
                      .arg(QStringLiteral(ZUMPEL_BUILD_DIR), prefix(), cmake.errorString(),
                           QString::fromLocal8Bit(cmake.readAll()));
        return false;
    }
    if (!QFileInfo(binary()).isExecutable()) {
        m_error = QStringLiteral("cmake --install left no program at ") + binary();
        return false;
    }
    return true;
}

bool Installation::installWineStarter()
{
    // The loader runs the program in its own process, so the exit code and the process the
    // tests signal and end are the program's. Single quotes: the paths come from CMake. Wine's
    // services (services.exe, rpcss.exe...) are started first by a console program that opens
    // no window, with no standard streams: the first program of the persistent server starts
    // them, and they would keep its standard error, a test's pipe to CTest, which then waits
    // for them until the test's timeout.
    const QString wine = qEnvironmentVariable("ZUMPEL_TEST_WINE", QStringLiteral("wine"));
    if (!QFileInfo(windowsProgram()).isFile()) {
        m_error = QStringLiteral("no Windows program at ") + windowsProgram();
        return false;
    }
    QDir().mkpath(QFileInfo(binary()).path());
    QFile script(binary());
    if (!script.open(QIODevice::WriteOnly) ||
        script.write(QStringLiteral("#!/bin/sh\n'%1' cmd /c exit </dev/null >/dev/null 2>&1\n"
                                    "exec '%1' '%2' \"$@\"\n")
                         .arg(wine, windowsProgram())
                         .toUtf8()) < 0 ||
        !script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_error = QStringLiteral("cannot write ") + binary() + QStringLiteral(": ") +
                  script.errorString();
        return false;
    }
    return true;
}

QString Installation::desktopEntry() const
{
    return appFile(prefix(), QStringLiteral("share/applications"), QStringLiteral(".desktop"));
}

QString Installation::icon() const
{
    return appFile(prefix(), QStringLiteral("share/icons/hicolor/32x32/apps"),
                   QStringLiteral(".png"));
}

QString Installation::metainfo() const
{
    return appFile(prefix(), QStringLiteral("share/metainfo"), QStringLiteral(".metainfo.xml"));
}

// [SECTION] Scene: one look at the window
QColor Program::Scene::ballFill() const
{
    return ImageProbe::colorAt(image, ball.center());
}

QString Program::Scene::describe() const
{
    if (image.isNull()) {
        return QStringLiteral("no screenshot");
    }
    QString text = QStringLiteral("client %1, field %2, ball %3")
                       .arg(rectText(geometry.client), rectText(field), rectText(ball));
    if (!ball.isNull() && field.isValid()) {
        text += QStringLiteral(" at Left %1 Top %2, filled %3")
                    .arg(ballPosition().x())
                    .arg(ballPosition().y())
                    .arg(ballFill().name());
    }
    return text;
}

// [SECTION] Program: started, ended, its layout learnt
Program::Program(const X11Session& session) : m_session(session) {}

Program::~Program()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool Program::start(const QString& binary, const QStringList& args)
{
    if (startOnce(binary, args))
        return true;
    // Once in some hundred starts in the tests' one Wine server, the program ends before it
    // shows a window, saying nothing; until the cause is found, such a start is tried once more
    // and logged, and only a second one fails the test.
    if (!underWine() || m_process->state() == QProcess::Running)
        return false;
    qWarning("%s; starting it again", qPrintable(m_error));
    return startOnce(binary, args);
}

bool Program::startOnce(const QString& binary, const QStringList& args)
{
    m_process = m_session.launch(binary, args);
    if (m_process->state() != QProcess::Running) {
        m_error = QStringLiteral("cannot start %1: %2").arg(binary, m_process->errorString());
        return false;
    }
    // On a busy machine, under the sanitizers, with a compositing window manager drawing on
    // the CPU, a start may take many seconds.
    m_window = m_session.waitForWindow(kMainTitle, 2 * kPatientMs);
    if (m_window == 0) {
        m_error = m_process->state() == QProcess::Running
                      ? QStringLiteral("no visible window titled exactly \"Зумпель\" appeared")
                      : QStringLiteral("the program exited (code %1) before showing its window")
                            .arg(m_process->exitCode());
        return false;
    }
    return learnLayout();
}

bool Program::waitForExit(int timeoutMs)
{
    return m_process->state() == QProcess::NotRunning || m_process->waitForFinished(timeoutMs);
}

bool Program::learnLayout()
{
    // The program gives the window its final frame right after mapping it.
    std::optional<X11Session::WindowGeometry> geometry;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            geometry = m_session.windowGeometry(m_window);
            return geometry && geometry->outer() == kMainFrame;
        },
        kPatientMs));
    if (!geometry) {
        m_error = QStringLiteral("the window manager never framed the main window");
        return false;
    }
    const QRect client = geometry->client;
    const QPoint seed = client.topLeft() + kInsideField;
    // A compositing window manager (mutter) shows a mapped window only once it has drawn it;
    // on a busy machine two grabs in a row may still agree on the bare desktop.
    QImage image;
    QRect fill;
    const auto fieldFound = [&] {
        image = m_session.settledScreenshot(5000, geometry->outer());
        fill = ImageProbe::regionAround(image, seed);
        return !image.isNull() && fill.isValid() && fill.left() == client.left() + 1;
    };
    const auto ownPicture = [&] { return m_session.windowPicture(m_window); };
    // The field as the screen should show it, in the window's own coordinates.
    const auto drawnThere = [&](const QImage& own) {
        return !own.isNull() && ImageProbe::regionAround(own, kInsideField).left() == 1;
    };
    // Mutter 43 under load at times leaves a newly mapped window's client area on the screen as
    // it was before the program drew it: the server holds the drawing (the window's own
    // picture), later drawing there shows, yet the rest stays black until mutter redraws the
    // whole window, which the pointer coming in from outside makes it do (a move that began
    // inside it did not). A user would move the mouse; so does this, once, after a patient
    // wait and only when the window holds its field.
    QDeadlineTimer nudgeAt(kPatientMs);
    bool nudged = false;
    const auto fieldShown = [&] {
        if (fieldFound()) {
            return true;
        }
        if (!nudged && nudgeAt.hasExpired() && drawnThere(ownPicture())) {
            nudged = true;
            qWarning("the window manager did not show the window's drawn field on the screen "
                     "for %d s; the pointer passes over it",
                     kPatientMs / 1000);
            m_session.passPointerOver(seed, geometry->outer().bottomRight() + QPoint(20, 20));
        }
        return false;
    };
    if (!QTest::qWaitFor(fieldShown, 2 * kPatientMs)) {
        // Whether the program drew its field and the window manager does not show it, or the
        // program never drew it.
        const QImage own = ownPicture();
        const QString drawn = own.isNull()
                                  ? QStringLiteral("cannot be grabbed")
                                  : QStringLiteral("%1 there, region %2")
                                        .arg(ImageProbe::colorAt(own, kInsideField).name(),
                                             rectText(ImageProbe::regionAround(own, kInsideField)));
        m_error = QStringLiteral("no field found at the client area's left edge: client %1, "
                                 "region around %2,%3 is %4; the window's own picture is %5")
                      .arg(rectText(client))
                      .arg(seed.x())
                      .arg(seed.y())
                      .arg(rectText(fill), drawn);
        return false;
    }
    m_fieldColor = ImageProbe::colorAt(image, seed);
    // The field's bevel is the content area's first row.
    m_menuHeight = fill.top() - 1 - client.top();
    m_designContent = QSize(client.width(), client.height() - m_menuHeight);
    // Right of the labels, above the scroll bars: only the window's own colour there.
    m_formColor = ImageProbe::colorAt(image, client.topLeft() +
                                                 QPoint(client.width() - 4, m_menuHeight + 10));

    m_menuItems = findMenuItems(
        image, QRect(client.left(), client.top() + 2, client.width(), m_menuHeight - 4), kWordGap);

    m_firstLook.image = image;
    m_firstLook.geometry = *geometry;
    m_firstLook.content = QRect(client.left(), client.top() + m_menuHeight, client.width(),
                                client.height() - m_menuHeight);
    m_firstLook.field = fill;
    m_firstLook.ball = ImageProbe::boundingBox(image, kRed, fill.adjusted(-1, -1, 1, 1));
    return true;
}

// [SECTION] Input: clicks on controls, arrows and menus, keys
QPoint Program::onScreen(QPoint point, Qt::Edges anchors) const
{
    const auto geometry = m_session.windowGeometry(m_window);
    if (!geometry) {
        return {};
    }
    const QRect client = geometry->client;
    const QSize content(client.width(), client.height() - m_menuHeight);
    QPoint shift;
    if (anchors.testFlag(Qt::RightEdge)) {
        shift.rx() = content.width() - m_designContent.width();
    }
    if (anchors.testFlag(Qt::BottomEdge)) {
        shift.ry() = content.height() - m_designContent.height();
    }
    return client.topLeft() + QPoint(0, m_menuHeight) + point + shift;
}

bool Program::click(QPoint point, Qt::Edges anchors) const
{
    const QPoint target = onScreen(point, anchors);
    return !target.isNull() && m_session.click(target);
}

bool Program::clickStart() const
{
    return click(kStartButton.center(), kButtonAnchors);
}

bool Program::clickStop() const
{
    return click(kStopButton.center(), kButtonAnchors);
}

bool Program::clickArrow(const QRect& bar, bool up, int times) const
{
    const QPoint arrow(up ? bar.right() - kArrowInset : bar.left() + kArrowInset, bar.center().y());
    for (int i = 0; i < times; ++i) {
        if (!click(arrow, kBarAnchors)) {
            return false;
        }
    }
    return true;
}

bool Program::clickMenu(MenuItem item) const
{
    const auto geometry = m_session.windowGeometry(m_window);
    if (!geometry || item >= m_menuItems.size()) {
        return false;
    }
    const auto [left, right] = m_menuItems.at(item);
    return m_session.click(geometry->client.topLeft() +
                           QPoint((left + right) / 2, m_menuHeight / 2));
}

bool Program::keys(const QStringList& keys) const
{
    return m_session.activate(m_window) && m_session.key(keys);
}

// [SECTION] Looking: the field and the ball on screen
QRect Program::findField(const QImage& image, const QRect& content) const
{
    // Any two of these fill pixels are further apart than the ball is wide, so the ball covers
    // at most one of them. One more may lie in a pocket between the ball and the field's edge;
    // the largest region found is the field's fill.
    const QPoint fillCorner = content.topLeft() + QPoint(1, 1);
    QRect largest;
    for (const QPoint offset :
         {QPoint(0, 0), QPoint(kBallSize.width() + 2, 0), QPoint(0, kBallSize.height() + 2)}) {
        const QPoint seed = fillCorner + offset;
        if (ImageProbe::colorAt(image, seed) != m_fieldColor) {
            continue;
        }
        const QRect region = ImageProbe::regionAround(image, seed);
        if (qint64(region.width()) * region.height() > qint64(largest.width()) * largest.height()) {
            largest = region;
        }
    }
    return largest;
}

Program::Scene Program::look(const QRect& hidden) const
{
    Scene scene;
    const auto geometry = m_session.windowGeometry(m_window);
    if (!geometry) {
        return scene;
    }
    scene.geometry = *geometry;
    // Only the window: everything a look asks about is inside it.
    scene.image = m_session.screenshot(geometry->outer());
    if (scene.image.isNull()) {
        return scene;
    }
    const QRect client = geometry->client;
    scene.content = QRect(client.left(), client.top() + m_menuHeight, client.width(),
                          client.height() - m_menuHeight);
    scene.field = findField(scene.image, scene.content);
    if (!scene.field.isValid()) {
        return scene;
    }
    // The ball may lie on the bevel when it is a pixel out of line.
    const QRect area = scene.field.adjusted(-1, -1, 1, 1);
    if (hidden.isNull()) {
        scene.ball = ImageProbe::boundingBox(scene.image, kRed, area);
    } else {
        QImage visible = scene.image;
        QPainter(&visible).fillRect(hidden, Qt::black);
        scene.ball = ImageProbe::boundingBox(visible, kRed, area);
    }
    return scene;
}

// [SECTION] Waiting: for a condition, for the ball to rest or stop
bool Program::waitFor(const Condition& condition, int timeoutMs, Scene* last,
                      const QRect& hidden) const
{
    QDeadlineTimer deadline(timeoutMs);
    Scene scene;
    bool met = false;
    do {
        QTest::qWait(10);
        scene = look(hidden);
        met = scene.valid() && condition(scene);
    } while (!met && !deadline.hasExpired());
    if (last) {
        *last = scene;
    }
    return met;
}

bool Program::holds(const Condition& condition, int durationMs, Scene* last) const
{
    QDeadlineTimer deadline(durationMs);
    Scene scene;
    bool held = true;
    int looks = 0;
    do {
        QTest::qWait(10);
        scene = look();
        held = scene.valid() && condition(scene);
        ++looks;
    } while (held && (looks < 2 || !deadline.hasExpired()));
    if (last) {
        *last = scene;
    }
    return held;
}

bool Program::waitUntilBallRests(Scene* last, int timeoutMs) const
{
    // Only meaningful with a short timer period: at 1000 ms two looks may fall into one tick.
    Scene previous = look();
    return waitFor(
        [&previous](const Scene& scene) {
            const bool rests = !scene.ball.isNull() && scene.field == previous.field &&
                               scene.ball == previous.ball;
            previous = scene;
            return rests;
        },
        timeoutMs, last);
}

bool Program::moveBallAwayAndStop(Scene* rest) const
{
    // Stopped just after a bounce the ball may stand a step over an edge; then once more.
    const auto away = [](const Scene& s) { return s.ballWhole() && !s.ballAtStart(); };
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!clickStart() || !waitFor(away, 5000, rest) || !clickStop() ||
            !waitUntilBallRests(rest)) {
            return false;
        }
        if (away(*rest)) {
            return true;
        }
    }
    return false;
}

// [SECTION] Window size and its scroll bars
bool Program::resizeClient(QSize size) const
{
    return m_session.resizeClient(m_window, size) &&
           QTest::qWaitFor(
               [&] {
                   const auto geometry = m_session.windowGeometry(m_window);
                   return geometry && geometry->client.size() == size;
               },
               5000);
}

bool Program::horizontalScrollBarShown(const Scene& scene) const
{
    // The bottom rows of the client area, left, where nothing else reaches.
    const QRect client = scene.geometry.client;
    return anyPixelOtherThan(scene.image, QRect(client.left() + 20, client.bottom() - 3, 100, 4),
                             m_formColor);
}

bool Program::verticalScrollBarShown(const Scene& scene) const
{
    // The right-most columns of the client area, above the labels and the scroll bars.
    const QRect client = scene.geometry.client;
    return anyPixelOtherThan(scene.image, QRect(client.right() - 3, scene.content.top() + 2, 4, 38),
                             m_formColor);
}

} // namespace Zumpel
