// The help window: its word-wrapped label, its own scroll bars, and how it is
// shown and closed.

#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "support/ControlInternals.h"
#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/TextBlock.h"
#include "vcl/platform/FontMetrics.h"
#include "vcl/platform/Platform.h"
#include "vcl/platform/qt/QtGeometry.h"
#include "vcl/platform/qt/QtGraphics.h"
#include "vcl/platform/qt/QtString.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Vcl;

namespace {

// Lines joined back as they were broken: at single spaces.
QString rejoined(const QStringList& lines)
{
    // A break takes the place of exactly one space, so joining with one space restores the text:
    // "а" and "б в" give "а б в". A lost or doubled space then shows up as a difference from the
    // caption.
    return lines.join(u' ');
}

// The help text as the label lays it out, at the width the window's design gives it.
TextBlock wrappedAt226(const TLabel& label)
{
    // Lays the caption out apart from the label, as a yardstick for its size. The limit is passed
    // as 226 and not read from the label, because an auto-sized label's Width is that of its
    // widest line, which may be narrower than the limit it wrapped at.
    const FontValue font = label.Font()->Value();
    return TextBlock(TextBlock::withoutAccelerators(label.Caption()), font,
                     *Platform::current().fontMetrics(font), 226);
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ProgramFixture::create();
        // With both steps at 0 the ticks leave the ball where it is; a test that needs it moving
        // sets a step itself.
        StepX = StepY = 0;
    }

    void cleanup() { ProgramFixture::destroy(); }

    void wrapsAtSpacesToFitItsWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addRow("the advice")
            << QStringLiteral("Перетаскивайте ползунки и СМОТРИТЕ РЕЗУЛЬТАТ   ") << 226;
        QTest::addRow("one word wider than the label")
            << QStringLiteral("ПЕРЕТАСКИВАЙТЕПОЛЗУНКИ") << 100;
        // If the long word alone exceeds 100, it must stand on its own line: the line before it
        // holds just "а", and "б" starts a new one.
        QTest::addRow("a word too wide among others")
            << QStringLiteral("а ПЕРЕТАСКИВАЙТЕПОЛЗУНКИ б в") << 100;
        // Trailing spaces belong to the line and count towards its measured width.
        QTest::addRow("trailing spaces on a short line") << QStringLiteral("да   ") << 226;
    }

    // Checks the wrapping by its properties and not against fixed lines, since where the breaks
    // fall depends on the font's metrics.
    void wrapsAtSpacesToFitItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        TLabel* label = Form3->Label1;
        // Auto-sizing is off while the width and the caption are set, so that the given width
        // stands as the wrapping limit. Switching it on again fits the label to the lines that
        // result.
        label->setAutoSize(false);
        label->setWidth(width);
        label->setCaption(fromQt(text));
        label->setAutoSize(true);

        const QStringList lines = toQt(label->Lines());
        const QFontMetrics metrics(qtFont(label->Font()->Value()));
        // Nothing lost: the breaks fall on single spaces, the trailing ones stay.
        QCOMPARE(rejoined(lines), text);
        int widest = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i];
            const int advance = metrics.horizontalAdvance(line);
            widest = qMax(widest, advance);
            // A line wider than the label is a single word that cannot break.
            if (advance > width)
                QVERIFY2(!line.trimmed().contains(u' '), qPrintable(line));
            // Greedy: the next line's first word would not have fitted.
            if (i + 1 < lines.size()) {
                // If the next line begins with a space, this word is empty and the check measures
                // the line plus one space.
                const QString firstWord = lines[i + 1].section(u' ', 0, 0);
                QVERIFY2(metrics.horizontalAdvance(line + u' ' + firstWord) > width,
                         qPrintable(line));
            }
        }
        // The label shrinks to its widest line, or grows beyond the limit when a single word is
        // wider than that.
        QCOMPARE(label->Width(), widest);
        QCOMPARE(label->Height(), metrics.height() * int(lines.size()));
        QCOMPARE(label->Left(), 0);
        QCOMPARE(label->Top(), 0);
    }

    void labelIsTheMeasuredTealBlock()
    {
        TLabel* label = Form3->Label1;
        const TextBlock block = wrappedAt226(*label);
        QVERIFY(toQt(label->Caption()).endsWith(QStringLiteral("РЕЗУЛЬТАТ   ")));
        QCOMPARE(QSize(label->Width(), label->Height()), toQt(block.size()));
        // A label wider than 226 is accepted only if its text came out as a single line.
        QVERIFY(label->Width() <= 226 || block.lines().size() == 1);
        QCOMPARE(label->Color(), clTeal);
        QCOMPARE(label->Font()->Height(), -24);
        QCOMPARE(label->Font()->Style(), TFontStyles(fsBold) | fsItalic);
        QCOMPARE(label->Font()->Color(), clGradientActiveCaption);

        Form3->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormInternals::window(*Form3)));
        // Teal exactly over the label's rectangle, the window's colour beside it.
        const QImage shot = FormInternals::clientWidget(*Form3)->grab().toImage();
        const QColor teal = toQt(resolveColor(clTeal));
        const QColor face = toQt(resolveColor(clBtnFace));
        // The label starts at (0, 0), so at a width of 200 its columns are 0 to 199 and column 200
        // already shows the window. The window must therefore be larger than the label both ways.
        QCOMPARE(shot.pixelColor(0, 0), teal);
        QCOMPARE(shot.pixelColor(label->Width() - 1, label->Height() - 1), teal);
        QCOMPARE(shot.pixelColor(label->Width(), 0), face);
        QCOMPARE(shot.pixelColor(0, label->Height()), face);
    }

    // A positive number makes the window that many pixels smaller than the label's edge, a
    // negative one leaves room to spare. In the one-pixel rows the other direction keeps 40 spare
    // pixels, so the bar that appears cannot cause the second one.
    void ownScrollBarsFollowTheLabelsEdges_data()
    {
        QTest::addColumn<int>("widthShort");
        QTest::addColumn<int>("heightShort");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addRow("room to spare") << -40 << -40 << false << false;
        QTest::addRow("exactly wide and tall enough") << 0 << -40 << false << false;
        QTest::addRow("one pixel too narrow") << 1 << -40 << true << false;
        QTest::addRow("exactly tall enough") << -40 << 0 << false << false;
        QTest::addRow("one pixel too low") << -40 << 1 << false << true;
        QTest::addRow("too small both ways") << 10 << 10 << true << true;
    }

    void ownScrollBarsFollowTheLabelsEdges()
    {
        QFETCH(int, widthShort);
        QFETCH(int, heightShort);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        TLabel* label = Form3->Label1;
        Form3->Show();
        // The room in each direction, 40 pixels being more than a bar takes.
        FormInternals::window(*Form3)->resize(label->BoundsRight() - widthShort,
                                              label->BoundsBottom() - heightShort);

        QCOMPARE(Form3->HorzScrollBarVisible(), horizontal);
        QCOMPARE(Form3->VertScrollBarVisible(), vertical);
        // Resizing never moves or re-wraps the label.
        QCOMPARE(QRect(label->Left(), label->Top(), label->Width(), label->Height()),
                 QRect(QPoint(0, 0), toQt(wrappedAt226(*label).size())));
        if (horizontal) {
            // Scrolling to the end brings the label's right edge into view.
            QScrollBar* bar = FormInternals::horizontalBar(*Form3);
            bar->setValue(bar->maximum());
            // The point at x = Width lies just past the label's last column, so it must land on
            // the client area's right edge. One pixel too narrow, for instance, the scroll moves
            // it from Width to Width - 1.
            QCOMPARE(ControlInternals::widget(*label)
                         ->mapTo(FormInternals::window(*Form3), QPoint(label->Width(), 0))
                         .x(),
                     Form3->ClientWidth());
        }
    }

    void keysDoNothingAndOnlyACloseRequestEndsIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("Escape") << int(Qt::Key_Escape);
        QTest::addRow("Tab") << int(Qt::Key_Tab);
    }

    void keysDoNothingAndOnlyACloseRequestEndsIt()
    {
        QFETCH(int, key);
        bool stillOpen = false;
        bool windowHeldFocus = false;
        // ShowModal does not return until the window closes, so the steps are queued beforehand
        // and run in its event loop. They only record what they see; the checks follow once the
        // window is closed.
        QTimer::singleShot(0, this, [&] {
            windowHeldFocus = QTest::qWaitForWindowActive(FormInternals::window(*Form3)) &&
                              QApplication::focusWidget() == FormInternals::window(*Form3);
            QTest::keyClick(FormInternals::window(*Form3), Qt::Key(key));
            // Read before close(): a ModalResult of 0 means that the key has not asked for the
            // window to end.
            stillOpen = FormInternals::window(*Form3)->isVisible() && Form3->ModalResult() == 0;
            FormInternals::window(*Form3)->close();
        });
        QCOMPARE(Form3->ShowModal(), int(mrCancel));
        QVERIFY(windowHeldFocus);
        QVERIFY(stillOpen);
        QVERIFY(!FormInternals::window(*Form3)->isVisible());
    }

    void firstShowingAtItsStoredPlaceLaterWhereLeft()
    {
        QTimer::singleShot(0, this, [] { Form3->Close(); });
        Form3->ShowModal();
        // Position and size are still readable after the window has closed.
        QCOMPARE(QRect(Form3->Left(), Form3->Top(), Form3->Width(), Form3->Height()),
                 QRect(268, 173, 235, 158));

        QTimer::singleShot(0, this, [] {
            FormInternals::window(*Form3)->move(400, 300);
            FormInternals::window(*Form3)->resize(300, 90);
            Form3->Close();
        });
        Form3->ShowModal();
        const QRect left(Form3->Left(), Form3->Top(), Form3->Width(), Form3->Height());

        // Read while the window is open the third time, so it is the place it was shown at and not
        // one taken on closing.
        QRect shown;
        QTimer::singleShot(0, this, [&] {
            shown = QRect(Form3->Left(), Form3->Top(), Form3->Width(), Form3->Height());
            Form3->Close();
        });
        Form3->ShowModal();
        QCOMPARE(shown, left);
        // Comparing with the literal corner proves that the move took effect; two equal but
        // unmoved rectangles would pass the check above.
        QCOMPARE(shown.topLeft(), QPoint(400, 300));
    }

    void ballKeepsMovingAndMainWindowIsBlockedWhileOpen()
    {
        Form1->Show();
        // StepY stays 0, so the ball moves only sideways and Left alone tells whether it ticks.
        StepX = 3;
        Form1->Timer1->setInterval(5);
        const int startLeft = Form1->Shape1->Left();
        bool blocked = false;
        QTimer::singleShot(0, this, [&] {
            blocked = QApplication::activeModalWidget() == FormInternals::window(*Form3);
            // The waiting macro keeps processing events, so the main window's timer goes on firing
            // inside the modal loop.
            QTRY_VERIFY_WITH_TIMEOUT(Form1->Shape1->Left() != startLeft, 5000);
            Form3->Close();
        });
        QCOMPARE(Form3->ShowModal(), int(mrCancel));
        QVERIFY(blocked);
        QVERIFY(Form1->Shape1->Left() != startLeft);
    }

    void quitRequestEndsItAsIfClosed()
    {
        // Terminate is called from within the modal loop, which must then end with the same result
        // as a close request and leave the window hidden.
        QTimer::singleShot(0, this, [] { Application->Terminate(); });
        QCOMPARE(Form3->ShowModal(), int(mrCancel));
        QVERIFY(!FormInternals::window(*Form3)->isVisible());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
