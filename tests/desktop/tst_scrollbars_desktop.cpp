// Scroll bars on a private X desktop. The main window's own: they appear once the client area is
// narrower than the labels reach or lower than the scroll bars reach, and every appearance comes
// with a new client size that puts the ball back in the field's corner. The window's three
// scroll bar controls: the one Tab reaches shows it has the focus, as its desktop marks focus.
// Every data row starts the installed program afresh.

#include "DesktopTest.h"
#include "ImageProbe.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace Zumpel;

using Scene = Program::Scene;

namespace {

// A colour clearly coloured (no grey of a frame or a groove) and of `hue`, give or take.
bool ofHue(QColor color, int hue)
{
    const int apart = std::abs(color.hsvHue() - hue);
    return color.hsvSaturation() >= 60 && color.hsvHue() >= 0 && std::min(apart, 360 - apart) <= 20;
}

int pixelsOfHue(const QImage& image, const QRect& area, int hue)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += ofHue(ImageProbe::colorAt(image, QPoint(x, y)), hue);
    }
    return count;
}

} // namespace

class ScrollBarsDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ScrollBarsDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void windowScrollBarsAppearBelowTheExtents_data();
    void windowScrollBarsAppearBelowTheExtents();
    void tabShowsTheFocusedBar_data();
    void tabShowsTheFocusedBar();
};

void ScrollBarsDesktopTest::windowScrollBarsAppearBelowTheExtents_data()
{
    // The labels reach about 478 px across and the scroll bars 193 px down; both bars of the
    // window take room from the other direction.
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("narrow") << QSize(460, 300) << true << false;
    QTest::newRow("low") << QSize(540, 180) << false << true;
    QTest::newRow("narrow and low") << QSize(460, 180) << true << true;
    QTest::newRow("narrow; its bar makes it low") << QSize(460, 200) << true << true;
    QTest::newRow("small, above both") << QSize(500, 215) << false << false;
}

void ScrollBarsDesktopTest::windowScrollBarsAppearBelowTheExtents()
{
    QFETCH(QSize, content);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QVERIFY(m_zumpel->clickArrow(kStepXBar, true, 3));
    QVERIFY(m_zumpel->clickArrow(kStepYBar, true, 2));
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true)); // period 2 ms
    Scene scene;
    QVERIFY2(!m_zumpel->horizontalScrollBarShown(m_zumpel->firstLook()) &&
                 !m_zumpel->verticalScrollBarShown(m_zumpel->firstLook()),
             "the window shows scroll bars at its designed size");
    QVERIFY2(m_zumpel->moveBallAwayAndStop(&scene),
             qPrintable("the ball does not stop away from the corner: " + scene.describe()));

    QVERIFY(m_zumpel->resizeClient(content + QSize(0, m_zumpel->menuHeight())));
    const bool settled = m_zumpel->waitFor(
        [&](const Scene& s) {
            return s.ballAtStart() && m_zumpel->horizontalScrollBarShown(s) == horizontal &&
                   m_zumpel->verticalScrollBarShown(s) == vertical;
        },
        5000, &scene);
    QVERIFY2(settled, qPrintable(QStringLiteral("horizontal bar %1, vertical bar %2; %3")
                                     .arg(m_zumpel->horizontalScrollBarShown(scene))
                                     .arg(m_zumpel->verticalScrollBarShown(scene))
                                     .arg(scene.describe())));
}

void ScrollBarsDesktopTest::tabShowsTheFocusedBar_data()
{
    QTest::addColumn<QRect>("bar"); // in the designed window's content
    QTest::addColumn<int>("tabs");  // from «пуск», which has the focus at start
    QTest::newRow("step across") << kStepXBar << 2;
    QTest::newRow("step down") << kStepYBar << 3;
    QTest::newRow("period") << kPeriodBar << 4;
}

void ScrollBarsDesktopTest::tabShowsTheFocusedBar()
{
    QFETCH(QRect, bar);
    QFETCH(int, tabs);
    const auto onScreen = [&](const QRect& control, Qt::Edges anchors) {
        return QRect(m_zumpel->onScreen(control.topLeft(), anchors), control.size());
    };
    const QRect barArea = onScreen(bar, kBarAnchors);
    QList<QRect> otherBars;
    for (const QRect& each : {kStepXBar, kStepYBar, kPeriodBar}) {
        if (each != bar)
            otherBars.append(onScreen(each, kBarAnchors));
    }
    const QImage first = m_zumpel->firstLook().image;
    // How much of the bar shows the focus. The Linux desktop marks a focused bar in its
    // highlight colour, as the focused «пуск» shows it, its hue at least; a Windows scroll bar
    // marks its thumb instead (hatched, or blinking), in no colour of its own.
    std::function<int(const QImage&)> focusMarks;
    if (underWine()) {
        focusMarks = [&](const QImage& image) {
            int changed = 0;
            for (int y = barArea.top(); y <= barArea.bottom(); ++y) {
                for (int x = barArea.left(); x <= barArea.right(); ++x)
                    changed += image.pixel(x, y) != first.pixel(x, y);
            }
            return changed;
        };
    } else {
        const QRect start = onScreen(kStartButton, kButtonAnchors);
        QColor highlight;
        for (int y = start.top(); y <= start.bottom(); ++y) {
            for (int x = start.left(); x <= start.right(); ++x) {
                const QColor color = ImageProbe::colorAt(first, QPoint(x, y));
                if (!highlight.isValid() || color.hsvSaturation() > highlight.hsvSaturation())
                    highlight = color;
            }
        }
        QVERIFY2(highlight.hsvSaturation() >= 60,
                 qPrintable("«пуск» shows no highlight colour; most coloured " + highlight.name()));
        focusMarks = [&, hue = highlight.hsvHue()](const QImage& image) {
            return pixelsOfHue(image, barArea, hue);
        };
        QCOMPARE(focusMarks(first), 0);
    }

    // Real key presses, as a user's.
    QStringList keys;
    for (int i = 0; i < tabs; ++i)
        keys.append(QStringLiteral("Tab"));
    QVERIFY(m_zumpel->keys(keys));
    // Half a thumb's worth at least: more than a line or a frame would give in the highlight's
    // hue; a Windows thumb, about as wide as the bar is high, changes every other pixel.
    const int marked = underWine() ? bar.height() * 4 : bar.height() * 8;
    QImage image;
    const bool shown = QTest::qWaitFor(
        [&] {
            image = m_session.screenshot(m_zumpel->firstLook().geometry.outer());
            return !image.isNull() && focusMarks(image) >= marked;
        },
        10000);
    QVERIFY2(shown, qPrintable(QStringLiteral("%1 pixels of the bar show the focus, %2 wanted")
                                   .arg(image.isNull() ? -1 : focusMarks(image))
                                   .arg(marked)));
    for (const QRect& other : std::as_const(otherBars))
        QCOMPARE(image.copy(other), first.copy(other));

    // One more Tab: the focus goes on, and the bar looks as it did before.
    QVERIFY(m_zumpel->keys({QStringLiteral("Tab")}));
    const bool gone = QTest::qWaitFor(
        [&] {
            image = m_session.screenshot(m_zumpel->firstLook().geometry.outer());
            return !image.isNull() && image.copy(barArea) == first.copy(barArea);
        },
        10000);
    QVERIFY2(gone, qPrintable(QStringLiteral("%1 pixels of the bar still show the focus after "
                                             "it left")
                                  .arg(image.isNull() ? -1 : focusMarks(image))));
}

QTEST_GUILESS_MAIN(ScrollBarsDesktopTest)
#include "tst_scrollbars_desktop.moc"
