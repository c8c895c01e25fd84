// The About box on two monitors side by side (Qt's offscreen platform given two screens): its
// first showing centres it on the monitor that holds the active window, the main window.

#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"

#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/Menus.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Vcl;

class MonitorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().topLeft(), QPoint(0, 0));
    }
    void init() { ProgramFixture::create(); }
    void cleanup() { ProgramFixture::destroy(); }

    void aboutBoxCentredOnActiveWindowsMonitor_data()
    {
        QTest::addColumn<int>("monitor");
        QTest::newRow("main window on the primary monitor") << 0;
        QTest::newRow("main window on the second monitor") << 1;
    }

    void aboutBoxCentredOnActiveWindowsMonitor()
    {
        QFETCH(int, monitor);
        const QRect area = QGuiApplication::screens().at(monitor)->geometry();
        QVERIFY(ProgramFixture::showMainForm());
        // The user has put the main window there before the box is first shown.
        FormInternals::window(*Form1)->move(area.topLeft() + QPoint(200, 150));
        QTRY_VERIFY(area.contains(FormInternals::window(*Form1)->frameGeometry()));
        QCOMPARE(QApplication::activeWindow(), FormInternals::window(*Form1));

        QRect frame;
        QTimer::singleShot(0, FormInternals::window(*AboutBox), [&] {
            if (QTest::qWaitForWindowExposed(FormInternals::window(*AboutBox)))
                frame = FormInternals::window(*AboutBox)->frameGeometry();
            AboutBox->setModalResult(mrOk);
        });
        FormInternals::menuAction(*Form1->N2)->trigger();

        QVERIFY(frame.isValid());
        QCOMPARE(frame.topLeft(), area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                                          (area.height() - frame.height()) / 2));
    }
};

QTEST_MAIN(MonitorsTest)
#include "tst_monitors.moc"
