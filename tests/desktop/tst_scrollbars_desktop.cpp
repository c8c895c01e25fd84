// The main window's own scroll bars on a private X desktop: they appear once the client area is
// narrower than the labels reach or lower than the scroll bars reach, and every appearance comes
// with a new client size that puts the ball back in the field's corner. Every data row starts
// the installed program afresh.

#include "DesktopTest.h"

#include <QTest>

using namespace Zumpel;

using Scene = Program::Scene;

class ScrollBarsDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ScrollBarsDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void windowScrollBarsAppearBelowTheExtents_data();
    void windowScrollBarsAppearBelowTheExtents();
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

QTEST_GUILESS_MAIN(ScrollBarsDesktopTest)
#include "tst_scrollbars_desktop.moc"
