// Installs the program, starts it the way its desktop entry says on a private X desktop, and
// checks what a player sees first: where the window and its controls are, the ball waiting in
// the field's top-left corner, the focus on «пуск», how the desktop knows the window, and a clean
// exit when closed.

// Index of this file:
//   [SECTION] Helpers: desktop entry, WM_CLASS, points around the field
//   [SECTION] Fixture: the program started as its desktop entry says
//   [SECTION] The outer frame's place and size
//   [SECTION] The field: its bevel and the ball in its corner
//   [SECTION] Controls and scroll bars where the layout puts them
//   [SECTION] How the desktop knows the window
//   [SECTION] Focus, then closing through the window manager

#include "DesktopTest.h"
#include "ImageProbe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

using namespace Zumpel;

// [SECTION] Helpers: desktop entry, WM_CLASS, points around the field
namespace {

const QColor kBallOutline = kRed;
const QColor kBallFill = kYellow;

// The [Desktop Entry] group of a desktop file: key -> value, localised keys as written.
QHash<QString, QString> readDesktopEntry(const QString& path)
{
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return entry;
    }
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'[')) {
            inGroup = line.trimmed() == QStringLiteral("[Desktop Entry]");
        } else if (inGroup && line.contains(u'=') && !line.startsWith(u'#')) {
            const qsizetype equals = line.indexOf(u'=');
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return entry;
}

// WM_CLASS(STRING) = "instance", "class"
QStringList windowClass(const X11Session& session, quint64 window)
{
    const auto result =
        session.run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_CLASS")});
    QStringList parts;
    const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (const auto& match : quoted.globalMatch(QString::fromUtf8(result.out))) {
        parts += match.captured(1);
    }
    return parts;
}

enum class Side
{
    Left,
    Top,
    Right,
    Bottom
};

// The pixel `distance` steps outside the field's fill, halfway along `side`, away from the ball.
QPoint outside(const QRect& fill, Side side, int distance)
{
    switch (side) {
    case Side::Left:
        return {fill.left() - distance, fill.center().y()};
    case Side::Top:
        return {fill.center().x(), fill.top() - distance};
    case Side::Right:
        return {fill.right() + distance, fill.center().y()};
    case Side::Bottom:
        return {fill.center().x(), fill.bottom() + distance};
    }
    return {};
}

} // namespace

// [SECTION] Fixture: the program started as its desktop entry says
class StartupDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    StartupDesktopTest() : DesktopTest(Launch::Once) {}

private slots:
    void cleanupTestCase();

    void outerFrameHasDesignedPlaceAndSize();
    void fieldBevelIsLightTopLeftDarkBottomRight();
    void fieldBevelIsOnePixelWide_data();
    void fieldBevelIsOnePixelWide();
    void ballStartsInFieldCorner();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void barsShowTheirMinimum();
    void desktopKnowsTheWindowByItsEntry();
    void frameOffersMinimiseMaximiseAndClose();
    // After the checks of the first picture: the ball moves from here on.
    void startButtonHasTheFocus();
    // Last: it ends the program.
    void closingThroughWindowManagerExitsCleanly();

private:
    struct FieldShot
    {
        QImage image;
        QRect fill; // the field without its bevel
    };
    const FieldShot& fieldShot();

    void desktopReady() override;

    QHash<QString, QString> m_entry;
    QProcess* m_program = nullptr;
    quint64 m_window = 0;
    std::optional<FieldShot> m_fieldShot;
};

void StartupDesktopTest::desktopReady()
{
    QVERIFY2(QFileInfo(QStringLiteral(ZUMPEL_BINARY)).isExecutable(),
             "program not built: " ZUMPEL_BINARY);

    // Started as a launcher starts it: the entry's Exec, found on the installed PATH. The
    // Windows program has no desktop entry: Wine starts it bare.
    QStringList exec{QStringLiteral("zumpel")};
    if (!underWine()) {
        m_entry = readDesktopEntry(m_installation.desktopEntry());
        exec = m_entry.value(QStringLiteral("Exec")).split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(!exec.isEmpty(), qPrintable(m_installation.desktopEntry() + " has no Exec line"));
    }
    const QString program = m_installation.prefix() + QStringLiteral("/bin/") + exec.first();
    QVERIFY2(QFileInfo(program).isExecutable(),
             qPrintable("the entry's Exec names no installed program: " + exec.first()));

    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    m_zumpel.emplace(m_session);
    QVERIFY2(m_zumpel->start(program, exec.mid(1)), qPrintable(m_zumpel->errorString()));
    m_program = &m_zumpel->process();
    m_window = m_zumpel->window();
    qInfo("window shown on %s %lld ms after launch", qPrintable(m_session.display()),
          sinceLaunch.elapsed());
}

void StartupDesktopTest::cleanupTestCase()
{
    m_zumpel.reset();
}

// [SECTION] The outer frame's place and size
void StartupDesktopTest::outerFrameHasDesignedPlaceAndSize()
{
    // The program may still be settling its frame right after mapping; on a timeout the
    // comparison reports the last frame seen.
    QCOMPARE(settledFrame(m_window, kMainFrame), kMainFrame);
}

// [SECTION] The field: its bevel and the ball in its corner
const StartupDesktopTest::FieldShot& StartupDesktopTest::fieldShot()
{
    // Nothing moves until the player acts, so the settled picture of the first showing serves
    // every check of the field.
    if (!m_fieldShot) {
        const Program::Scene& first = m_zumpel->firstLook();
        m_fieldShot.emplace(FieldShot{first.image, first.field});
    }
    return *m_fieldShot;
}

void StartupDesktopTest::fieldBevelIsLightTopLeftDarkBottomRight()
{
    const FieldShot& shot = fieldShot();
    QVERIFY2(!shot.image.isNull() && shot.fill.isValid(), "could not capture the field");
    auto line = [&shot](Side side) {
        return ImageProbe::colorAt(shot.image, outside(shot.fill, side, 1));
    };
    QCOMPARE(line(Side::Top), line(Side::Left));
    QCOMPARE(line(Side::Bottom), line(Side::Right));
    QCOMPARE_GT(line(Side::Left).lightness(), line(Side::Right).lightness());
}

void StartupDesktopTest::fieldBevelIsOnePixelWide_data()
{
    QTest::addColumn<Side>("side");
    QTest::newRow("left") << Side::Left;
    QTest::newRow("top") << Side::Top;
    QTest::newRow("right") << Side::Right;
    QTest::newRow("bottom") << Side::Bottom;
}

void StartupDesktopTest::fieldBevelIsOnePixelWide()
{
    QFETCH(Side, side);
    if (underWine() && side == Side::Top) {
        QSKIP("the menu bar Wine draws right above the field is white, as the bevel's light "
              "line is; the left side shows that line's width");
    }
    const FieldShot& shot = fieldShot();
    QVERIFY2(!shot.image.isNull() && shot.fill.isValid(), "could not capture the field");
    const QColor line = ImageProbe::colorAt(shot.image, outside(shot.fill, side, 1));
    const QColor beyond = ImageProbe::colorAt(shot.image, outside(shot.fill, side, 2));
    QVERIFY2(line.isValid() && beyond.isValid(), "the field touches the screen edge");
    QVERIFY2(line != beyond, "the bevel line is wider than one pixel");
}

void StartupDesktopTest::ballStartsInFieldCorner()
{
    const auto geometry = m_session.windowGeometry(m_window);
    QVERIFY(geometry);
    const FieldShot& shot = fieldShot();
    QVERIFY2(!shot.image.isNull() && shot.fill.isValid(), "could not capture the field");
    // The field sits at the client area's left edge, so its fill starts one bevel pixel in.
    QCOMPARE(shot.fill.left(), geometry->client.left() + 1);

    // Search the bevel too, so a ball drawn one pixel too far up or left is caught.
    const QRect ball =
        ImageProbe::boundingBox(shot.image, kBallOutline, shot.fill.adjusted(-1, -1, 1, 1));
    QVERIFY2(!ball.isNull(), "no pure red ball outline in the field");
    QCOMPARE(ball.topLeft(), shot.fill.topLeft());
    QCOMPARE(ball.size(), kBallSize);
    QCOMPARE(ImageProbe::colorAt(shot.image, ball.center()), kBallFill);
}

// [SECTION] Controls and scroll bars where the layout puts them
void StartupDesktopTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QRect>("control");
    QTest::addColumn<bool>("isText");
    QTest::newRow("field") << kField << false;
    QTest::newRow("step across label") << kStepXLabel << true;
    QTest::newRow("step down label") << kStepYLabel << true;
    QTest::newRow("period label") << kPeriodLabel << true;
    QTest::newRow("step across bar") << kStepXBar << false;
    QTest::newRow("step down bar") << kStepYBar << false;
    QTest::newRow("period bar") << kPeriodBar << false;
    QTest::newRow("start button") << kStartButton << false;
    QTest::newRow("stop button") << kStopButton << false;
}

void StartupDesktopTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QRect, control);
    QFETCH(bool, isText);
    const Program::Scene& first = m_zumpel->firstLook();
    QVERIFY2(first.valid(), "could not capture the window");
    const QRect onScreen = control.translated(first.content.topLeft());

    // Everything drawn near the control, on the window's own colour: three pixels of margin
    // keep the neighbours out (the labels stand four pixels above their scroll bars).
    const QRect around = onScreen.adjusted(-3, -3, 3, 3).intersected(first.content);
    QRect drawn;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (QColor(first.image.pixel(x, y)) != m_zumpel->formColor()) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(!drawn.isNull(), "nothing drawn where the control should be");
    if (!isText) {
        QCOMPARE(drawn, onScreen);
        return;
    }
    // A label's caption starts with spaces and may fall short of the label's width.
    QVERIFY2(onScreen.contains(drawn),
             qPrintable(QStringLiteral("caption drawn at %1,%2 %3x%4, outside the label")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
    QCOMPARE_GE(drawn.left() - onScreen.left(), 6);
}

void StartupDesktopTest::barsShowTheirMinimum()
{
    // Steps 0 of 0..100 and period 1 of 1..100: all three thumbs at the left end, drawn alike.
    const Program::Scene& first = m_zumpel->firstLook();
    QVERIFY2(first.valid(), "could not capture the window");
    auto bar = [&first](const QRect& control) {
        return first.image.copy(control.translated(first.content.topLeft()));
    };
    QVERIFY(bar(kStepXBar) == bar(kStepYBar));
    QVERIFY(bar(kStepXBar) == bar(kPeriodBar));
}

// [SECTION] How the desktop knows the window
void StartupDesktopTest::desktopKnowsTheWindowByItsEntry()
{
    if (underWine()) {
        QSKIP("the desktop entry and icon belong to the Linux package; Wine names a Windows "
              "program's window class after its .exe");
    }
    // Task bars group windows by the class part of WM_CLASS and find their entry by it.
    const QStringList wmClass = windowClass(m_session, m_window);
    QCOMPARE(wmClass, QStringList({QStringLiteral("zumpel"), QStringLiteral("Zumpel")}));
    QCOMPARE(m_entry.value(QStringLiteral("StartupWMClass")), wmClass.last());

    // They label the window with its own title, which is also the entry's name.
    QCOMPARE(m_session.windowTitle(m_window), kMainTitle);
    QCOMPARE(m_entry.value(QStringLiteral("Name")), kMainTitle);

    // The entry's icon is the one installed into the hicolor theme under the same id.
    QCOMPARE(m_entry.value(QStringLiteral("Icon")), QStringLiteral(ZUMPEL_APP_ID));
    QCOMPARE(QImageReader(m_installation.icon()).size(), QSize(32, 32));
    QCOMPARE(QFileInfo(m_installation.desktopEntry()).completeBaseName(),
             QStringLiteral(ZUMPEL_APP_ID));

    // And the window brings its icon along for the task bar.
    const auto icon =
        m_session.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(m_window),
                                                QStringLiteral("_NET_WM_ICON")});
    QVERIFY2(icon.out.contains("Icon (32 x 32)"), icon.out.left(200).constData());
}

// The main window asks for a title bar with minimise, maximise and close and a window menu,
// and every window manager grants all of them. How they show differs: openbox and xfwm4 put the
// three buttons (and the icon) on the title bar; mutter, following GNOME's button layout, shows
// a close button only, and gives minimise and maximise through the window menu (Alt+Space, a
// right click on the title bar) and a double click on it. So the actions, not the buttons,
// are what the program can and does ask for.
void StartupDesktopTest::frameOffersMinimiseMaximiseAndClose()
{
    QStringList actions;
    QVERIFY(QTest::qWaitFor(
        [&] { return !(actions = m_session.allowedActions(m_window)).isEmpty(); }, 5000));
    for (const char* action :
         {"MOVE", "RESIZE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "CLOSE"}) {
        QVERIFY2(actions.contains(QLatin1String(action)), qPrintable(actions.join(u',')));
    }
}

// [SECTION] Focus, then closing through the window manager
void StartupDesktopTest::startButtonHasTheFocus()
{
    // Tab order: «пуск», «стоп», then the step across bar. From «пуск» two Tabs reach that bar
    // and End sets the step to 100; the running timer (1 s) then moves the ball 100 px a tick.
    QVERIFY(m_zumpel->keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("End")}));
    Program::Scene scene;
    const bool moved = m_zumpel->waitFor(
        [](const Program::Scene& s) { return !s.ball.isNull() && !s.ballAtStart(); }, 5000, &scene);
    QVERIFY2(moved, qPrintable("the ball did not move: " + scene.describe()));
    QVERIFY2(scene.ballWhole(), qPrintable(scene.describe()));
    const QPoint position = scene.ballPosition();
    QCOMPARE(position.y(), 1);
    // One tick, or two if a look came late.
    QVERIFY2(position.x() == 101 || position.x() == 201, qPrintable(scene.describe()));
}

void StartupDesktopTest::closingThroughWindowManagerExitsCleanly()
{
    QVERIFY(m_session.closeViaWindowManager(m_window));
    QVERIFY2(m_zumpel->waitForExit(10000), "the program is still running 10 s after close");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(StartupDesktopTest)
#include "tst_startup_desktop.moc"
