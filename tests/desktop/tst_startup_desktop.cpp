// Starts the real program on a private X desktop and checks what a player sees first: where the
// window is, the ball waiting in the field's top-left corner, and a clean exit when closed.

#include "ImageProbe.h"
#include "X11Session.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Зумпель");
// Outer frame, window manager decoration included.
constexpr QRect kOuterFrame(153, 67, 554, 441);
constexpr QSize kBallSize(33, 33);
const QColor kBallOutline(0xff, 0x00, 0x00);
const QColor kBallFill(0xff, 0xff, 0x00);
// The field (361x296) starts at the client area's top-left, right under the menu bar; this
// point is inside it for any menu bar up to ~120 px high and far from the ball in its corner.
constexpr QPoint kInsideField(180, 170);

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

class StartupDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void outerFrameHasDesignedPlaceAndSize();
    void fieldBevelIsLightTopLeftDarkBottomRight();
    void fieldBevelIsOnePixelWide_data();
    void fieldBevelIsOnePixelWide();
    void ballStartsInFieldCorner();
    // Last: it ends the program.
    void closingThroughWindowManagerExitsCleanly();

private:
    struct FieldShot
    {
        QImage image;
        QRect fill; // the field without its bevel
    };
    const FieldShot& fieldShot();

    X11Session m_session;
    std::unique_ptr<QProcess> m_program;
    quint64 m_window = 0;
    std::optional<FieldShot> m_fieldShot;
};

void StartupDesktopTest::initTestCase()
{
    auto screenshotOnFailure = qScopeGuard([this] { m_session.saveScreenshotIfFailed(); });
    QVERIFY2(QFileInfo(QStringLiteral(ZUMPEL_BINARY)).isExecutable(),
             "program not built: " ZUMPEL_BINARY);
    QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));

    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    m_program = m_session.launch(QStringLiteral(ZUMPEL_BINARY));
    QVERIFY2(m_program->state() == QProcess::Running, qPrintable(m_program->errorString()));
    m_window = m_session.waitForWindow(kTitle, 15000);
    QVERIFY2(m_window != 0, m_program->state() == QProcess::Running
                                ? "no visible window titled exactly \"Зумпель\" appeared"
                                : "the program exited before showing its window");
    qInfo("window shown on %s %lld ms after launch", qPrintable(m_session.display()),
          sinceLaunch.elapsed());
}

void StartupDesktopTest::cleanup()
{
    m_session.saveScreenshotIfFailed();
}

void StartupDesktopTest::cleanupTestCase()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
}

void StartupDesktopTest::outerFrameHasDesignedPlaceAndSize()
{
    std::optional<X11Session::WindowGeometry> geometry;
    // The program may still be settling its frame right after mapping; on a timeout the
    // comparison below reports the last geometry seen.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            geometry = m_session.windowGeometry(m_window);
            return geometry && geometry->outer() == kOuterFrame;
        },
        5000));
    QVERIFY2(geometry, "the window manager never framed the window");
    QCOMPARE(geometry->outer(), kOuterFrame);
}

const StartupDesktopTest::FieldShot& StartupDesktopTest::fieldShot()
{
    // Nothing moves until the player acts, so one picture serves every check of the field.
    if (!m_fieldShot) {
        FieldShot& shot = m_fieldShot.emplace();
        if (const auto geometry = m_session.windowGeometry(m_window)) {
            shot.image = m_session.settledScreenshot();
            shot.fill =
                ImageProbe::regionAround(shot.image, geometry->client.topLeft() + kInsideField);
        }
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

void StartupDesktopTest::closingThroughWindowManagerExitsCleanly()
{
    QVERIFY(m_session.closeViaWindowManager(m_window));
    QVERIFY2(m_program->waitForFinished(10000), "the program is still running 10 s after close");
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(StartupDesktopTest)
#include "tst_startup_desktop.moc"
