// The About box as the program builds it: its controls and logo from its
// window description, its labels' sizes, and how it is shown modally from the
// main window's menu and closed again, with the result each way gives.

// Index of this file:
//   [SECTION] Helpers: the box run modally from the menu, its window, the logo file
//   [SECTION] Fixture: the program's windows, made anew for each test
//   [SECTION] Controls and the logo: places, decoding, stretching
//   [SECTION] Panel bevels and label sizes
//   [SECTION] Closing: keys, other ways, quitting, and the results
//   [SECTION] Showing again: focus, place, the main window held off

#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"

#include "support/ControlInternals.h"
#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/JPEGImage.h"
#include "vcl/Menus.h"
#include "vcl/Timer.h"
#include "vcl/platform/qt/QtBitmap.h"
#include "vcl/platform/qt/QtGraphics.h"
#include "vcl/platform/qt/QtString.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Vcl;

// [SECTION] Helpers: the box run modally from the menu, its window, the logo file
namespace {

// The result runModal gives when the box was still open after the test's steps.
constexpr int kLeftOpen = 1000;

// Opens the About box through the main window's menu command and, once it is
// on screen and active, runs whileOpen inside its modal loop. A box still open
// afterwards is ended with kLeftOpen. Gives the result ShowModal returned.
int runModal(const std::function<void()>& whileOpen)
{
    QTimer::singleShot(0, FormInternals::window(*AboutBox), [&] {
        if (QTest::qWaitForWindowExposed(FormInternals::window(*AboutBox)) &&
            QTest::qWaitForWindowActive(FormInternals::window(*AboutBox)))
            whileOpen();
        if (AboutBox->ModalResult() == 0 && !Application->Terminated())
            AboutBox->setModalResult(kLeftOpen);
    });
    FormInternals::menuAction(*Form1->N2)->trigger();
    // N2Click drops ShowModal's result; the box keeps it.
    return AboutBox->ModalResult();
}

QWindow* boxWindow()
{
    return FormInternals::window(*AboutBox)->windowHandle();
}

// The main window is the active one again once the box has gone.
bool mainWindowActiveAgain()
{
    return QTest::qWaitForWindowActive(FormInternals::window(*Form1));
}

QByteArray logoFile()
{
    QFile file(QStringLiteral(SOURCE_DIR "/resources/logo.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read resources/logo.jpg");
    return file.readAll();
}

} // namespace

// [SECTION] Fixture: the program's windows, made anew for each test
class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ProgramFixture::create();
        QVERIFY(ProgramFixture::showMainForm());
    }

    void cleanup() { ProgramFixture::destroy(); }

    // [SECTION] Controls and the logo: places, decoding, stretching
    void controlsStandOnTheirParents()
    {
        QCOMPARE(toQt(AboutBox->Caption()), QStringLiteral("About"));
        QCOMPARE(AboutBox->BorderStyle(), bsDialog);
        QCOMPARE(AboutBox->ClientWidth(), 298);
        QCOMPARE(AboutBox->ClientHeight(), 213);

        QCOMPARE(AboutBox->Panel1->Parent(), AboutBox);
        QCOMPARE(AboutBox->OKButton->Parent(), AboutBox);
        for (TControl* control : {static_cast<TControl*>(AboutBox->ProgramIcon),
                                  static_cast<TControl*>(AboutBox->ProductName),
                                  static_cast<TControl*>(AboutBox->Version),
                                  static_cast<TControl*>(AboutBox->Copyright),
                                  static_cast<TControl*>(AboutBox->Comments)})
            QCOMPARE(control->Parent(), AboutBox->Panel1);

        TPanel* panel = AboutBox->Panel1;
        QCOMPARE(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()),
                 QRect(8, 8, 281, 161));
        QCOMPARE(panel->BevelOuter(), bvLowered);
        QCOMPARE(panel->BevelInner(), bvRaised);
        QVERIFY(panel->ParentColor());
        QCOMPARE(panel->Color(), AboutBox->Color());
        QVERIFY(!panel->TabStop());

        TImage* icon = AboutBox->ProgramIcon;
        QCOMPARE(QRect(icon->Left(), icon->Top(), icon->Width(), icon->Height()),
                 QRect(8, 8, 65, 57));
        QVERIFY(icon->Stretch());
        QVERIFY(!icon->Center());
        QVERIFY(!icon->Proportional());

        TButton* ok = AboutBox->OKButton;
        QCOMPARE(QRect(ok->Left(), ok->Top(), ok->Width(), ok->Height()), QRect(111, 180, 75, 25));
        QCOMPARE(toQt(ok->Caption()), QStringLiteral("OK"));
        QVERIFY(ok->Default());
        QCOMPARE(ok->ModalResult(), int(mrOk));
        QCOMPARE(ok->TabOrder(), 1);
    }

    void logoInTheDescriptionIsTheLogoFile()
    {
        const TaggedData data = AboutBox->ProgramIcon->Picture()->Data();
        QCOMPARE(toQt(data.className), QStringLiteral("TJPEGImage"));
        const QByteArray file = logoFile();
        QVERIFY(data.bytes == std::vector<unsigned char>(file.cbegin(), file.cend()));
    }

    void logoDecodedAtTheFirstShowingAndDrawnStretched()
    {
        auto* jpeg = dynamic_cast<TJPEGImage*>(AboutBox->ProgramIcon->Picture()->Graphic());
        QVERIFY(jpeg);
        QCOMPARE(QSize(jpeg->Width(), jpeg->Height()), QSize(88, 71));
        QVERIFY(!jpeg->Decoded());

        QImage shot;
        runModal([&] {
            QTRY_VERIFY(jpeg->Decoded());
            shot = ControlInternals::widget(*AboutBox->Panel1)->grab().toImage();
        });
        QCOMPARE(jpeg->DecodeCount(), 1);
        QVERIFY(!shot.isNull());
        const QImage bitmap = toQt(jpeg->Bitmap());
        for (int y = 0; y < 57; ++y)
            for (int x = 0; x < 65; ++x)
                QCOMPARE(shot.pixel(8 + x, 8 + y) | 0xFF000000u,
                         bitmap.pixel(x * 88 / 65, y * 71 / 57));

        // Shown again: drawn from the kept pixels.
        QVERIFY(mainWindowActiveAgain());
        runModal([] {});
        QCOMPARE(jpeg->DecodeCount(), 1);
    }

    // On a screen of more device pixels per logical one (Qt's scale factor) the picture is
    // stretched from its 88 x 71 pixels straight into the frame's device pixels, each one
    // taken whole from the nearest source pixel, as at 1x.
    void logoStretchedStraightIntoDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.25x") << 1.25;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }

    void logoStretchedStraightIntoDevicePixels()
    {
        QFETCH(qreal, ratio);
        auto* jpeg = dynamic_cast<TJPEGImage*>(AboutBox->ProgramIcon->Picture()->Graphic());
        QVERIFY(jpeg);
        const QSize device(qRound(65 * ratio), qRound(57 * ratio));
        QImage shot(device, QImage::Format_RGB32);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::black);
        runModal([&] { ControlInternals::widget(*AboutBox->ProgramIcon)->render(&shot); });
        const QImage bitmap = toQt(jpeg->Bitmap());
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                if ((shot.pixel(x, y) | 0xFF000000u) !=
                    bitmap.pixel(x * 88 / device.width(), y * 71 / device.height()))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is not the source's "
                                                    "(%3, %4)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(x * 88 / device.width())
                                         .arg(y * 71 / device.height())));
    }

    // [SECTION] Panel bevels and label sizes
    void panelBevelsOutsideIn()
    {
        QImage shot;
        runModal([&] { shot = ControlInternals::widget(*AboutBox->Panel1)->grab().toImage(); });
        QCOMPARE(shot.size(), QSize(281, 161));
        const QRgb light = toQt(resolveColor(clBtnHighlight)).rgb();
        const QRgb dark = toQt(resolveColor(clBtnShadow)).rgb();
        const QRgb face = toQt(resolveColor(clBtnFace)).rgb();
        QVERIFY(light != dark);
        const auto at = [&](int x, int y) { return shot.pixel(x, y) | 0xFF000000u; };
        // Outer, lowered: dark at the top and left, light at the bottom and right.
        QCOMPARE(at(100, 0), dark);
        QCOMPARE(at(0, 80), dark);
        QCOMPARE(at(100, 160), light);
        QCOMPARE(at(280, 80), light);
        // Inner, raised: the other way round.
        QCOMPARE(at(100, 1), light);
        QCOMPARE(at(1, 80), light);
        QCOMPARE(at(100, 159), dark);
        QCOMPARE(at(279, 80), dark);
        // Then the panel's colour.
        QCOMPARE(at(2, 150), face);
        QCOMPARE(at(278, 150), face);
    }

    void labelsTakeTheSizeOfTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("lines");
        QTest::addRow("ProductName") << QStringLiteral("ProductName") << QPoint(88, 16) << 1;
        QTest::addRow("Version") << QStringLiteral("Version") << QPoint(88, 40) << 1;
        QTest::addRow("Copyright") << QStringLiteral("Copyright") << QPoint(8, 80) << 1;
        QTest::addRow("Comments") << QStringLiteral("Comments") << QPoint(8, 104) << 2;
    }

    void labelsTakeTheSizeOfTheirText()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(int, lines);
        auto* label = dynamic_cast<TLabel*>(AboutBox->FindComponent(fromQt(name)));
        QVERIFY(label);
        const QFontMetrics metrics(qtFont(label->Font()->Value()));
        const QStringList drawn = toQt(label->Lines());

        QCOMPARE(drawn.size(), qsizetype(lines));
        QCOMPARE(drawn.join(u' '), toQt(label->Caption()));
        int widest = 0;
        for (const QString& line : drawn)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        QCOMPARE(label->Width(), widest);
        QCOMPARE(label->Height(), metrics.height() * lines);
        QCOMPARE(QPoint(label->Left(), label->Top()), place);
        if (label->WordWrap()) {
            // Broken to fit 136 pixels: the first line would not take the next word.
            QVERIFY(widest <= 136);
            const QString nextWord = drawn[1].section(u' ', 0, 0);
            QVERIFY(metrics.horizontalAdvance(drawn[0] + u' ' + nextWord) > 136);
        }
        // Inside the panel's bevels, so nothing of the text is cut off.
        QVERIFY(label->BoundsRight() <= AboutBox->Panel1->Width() - 2);
    }

    // [SECTION] Closing: keys, other ways, quitting, and the results
    void keysAndTheirResults_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("result");
        const Qt::KeyboardModifiers none;
        QTest::addRow("Space") << int(Qt::Key_Space) << none << int(mrOk);
        QTest::addRow("Enter") << int(Qt::Key_Return) << none << int(mrOk);
        QTest::addRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << int(mrOk);
        QTest::addRow("Shift+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << kLeftOpen;
        QTest::addRow("Ctrl+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << kLeftOpen;
        QTest::addRow("Alt+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << kLeftOpen;
        QTest::addRow("Shift+keypad Enter")
            << int(Qt::Key_Enter) << (Qt::ShiftModifier | Qt::KeypadModifier) << kLeftOpen;
        QTest::addRow("Escape") << int(Qt::Key_Escape) << none << kLeftOpen;
        // Should the window manager leave Alt+F4 to the window: a close request.
        QTest::addRow("Alt+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << int(mrCancel);
        QTest::addRow("Ctrl+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << kLeftOpen;
    }

    void keysAndTheirResults()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, result);
        QCOMPARE(runModal([&] { QTest::keyClick(boxWindow(), Qt::Key(key), modifiers); }), result);
        QVERIFY(!AboutBox->Visible());
        QVERIFY(!FormInternals::window(*AboutBox)->isVisible());
    }

    void otherWaysToClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        QTest::addRow("OK clicked") << QStringLiteral("click") << int(mrOk);
        // What the close box, Alt+F4 and the window menu's Close send.
        QTest::addRow("close request") << QStringLiteral("close") << int(mrCancel);
        QTest::addRow("quit request") << QStringLiteral("quit") << int(mrCancel);
    }

    void otherWaysToClose()
    {
        QFETCH(QString, way);
        QFETCH(int, result);
        const int got = runModal([&] {
            if (way == u"click") {
                QWidget* ok = ControlInternals::widget(*AboutBox->OKButton);
                QTest::mouseClick(boxWindow(), Qt::LeftButton, {},
                                  ok->mapTo(FormInternals::window(*AboutBox), ok->rect().center()));
            } else if (way == u"close") {
                QCloseEvent request;
                QApplication::sendEvent(FormInternals::window(*AboutBox), &request);
            } else {
                Application->Terminate();
            }
        });
        QCOMPARE(got, result);
        QVERIFY(!FormInternals::window(*AboutBox)->isVisible());
        QCOMPARE(Application->Terminated(), way == u"quit");
    }

    void quitWhileOpenEndsTheProgram()
    {
        int result = -1;
        bool guardFired = false;
        QTimer::singleShot(0, FormInternals::window(*AboutBox), [&] {
            QTimer::singleShot(100, FormInternals::window(*AboutBox),
                               [] { Application->Terminate(); });
            result = AboutBox->ShowModal();
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            guardFired = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        Application->Run();
        QVERIFY(!guardFired);
        QCOMPARE(result, int(mrCancel));
        QVERIFY(Application->Terminated());
    }

    // [SECTION] Showing again: focus, place, the main window held off
    void okHasTheFocusAtEveryShowing()
    {
        QWidget* ok = ControlInternals::widget(*AboutBox->OKButton);
        runModal([&] {
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            // The only tab stop: Tab stays on it.
            QTest::keyClick(boxWindow(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ok);
        });
        QVERIFY(mainWindowActiveAgain());
        runModal([&] {
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(boxWindow(), Qt::Key_Return);
        });
        QVERIFY(mainWindowActiveAgain());
        runModal([&] {
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            QCloseEvent request;
            QApplication::sendEvent(FormInternals::window(*AboutBox), &request);
        });
        QVERIFY(mainWindowActiveAgain());
        QVERIFY(QApplication::focusWidget() != ok);
        runModal([&] { QTRY_COMPARE(QApplication::focusWidget(), ok); });
    }

    void centredAtTheFirstShowingThenKeptWhereLeft()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint offset(-131, 57);
        QRect first;
        bool moved = false;
        runModal([&] {
            first = FormInternals::window(*AboutBox)->frameGeometry();
            // Moved as by its title bar.
            FormInternals::window(*AboutBox)->move(FormInternals::window(*AboutBox)->pos() +
                                                   offset);
            moved = QTest::qWaitFor([&] { return AboutBox->Left() == first.left() + offset.x(); });
        });
        QVERIFY(moved);
        // The whole window, frame included, in the middle of the screen.
        QCOMPARE(first.size(),
                 FormInternals::window(*AboutBox)->size().grownBy(
                     FormInternals::window(*AboutBox)->windowHandle()->frameMargins()));
        QCOMPARE(first.left(), screen.left() + (screen.width() - first.width()) / 2);
        QCOMPARE(first.top(), screen.top() + (screen.height() - first.height()) / 2);

        QVERIFY(mainWindowActiveAgain());
        QRect second;
        runModal([&] { second = FormInternals::window(*AboutBox)->frameGeometry(); });
        QCOMPARE(second, first.translated(offset));
        QCOMPARE(QRect(AboutBox->Left(), AboutBox->Top(), AboutBox->Width(), AboutBox->Height()),
                 second);
    }

    void mainWindowTakesNoInputWhileItsBallMoves()
    {
        TTimer* timer = Form1->Timer1;
        TShape* ball = Form1->Shape1;
        StepX = 3;
        timer->setInterval(10);
        timer->setEnabled(true);
        QWidget* stop = ControlInternals::widget(*Form1->Button2);
        const QPoint stopCentre = stop->mapTo(FormInternals::window(*Form1), stop->rect().center());
        QWindow* mainWindow = FormInternals::window(*Form1)->windowHandle();

        runModal([&] {
            QCOMPARE(QApplication::activeModalWidget(), FormInternals::window(*AboutBox));
            const int start = ball->Left();
            QTRY_VERIFY(ball->Left() != start);
            // «стоп» does not reach the main window.
            QTest::mouseClick(mainWindow, Qt::LeftButton, {}, stopCentre);
            QTest::keyClick(mainWindow, Qt::Key_Space);
            QVERIFY(timer->Enabled());
            const int later = ball->Left();
            QTRY_VERIFY(ball->Left() != later);
        });
        QVERIFY(timer->Enabled());
        // Once the box is gone the same click stops the ball.
        QTest::mouseClick(mainWindow, Qt::LeftButton, {}, stopCentre);
        QVERIFY(!timer->Enabled());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
