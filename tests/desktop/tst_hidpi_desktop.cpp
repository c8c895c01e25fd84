// The installed program under Qt's screen scale factors on a private X desktop: its three
// windows open where their descriptions put them and at their sizes, scaled to device pixels,
// the window manager's frame included, and the About box centred on the screen.
// Every data row starts the program afresh with its own QT_SCALE_FACTOR.

#include "DesktopTest.h"
#include "ImageProbe.h"

#include <QProcess>
#include <QTest>

#include <cmath>

using namespace Zumpel;

namespace {

// A place or size is right when it is the designed one times the scale, give or take the
// rounding of one device pixel.
constexpr double kTolerance = 1.0;
// Well inside the field of the main window at its first showing, in logical pixels below the
// client area's top-left corner (menu bar included).
constexpr QPoint kInsideField(180, 170);
// Gaps between the words of one menu item are narrower than this, in logical pixels.
constexpr int kWordGap = 12;

QString rectText(const QRectF& rect)
{
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

QRectF scaled(const QRect& rect, double scale)
{
    return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale);
}

bool near(const QRect& actual, const QRectF& expected)
{
    return std::abs(actual.x() - expected.x()) <= kTolerance &&
           std::abs(actual.y() - expected.y()) <= kTolerance &&
           std::abs(actual.width() - expected.width()) <= kTolerance &&
           std::abs(actual.height() - expected.height()) <= kTolerance;
}

} // namespace

class HiDpiDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    HiDpiDesktopTest() : DesktopTest(Launch::ByTheTest) {}

private slots:
    void windowsOpenAtTheirScaledPlaces_data();
    void windowsOpenAtTheirScaledPlaces();

private:
    // The window's outer frame once it matches `expected`, or the last one seen after a while.
    QRect frameNear(quint64 window, const QRectF& expected) const;
    // Clicks the main window's menu item and waits for the window titled `title`.
    quint64 open(quint64 mainWindow, MenuItem item, const QString& title, double scale) const;

    void testEnded() override;

    // Started with its scale factor, so not a Program, which reads the screen at scale 1.
    std::unique_ptr<QProcess> m_scaled;
};

void HiDpiDesktopTest::testEnded()
{
    if (m_scaled && m_scaled->state() != QProcess::NotRunning) {
        m_scaled->kill();
        m_scaled->waitForFinished(5000);
    }
    m_scaled.reset();
}

QRect HiDpiDesktopTest::frameNear(quint64 window, const QRectF& expected) const
{
    // A window settles its frame right after it is mapped.
    QRect frame;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const auto geometry = m_session.windowGeometry(window);
            frame = geometry ? geometry->outer() : QRect();
            return near(frame, expected);
        },
        3000));
    return frame;
}

quint64 HiDpiDesktopTest::open(quint64 mainWindow, MenuItem item, const QString& title,
                               double scale) const
{
    // The menu bar lies between the client area's top and the field.
    const auto geometry = m_session.windowGeometry(mainWindow);
    if (!geometry) {
        return 0;
    }
    const QRect client = geometry->client;
    const QImage image = m_session.settledScreenshot(5000, geometry->outer());
    const QPoint seed = client.topLeft() + kInsideField * scale;
    const QRect field = ImageProbe::regionAround(image, seed);
    const int bevel = int(std::ceil(2 * scale));
    const QRect bar(client.left(), client.top() + 2, client.width(),
                    field.top() - client.top() - 2 - bevel - 2);
    const QList<QPair<int, int>> items =
        findMenuItems(image, bar, int(std::lround(kWordGap * scale)));
    // The three items stand at the left; anything dark further right is no item.
    if (!field.isValid() || bar.height() <= 0 || items.size() < 3) {
        qWarning("menu bar not found: field %s, %lld items", qPrintable(rectText(field)),
                 qlonglong(items.size()));
        return 0;
    }
    const auto [left, right] = items.at(item);
    if (!m_session.click(QPoint(client.left() + (left + right) / 2, bar.center().y()))) {
        return 0;
    }
    return m_session.waitForWindow(title, 5000);
}

void HiDpiDesktopTest::windowsOpenAtTheirScaledPlaces_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void HiDpiDesktopTest::windowsOpenAtTheirScaledPlaces()
{
    QFETCH(double, scale);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    m_scaled = m_session.launch(m_installation.binary(), {}, environment);
    QVERIFY2(m_scaled->state() == QProcess::Running, qPrintable(m_scaled->errorString()));

    // The main window: its stored place and outer size.
    const quint64 main = m_session.waitForWindow(kMainTitle, 15000);
    QVERIFY2(main != 0, "the main window did not show");
    const QRectF mainExpected = scaled(kMainFrame, scale);
    const QRect mainFrame = frameNear(main, mainExpected);
    QVERIFY2(near(mainFrame, mainExpected),
             qPrintable(QStringLiteral("main window %1, expected %2")
                            .arg(rectText(mainFrame), rectText(mainExpected))));

    // The help window: likewise.
    const quint64 help = open(main, HelpItem, kHelpTitle, scale);
    QVERIFY2(help != 0, "the help window did not open");
    const QRectF helpExpected = scaled(kHelpFrame, scale);
    const QRect helpFrame = frameNear(help, helpExpected);
    QVERIFY2(near(helpFrame, helpExpected),
             qPrintable(QStringLiteral("help window %1, expected %2")
                            .arg(rectText(helpFrame), rectText(helpExpected))));
    QVERIFY(m_session.activate(help));
    QVERIFY(m_session.key({QStringLiteral("alt+F4")}));
    QVERIFY2(closed(help), "the help window did not close");

    // The About box: its client size, and the whole window in the middle of the screen.
    const quint64 about = open(main, AboutItem, kAboutTitle, scale);
    QVERIFY2(about != 0, "the About box did not open");
    const auto aboutCentred = [&](const X11Session::WindowGeometry& geometry) {
        const QRect outer = geometry.outer();
        return QRectF(
            (kScreenSize.width() - outer.width()) / 2.0,
            (kScreenSize.height() - outer.height()) / 2.0,
            kAboutClientSize.width() * scale + geometry.frame.left() + geometry.frame.right(),
            kAboutClientSize.height() * scale + geometry.frame.top() + geometry.frame.bottom());
    };
    std::optional<X11Session::WindowGeometry> geometry;
    QRectF aboutExpected;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            geometry = m_session.windowGeometry(about);
            if (!geometry) {
                return false;
            }
            aboutExpected = aboutCentred(*geometry);
            return near(geometry->outer(), aboutExpected);
        },
        3000));
    QVERIFY(geometry);
    QVERIFY2(near(geometry->outer(), aboutExpected),
             qPrintable(QStringLiteral("About box %1, expected %2")
                            .arg(rectText(geometry->outer()), rectText(aboutExpected))));
    QVERIFY(m_session.activate(about));
    QVERIFY(m_session.key({QStringLiteral("Return")}));
    QVERIFY2(closed(about), "the About box did not close");
}

QTEST_GUILESS_MAIN(HiDpiDesktopTest)
#include "tst_hidpi_desktop.moc"
