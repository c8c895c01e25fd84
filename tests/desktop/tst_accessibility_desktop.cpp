// The installed program as a screen reader reads it: with at-spi2-core's accessibility bus on
// the private desktop and Qt's bridge on, the three windows' trees on the bus name every control
// the user works with, in Russian as on the screen, and a screen reader's Press and the scroll
// bars' values do what the mouse and the keys do. Every test function starts the program afresh.

#include "AtSpi.h"
#include "DesktopTest.h"

#include <QTest>

using namespace Zumpel;
using AtSpi::Accessible;

namespace {

const QString kPress = QStringLiteral("Press");
// The About box's texts, top to bottom.
const QStringList kAboutTexts{QStringLiteral("Зумпель"), QStringLiteral("Version 1.1"),
                              QStringLiteral("Copyright © 2026 Gleb Arkadievich Zorin"),
                              QStringLiteral("Сделано в Новосибирске, 15 декабря 2026 года")};
const QString kHelpSentence = QStringLiteral("Перетаскивайте ползунки и СМОТРИТЕ РЕЗУЛЬТАТ");

QStringList names(const QList<Accessible>& objects)
{
    QStringList result;
    for (const Accessible& object : objects) {
        result.append(object.name());
    }
    return result;
}

} // namespace

class AccessibilityDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    AccessibilityDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:

    void mainWindowNamesItsControls_data();
    void mainWindowNamesItsControls();
    void scrollBarsAndButtonsWorkFromTheTree();
    void aboutBoxReadsAndClosesFromTheTree();
    void helpWindowReadsItsSentence();
    void exitCommandEndsTheProgramFromTheTree();

private:
    // The program's top-level window with this name, once it shows on the bus; null if none
    // does in time.
    Accessible window(const QString& title, int timeoutMs = 15000) const;

    // The accessibility bus comes up before the program starts, so that its bridge finds it.
    void desktopReady() override;

    AtSpi::Bus m_bus{m_session};
};

void AccessibilityDesktopTest::desktopReady()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
}

Accessible AccessibilityDesktopTest::window(const QString& title, int timeoutMs) const
{
    // The registry lists each program on the bus; a program lists its shown windows.
    Accessible found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const Accessible& program : Accessible::desktop(m_bus.connection()).children()) {
                for (const Accessible& window : program.children()) {
                    if (window.name() == title && window.showing()) {
                        found = window;
                        return true;
                    }
                }
            }
            return false;
        },
        timeoutMs));
    return found;
}

void AccessibilityDesktopTest::mainWindowNamesItsControls_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("expected"); // top to bottom, left to right
    QTest::newRow("buttons") << QStringLiteral("push button")
                             << QStringList{QStringLiteral("пуск"), QStringLiteral("стоп")};
    QTest::newRow("labels") << QStringLiteral("label")
                            << QStringList{QStringLiteral("ПО ГОРИЗОНТАЛИ"),
                                           QStringLiteral("ПО ВЕРТИКАЛИ"),
                                           QStringLiteral("ПО ВРЕМЕНИ")};
    QTest::newRow("menu commands")
        << QStringLiteral("menu item")
        << QStringList{QStringLiteral("Выход"), QStringLiteral("О  программе"),
                       QStringLiteral("Правила")};
    QTest::newRow("the ball") << QStringLiteral("graphic") << QStringList{QString()};
}

void AccessibilityDesktopTest::mainWindowNamesItsControls()
{
    QFETCH(QString, role);
    QFETCH(QStringList, expected);

    const Accessible main = window(kMainTitle);
    QVERIFY2(!main.isNull(), "the main window never showed on the accessibility bus");
    QCOMPARE(main.roleName(), QStringLiteral("frame"));
    const QList<Accessible> controls = main.showingWithRole(role);
    QCOMPARE(names(controls), expected);
    if (role == QLatin1String("push button")) {
        for (const Accessible& button : controls) {
            QVERIFY2(button.actions().contains(kPress), qPrintable(button.describe()));
        }
    }
}

void AccessibilityDesktopTest::scrollBarsAndButtonsWorkFromTheTree()
{
    const Accessible main = window(kMainTitle);
    QVERIFY2(!main.isNull(), "the main window never showed on the accessibility bus");
    const QList<Accessible> bars = main.showingWithRole(QStringLiteral("scroll bar"));
    QCOMPARE(bars.size(), 3);

    // Top to bottom: the horizontal step, the vertical step, the timer period.
    const struct
    {
        double value, minimum, maximum;
    } atStart[] = {{0, 0, 100}, {0, 0, 100}, {1, 1, 100}};
    for (int i = 0; i < 3; ++i) {
        const auto range = bars.at(i).range();
        QVERIFY2(range, qPrintable(bars.at(i).describe()));
        QCOMPARE(range->value, atStart[i].value);
        QCOMPARE(range->minimum, atStart[i].minimum);
        QCOMPARE(range->maximum, atStart[i].maximum);
    }

    // A click on the arrow focuses the bar and steps it; then a key steps it once more. The
    // value a screen reader reads follows both.
    const Accessible stepX = bars.at(0);
    const auto valueIs = [&](double value) {
        return QTest::qWaitFor(
            [&] {
                const auto range = stepX.range();
                return range && range->value == value;
            },
            5000);
    };
    QVERIFY(m_zumpel->clickArrow(kStepXBar, true));
    QVERIFY2(valueIs(1), "the value did not follow the arrow");
    QVERIFY(m_zumpel->keys({QStringLiteral("Right")}));
    QVERIFY2(valueIs(2), "the value did not follow the key");

    // Press on «пуск» sets the ball going with the step just set, Press on «стоп» stops it.
    const QList<Accessible> buttons = main.showingWithRole(QStringLiteral("push button"));
    QCOMPARE(names(buttons), (QStringList{QStringLiteral("пуск"), QStringLiteral("стоп")}));
    Program::Scene scene;
    QVERIFY(buttons.at(0).doAction(kPress));
    QVERIFY2(
        m_zumpel->waitFor([](const Program::Scene& s) { return !s.ballAtStart(); }, 10000, &scene),
        qPrintable("the ball did not move after Press on «пуск»: " + scene.describe()));
    QVERIFY(buttons.at(1).doAction(kPress));
    // Moving, the ball is two pixels further at every tick of the start period of a second:
    // two looks more than a period apart that agree show it stopped; then it stays.
    Program::Scene before = m_zumpel->look();
    const bool rests = QTest::qWaitFor(
        [&] {
            QTest::qWait(1200);
            const Program::Scene now = m_zumpel->look();
            const bool same = now.valid() && now.ball == before.ball;
            before = now;
            return same;
        },
        10000);
    QVERIFY2(rests, qPrintable("the ball went on after Press on «стоп»: " + before.describe()));
    QVERIFY2(m_zumpel->holds([&](const Program::Scene& s) { return s.ball == before.ball; }, 2500,
                             &scene),
             qPrintable("the ball went on after Press on «стоп»: " + scene.describe()));
}

void AccessibilityDesktopTest::aboutBoxReadsAndClosesFromTheTree()
{
    const quint64 box = open(AboutItem, kAboutTitle, 10000);
    QVERIFY2(box != 0, "no About box opened");
    const Accessible about = window(kAboutTitle);
    QVERIFY2(!about.isNull(), "the About box never showed on the accessibility bus");
    QCOMPARE(about.roleName(), QStringLiteral("dialog"));

    QCOMPARE(names(about.showingWithRole(QStringLiteral("label"))), kAboutTexts);
    QCOMPARE(about.showingWithRole(QStringLiteral("graphic")).size(), 1); // the logo
    const QList<Accessible> buttons = about.showingWithRole(QStringLiteral("push button"));
    QCOMPARE(names(buttons), QStringList{QStringLiteral("OK")});
    QVERIFY(buttons.at(0).actions().contains(kPress));

    // Press on OK closes the box as a click does.
    QVERIFY(buttons.at(0).doAction(kPress));
    QVERIFY2(closed(box), "Press on OK did not close the About box");
}

void AccessibilityDesktopTest::helpWindowReadsItsSentence()
{
    const quint64 help = open(HelpItem, kHelpTitle, 10000);
    QVERIFY2(help != 0, "no help window opened");
    const Accessible helpWindow = window(kHelpTitle);
    QVERIFY2(!helpWindow.isNull(), "the help window never showed on the accessibility bus");
    QCOMPARE(helpWindow.roleName(), QStringLiteral("frame"));
    QCOMPARE(names(helpWindow.showingWithRole(QStringLiteral("label"))),
             QStringList{kHelpSentence});
    QVERIFY(m_session.closeViaWindowManager(help));
    QVERIFY2(closed(help), "the help window did not close");
}

// With the bridge on, the program still ends cleanly: Press on «Выход» is the menu command.
void AccessibilityDesktopTest::exitCommandEndsTheProgramFromTheTree()
{
    const Accessible main = window(kMainTitle);
    QVERIFY2(!main.isNull(), "the main window never showed on the accessibility bus");
    const QList<Accessible> commands = main.showingWithRole(QStringLiteral("menu item"));
    QVERIFY(!commands.isEmpty());
    QCOMPARE(commands.at(0).name(), QStringLiteral("Выход"));
    QVERIFY2(commands.at(0).doAction(kPress), qPrintable(commands.at(0).actions().join(u',')));
    QVERIFY2(m_zumpel->waitForExit(10000), "the program is still running 10 s after «Выход»");
    QCOMPARE(m_zumpel->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_zumpel->process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(AccessibilityDesktopTest)
#include "tst_accessibility_desktop.moc"
