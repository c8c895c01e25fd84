// The program's windows as Qt's accessibility describes them to a screen reader: the role and
// the name of each painted control and of each window, which the components give, and Qt's own
// description of its own widgets, which they leave alone. The desktop suite reads the same over
// the accessibility bus (tests/desktop/tst_accessibility_desktop.cpp); here it is read from Qt
// directly, without a bus.

#include "support/EventRecorder.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "support/ControlInternals.h"
#include "support/FormInternals.h"
#include "vcl/Application.h"
#include "vcl/ClassInfo.h"
#include "vcl/Menus.h"
#include "vcl/platform/qt/MenuBar.h"
#include "vcl/platform/qt/QtString.h"

#include <QAccessible>
#include <QAction>
#include <QTest>

using namespace Vcl;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

TForm* formNamed(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return Form1;
    if (name == QLatin1String("AboutBox"))
        return AboutBox;
    if (name == QLatin1String("Form3"))
        return Form3;
    return nullptr;
}

// The form itself when `component` is empty, else the control of that name on it.
TControl* controlNamed(const QString& form, const QString& component)
{
    TForm* window = formNamed(form);
    if (!window || component.isEmpty())
        return window;
    return dynamic_cast<TControl*>(window->FindComponent(fromQt(component)));
}

void addControlColumns()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("component"); // empty: the form's window
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ProgramFixture::create(); }
    void cleanup() { ProgramFixture::destroy(); }

    void describesEachControl_data();
    void describesEachControl();
    void namesWithTheCaptionOfTheMoment_data();
    void namesWithTheCaptionOfTheMoment();
    void menuBarReadsItsItems_data();
    void menuBarReadsItsItems();
};

void AccessibilityTest::describesEachControl_data()
{
    addControlColumns();
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // A window is named by its title; a dialog's border makes it a dialog.
    QTest::newRow("main window") << "Form1"
                                 << "" << QAccessible::Window << "Зумпель";
    QTest::newRow("About box") << "AboutBox"
                               << "" << QAccessible::Dialog << "About";
    QTest::newRow("help window") << "Form3"
                                 << "" << QAccessible::Window << "Help";
    // A label is named as drawn: the caption's leading spaces go, wrapped lines are joined.
    QTest::newRow("label") << "Form1"
                           << "Label1" << QAccessible::StaticText << "ПО ГОРИЗОНТАЛИ";
    QTest::newRow("About box label") << "AboutBox"
                                     << "Version" << QAccessible::StaticText << "Version 1.1";
    QTest::newRow("wrapped label")
        << "Form3"
        << "Label1" << QAccessible::StaticText << "Перетаскивайте ползунки и СМОТРИТЕ РЕЗУЛЬТАТ";
    QTest::newRow("the ball") << "Form1"
                              << "Shape1" << QAccessible::Graphic << "";
    QTest::newRow("the logo") << "AboutBox"
                              << "ProgramIcon" << QAccessible::Graphic << "";
    QTest::newRow("panel without a caption") << "AboutBox"
                                             << "Panel1" << QAccessible::Pane << "";
    // Qt's own widgets keep Qt's description.
    QTest::newRow("button") << "Form1"
                            << "Button1" << QAccessible::Button << "пуск";
    QTest::newRow("scroll bar") << "Form1"
                                << "ScrollBar1" << QAccessible::ScrollBar << "";
}

void AccessibilityTest::describesEachControl()
{
    QFETCH(QString, form);
    QFETCH(QString, component);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    TControl* control = controlNamed(form, component);
    QVERIFY(control);
    QAccessibleInterface* described =
        QAccessible::queryAccessibleInterface(ControlInternals::widget(*control));
    QVERIFY(described);
    QCOMPARE(described->role(), role);
    QCOMPARE(described->text(QAccessible::Name), name);
}

void AccessibilityTest::namesWithTheCaptionOfTheMoment_data()
{
    addControlColumns();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("label: accelerator marks dropped, spaces folded") << "Form1"
                                                                     << "Label2"
                                                                     << "&Пуск &&  стоп "
                                                                     << "Пуск & стоп";
    QTest::newRow("panel") << "AboutBox"
                           << "Panel1"
                           << "Логотип"
                           << "Логотип";
}

// The name is read each time it is asked for, not when the screen reader first met the control.
void AccessibilityTest::namesWithTheCaptionOfTheMoment()
{
    QFETCH(QString, form);
    QFETCH(QString, component);
    QFETCH(QString, caption);
    QFETCH(QString, name);

    TControl* control = controlNamed(form, component);
    QVERIFY(control);
    QAccessibleInterface* described =
        QAccessible::queryAccessibleInterface(ControlInternals::widget(*control));
    QVERIFY(described);
    const QString before = described->text(QAccessible::Name);
    QVERIFY(writeProperty(*control, "Caption", fromQt(caption)));
    QCOMPARE_NE(before, name);
    QCOMPARE(QAccessible::queryAccessibleInterface(ControlInternals::widget(*control)), described);
    QCOMPARE(described->text(QAccessible::Name), name);
}

void AccessibilityTest::menuBarReadsItsItems_data()
{
    QTest::addColumn<bool>("narrow"); // too narrow for «Правила» beside the other two
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one row") << false << QList<int>{0, 0, 0};
    QTest::newRow("wrapped") << true << QList<int>{0, 0, 1};
}

// The menu bar is read as a menu bar of menu items named by their captions, each where the
// window shows it, on whichever row; pressing one runs its command.
void AccessibilityTest::menuBarReadsItsItems()
{
    QFETCH(bool, narrow);
    QFETCH(QList<int>, rows);

    QVERIFY(ProgramFixture::showMainForm());
    QWidget* window = FormInternals::window(*Form1);
    auto* bar = FormInternals::menuBar(*Form1);
    const QList<TMenuItem*> items{Form1->N1, Form1->N2, Form1->N3};
    if (narrow) {
        const int width = bar->actionGeometry(FormInternals::menuAction(*Form1->N3)).right();
        window->resize(width, window->height());
        QTRY_COMPARE(window->width(), width);
    }

    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(described);
    QCOMPARE(described->role(), QAccessible::MenuBar);
    QCOMPARE(described->childCount(), items.size());
    const QRect onScreen(bar->mapToGlobal(QPoint()), bar->size());
    const int firstRowTop = described->child(0)->rect().top();
    for (int i = 0; i < items.size(); ++i) {
        QAccessibleInterface* item = described->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), toQt(items.at(i)->Caption()));
        QCOMPARE(item->parent(), described);
        QCOMPARE(described->indexOfChild(item), i);
        QVERIFY2(!item->state().invisible, qPrintable(toQt(items.at(i)->Caption())));
        const QRect rect = item->rect();
        QVERIFY2(onScreen.contains(rect), qPrintable(toQt(items.at(i)->Caption())));
        QCOMPARE(rect.top() > firstRowTop, rows.at(i) > 0);
        QCOMPARE(described->childAt(rect.center().x(), rect.center().y()), item);
    }

    EventRecorder chosen;
    for (TMenuItem* item : items)
        item->setOnClick(chosen.event());
    QAccessibleActionInterface* actions = described->child(2)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(chosen.senders, QList<TObject*>{Form1->N3});
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
