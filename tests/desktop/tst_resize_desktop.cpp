// Changes the size of the installed program's main window on a private X desktop, as a player
// does through the window manager: every change of the client size puts the ball back in the
// field's corner, maximising and restoring included; a pure move does not. Every data row starts
// the program afresh.

#include "DesktopTest.h"
#include "ImageProbe.h"

#include <QTest>

using namespace Zumpel;

namespace {

using Scene = Program::Scene;

enum class Change
{
    Narrower,
    Taller,
    Maximise,
    Restore,
    Move
};

QString windowArg(quint64 window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

// Gaps between the words of one menu item are narrower than this; text is darker than
// kTextLightness.
constexpr int kWordGap = 12;
constexpr int kTextLightness = 128;

// The menu bar as a screenshot shows it above the field: its height, and the items of each of
// its rows, as spans from the client area's left edge.
struct MenuBarLook
{
    int height = -1;
    QList<QList<QPair<int, int>>> rows;
    QList<QRect> rowRects; // on the screen

    QString describe() const
    {
        QStringList rowTexts;
        for (const auto& row : rows) {
            QStringList spans;
            for (const auto& [left, right] : row) {
                spans << QStringLiteral("%1-%2").arg(left).arg(right);
            }
            rowTexts << QStringLiteral("[%1]").arg(spans.join(u' '));
        }
        return QStringLiteral("menu bar %1 px high, rows %2").arg(height).arg(rowTexts.join(u' '));
    }
};

// The three step bars stand this far below the field's top, this far apart, their right edges
// this far in from the client area's right edge, as the window's design puts them.
constexpr int kStepBarTop = 72;
constexpr int kStepBarPitch = 48;
constexpr int kStepBarRightInset = 8;

// Reads the menu bar from `image` (screen coordinates) over the client area `client` of the
// form colour `form`: the bar ends where the content begins, `kStepBarTop` above the top step
// bar (in a narrow window the field and the ball are cut or gone; the step bars, held to the
// right edge, stay whole); the rows are the bands of lines holding dark text.
MenuBarLook lookAtMenuBar(const QImage& image, const QRect& client, const QColor& form)
{
    MenuBarLook look;
    // Down the bars' right arrows: the first row where all three begin below the form's colour.
    const int x = client.right() - kStepBarRightInset - 6;
    const auto formAt = [&](int y) { return ImageProbe::colorAt(image, QPoint(x, y)) == form; };
    for (int y = client.top() + 1; y + 2 * kStepBarPitch <= client.bottom(); ++y) {
        bool edges = true;
        for (int bar = 0; bar < 3 && edges; ++bar) {
            const int top = y + bar * kStepBarPitch;
            edges = formAt(top - 1) && !formAt(top);
        }
        if (edges) {
            look.height = y - kStepBarTop - client.top();
            break;
        }
    }
    if (look.height < 0) {
        return look;
    }
    int bandTop = -1;
    for (int y = client.top(); y <= client.top() + look.height; ++y) {
        bool text = false;
        for (int x = client.left(); x <= client.right() && !text && y < client.top() + look.height;
             ++x) {
            text = ImageProbe::colorAt(image, QPoint(x, y)).lightness() < kTextLightness;
        }
        if (text && bandTop < 0) {
            bandTop = y;
        } else if (!text && bandTop >= 0) {
            const QRect band(client.left(), bandTop, client.width(), y - bandTop);
            look.rowRects.append(band);
            look.rows.append(findMenuItems(image, band, kWordGap));
            bandTop = -1;
        }
    }
    return look;
}

bool isMaximised(const QStringList& states)
{
    return states.contains(QStringLiteral("MAXIMIZED_VERT")) &&
           states.contains(QStringLiteral("MAXIMIZED_HORZ"));
}

} // namespace

class ResizeDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ResizeDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void sizeChangesPutTheBallBack_data();
    void sizeChangesPutTheBallBack();
    void narrowWindowWrapsTheMenuBar();

private:
    // Sets the ball going fast and diagonally.
    void steer();
    bool maximise(bool on) const;
    // The window manager's states and the outer frame, for failure messages.
    QString windowState() const;
    std::optional<X11Session::WindowGeometry> geometry() const
    {
        return m_session.windowGeometry(m_zumpel->window());
    }
};

void ResizeDesktopTest::steer()
{
    QVERIFY(m_zumpel->clickArrow(kStepXBar, true, 3));
    QVERIFY(m_zumpel->clickArrow(kStepYBar, true, 2));
    // Period 2 ms.
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));
}

bool ResizeDesktopTest::maximise(bool on) const
{
    const QString action =
        QStringLiteral("%1,maximized_vert,maximized_horz").arg(on ? "add" : "remove");
    return m_session
               .run(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-r"), windowArg(m_zumpel->window()),
                     QStringLiteral("-b"), action})
               .ok &&
           QTest::qWaitFor(
               [&] { return isMaximised(m_session.windowStates(m_zumpel->window())) == on; }, 5000);
}

QString ResizeDesktopTest::windowState() const
{
    const auto now = geometry();
    const QRect outer = now ? now->outer() : QRect();
    return QStringLiteral("states [%1], outer frame %2,%3 %4x%5")
        .arg(m_session.windowStates(m_zumpel->window()).join(u' '))
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height());
}

void ResizeDesktopTest::sizeChangesPutTheBallBack_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("backInCorner");
    QTest::newRow("narrower") << Change::Narrower << true;
    QTest::newRow("taller") << Change::Taller << true;
    QTest::newRow("maximised") << Change::Maximise << true;
    QTest::newRow("restored") << Change::Restore << true;
    QTest::newRow("moved") << Change::Move << false;
}

void ResizeDesktopTest::sizeChangesPutTheBallBack()
{
    QFETCH(Change, change);
    QFETCH(bool, backInCorner);
    steer();
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto normal = geometry();
    QVERIFY(normal);
    if (change == Change::Restore) {
        QVERIFY2(maximise(true), qPrintable("not maximised: " + windowState()));
    }
    Scene rest;
    QVERIFY2(m_zumpel->moveBallAwayAndStop(&rest),
             qPrintable("the ball does not stop away from the corner: " + rest.describe()));
    const QRect before = rest.geometry.client;

    switch (change) {
    case Change::Narrower:
        QVERIFY(m_zumpel->resizeClient(before.size() - QSize(40, 0)));
        break;
    case Change::Taller:
        QVERIFY(m_zumpel->resizeClient(before.size() + QSize(0, 30)));
        break;
    case Change::Maximise:
        QVERIFY2(maximise(true), qPrintable("not maximised: " + windowState()));
        break;
    case Change::Restore:
        QVERIFY2(maximise(false), qPrintable("still maximised: " + windowState()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto now = geometry();
                return now && now->outer() == normal->outer();
            },
            5000));
        break;
    case Change::Move: {
        const QPoint to = normal->outer().topLeft() + QPoint(60, 40);
        QVERIFY(m_session.move(m_zumpel->window(), to));
        QVERIFY(QTest::qWaitFor([&] { return geometry() && geometry()->client != before; }, 5000));
        break;
    }
    }

    Scene scene;
    if (backInCorner) {
        QVERIFY2(m_zumpel->waitFor([](const Scene& s) { return s.ballAtStart(); }, 5000, &scene),
                 qPrintable("the ball is not back in the corner: " + scene.describe()));
        QVERIFY(scene.geometry.client.size() != before.size());
        if (change == Change::Maximise) {
            // The window keeps the state and the size the window manager gave it.
            QVERIFY2(isMaximised(m_session.windowStates(m_zumpel->window())) &&
                         scene.geometry.client.width() > before.width() + 100,
                     qPrintable("did not stay maximised: " + windowState()));
        }
    } else {
        const QPoint position = rest.ballPosition();
        QVERIFY2(m_zumpel->holds(
                     [&](const Scene& s) {
                         return s.ballWhole() && s.ballPosition() == position &&
                                s.geometry.client != before;
                     },
                     600, &scene),
                 qPrintable(QStringLiteral("the ball left Left %1 Top %2: %3")
                                .arg(position.x())
                                .arg(position.y())
                                .arg(scene.describe())));
        QCOMPARE(scene.geometry.client.size(), before.size());
    }
}

// Narrowed until «Правила» no longer fits beside the other items, the menu bar wraps it to a
// second row, where a click on it opens the help window; the field moves down by that row.
// Widened again, the bar is one row and the field back in its place.
void ResizeDesktopTest::narrowWindowWrapsTheMenuBar()
{
    const auto start = geometry();
    QVERIFY(start);
    const QSize wide = start->client.size();
    const int oneRow = m_zumpel->menuHeight();
    const auto spans = m_zumpel->menuItemSpans();
    QCOMPARE(spans.size(), 3);
    // Cut through the last item's text, with the second one's well inside: each window system
    // pads its items its own way, by less than the items' texts differ.
    const int narrowWidth = (spans.at(1).second + spans.at(2).second) / 2;
    // The pointer away from the bar, whose items it would highlight.
    QVERIFY(m_session
                .run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(kScreenSize.width() - 2),
                      QString::number(kScreenSize.height() - 2)})
                .ok);

    const auto waitForBar = [&](int rowCount, MenuBarLook* look) {
        return QTest::qWaitFor(
            [&] {
                const auto now = geometry();
                if (!now) {
                    return false;
                }
                const QImage image = m_session.screenshot(now->outer());
                *look = lookAtMenuBar(image, now->client, m_zumpel->formColor());
                return look->rows.size() == rowCount;
            },
            10000);
    };

    // The wide bar, read as the narrow one will be, agrees with the first look.
    MenuBarLook first;
    QVERIFY2(waitForBar(1, &first) && first.height == oneRow && first.rows.at(0) == spans,
             qPrintable(QStringLiteral("the wide bar is read as %1, not %2 px high")
                            .arg(first.describe())
                            .arg(oneRow)));

    QVERIFY(m_zumpel->resizeClient(QSize(narrowWidth, wide.height())));
    MenuBarLook narrow;
    QVERIFY2(waitForBar(2, &narrow), qPrintable("no second row: " + narrow.describe()));
    QCOMPARE(narrow.rows.at(0).size(), 2);
    QCOMPARE(narrow.rows.at(1).size(), 1);
    // The bar grew by exactly one row, and the field went down by as much.
    const int rowPitch = narrow.rowRects.at(1).top() - narrow.rowRects.at(0).top();
    QVERIFY2(
        narrow.height == oneRow + rowPitch,
        qPrintable(QStringLiteral("one row %1 px, row pitch %2 px; ").arg(oneRow).arg(rowPitch) +
                   narrow.describe()));

    const auto now = geometry();
    QVERIFY(now);
    const auto [left, right] = narrow.rows.at(1).at(0);
    const QPoint rules(now->client.left() + (left + right) / 2, narrow.rowRects.at(1).center().y());
    QVERIFY(m_session.click(rules));
    const quint64 help = m_session.waitForWindow(kHelpTitle, kPatientMs);
    QVERIFY2(help != 0, "a click on the second row's item opened no help window");
    QVERIFY(m_session.closeViaWindowManager(help));
    QVERIFY2(closed(help), "the help window did not close");

    QVERIFY(m_session
                .run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QString::number(kScreenSize.width() - 2),
                      QString::number(kScreenSize.height() - 2)})
                .ok);
    QVERIFY(m_zumpel->resizeClient(wide));
    MenuBarLook back;
    QVERIFY2(waitForBar(1, &back), qPrintable("not one row again: " + back.describe()));
    QCOMPARE(back.rows.at(0), m_zumpel->menuItemSpans());
    QCOMPARE(back.height, oneRow);
}

QTEST_GUILESS_MAIN(ResizeDesktopTest)
#include "tst_resize_desktop.moc"
