// Window descriptions applied to a form: what a faulty description is told
// with (the file, the line and the culprit), and what a good one brings about:
// every kind of property value, the stored order, the form's fields and the
// parents of nested components. The faults of the text itself, and the tree a good one
// becomes, are tst_description_parser's.

// Index of this file:
//   [SECTION] Fixture: a probe form and the error a text raises
//   [SECTION] Faults: the file, the line and the culprit named
//   [SECTION] Good descriptions: stored order, values, fields and parents
//   [SECTION] The program's design as its descriptions store it
//   [SECTION] Every component and picture class registered

#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/JPEGImage.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/ScrollBar.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"
#include "vcl/description/ClassRegistry.h"
#include "vcl/description/DescriptionLoader.h"

#include "support/WindowDesign.h"
#include "vcl/platform/qt/QtString.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vcl;

// [SECTION] Fixture: a probe form and the error a text raises
// A form as the program writes them: published fields for its components and
// handlers that note what they saw.
class TProbeForm : public TForm
{
    VCL_FORM(TProbeForm, "");

public:
    using TForm::TForm;

    VCL_FIELD(TPanel, Panel1);
    VCL_FIELD(TShape, Shape1);
    VCL_FIELD(TScrollBar, ScrollBar1);
    VCL_FIELD(TMainMenu, MainMenu1);
    VCL_FIELD(TMenuItem, N1);

    QList<int> positionsSeen; // by ScrollBar1Change

    VCL_HANDLER(ScrollBar1Change);
    VCL_HANDLER(FormResize);
    VCL_HANDLER(N1Click);
};

void TProbeForm::ScrollBar1Change(TObject* Sender)
{
    positionsSeen.append(dynamic_cast<TScrollBar*>(Sender)->Position());
}
void TProbeForm::FormResize(TObject*) {}
void TProbeForm::N1Click(TObject*) {}

namespace {

const String fileName = u"Probe.form";

// The message of the EReadError that applying text raises; empty if none.
QString readErrorOf(const QString& text)
{
    TProbeForm form(nullptr);
    try {
        applyDescription(&form, text.toStdString(), fileName);
    } catch (const EReadError& e) {
        return toQt(e.Message());
    }
    return QString();
}

} // namespace

class DescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void faultsNameFileLineAndCulprit_data();
    void faultsNameFileLineAndCulprit();
    void fileErrorsNameTheFile();
    void storedOrderIsFollowed_data();
    void storedOrderIsFollowed();
    void everyKindOfValueArrives();
    void fieldsAndParentsAreBound();
    void programDesignIsStored_data();
    void programDesignIsStored();
    void everyComponentClassIsRegistered_data();
    void everyComponentClassIsRegistered();
    void everyPictureClassIsRegistered();

private:
    TApplication m_app;
};

// [SECTION] Faults: the file, the line and the culprit named
void DescriptionTest::faultsNameFileLineAndCulprit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("pattern"); // what follows "Probe.form:<line>: "

    QTest::newRow("unknown class") << QStringLiteral("TProbeForm Form1 {\n"
                                                     "    Caption = \"x\"\n"
                                                     "    TGizmo Gizmo1 {\n"
                                                     "    }\n"
                                                     "}\n")
                                   << 3 << QStringLiteral("unknown class 'TGizmo'");
    QTest::newRow("unknown property") << QStringLiteral("TProbeForm Form1 {\n"
                                                        "    TPanel Panel1 {\n"
                                                        "        Left = 1\n"
                                                        "        Wobble = 2\n"
                                                        "    }\n"
                                                        "}\n")
                                      << 4 << QStringLiteral("unknown property 'Wobble'.*TPanel");
    QTest::newRow("unknown nested property")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    Font.Height = -11\n"
                          "    Font.Foo = 3\n"
                          "}\n")
        << 3 << QStringLiteral("unknown property 'Foo'.*TFont");
    QTest::newRow("property of a plain value") << QStringLiteral("TProbeForm Form1 {\n"
                                                                 "    Left.Foo = 3\n"
                                                                 "}\n")
                                               << 2 << QStringLiteral("'Left'");
    QTest::newRow("unknown enum value") << QStringLiteral("TProbeForm Form1 {\n"
                                                          "    Color = clChartreuse\n"
                                                          "}\n")
                                        << 2 << QStringLiteral("'clChartreuse'.*'Color'");
    QTest::newRow("unknown set element") << QStringLiteral("TProbeForm Form1 {\n"
                                                           "    Font.Style = [fsBold, fsWavy]\n"
                                                           "}\n")
                                         << 2 << QStringLiteral("'fsWavy'.*'Font\\.Style'");
    QTest::newRow("string for an int") << QStringLiteral("TProbeForm Form1 {\n"
                                                         "    Left = \"ten\"\n"
                                                         "}\n")
                                       << 2 << QStringLiteral("wrong kind of value.*'Left'");
    QTest::newRow("int for a bool") << QStringLiteral("TProbeForm Form1 {\n"
                                                      "    AutoScroll = 1\n"
                                                      "}\n")
                                    << 2 << QStringLiteral("wrong kind of value.*'AutoScroll'");
    QTest::newRow("unknown handler") << QStringLiteral("TProbeForm Form1 {\n"
                                                       "    OnResize -> FormResized\n"
                                                       "}\n")
                                     << 2 << QStringLiteral("unknown handler 'FormResized'");
    QTest::newRow("event given '='") << QStringLiteral("TProbeForm Form1 {\n"
                                                       "    OnResize = FormResize\n"
                                                       "}\n")
                                     << 2 << QStringLiteral("'OnResize' is an event.*'->'");
    QTest::newRow("property given '->'") << QStringLiteral("TProbeForm Form1 {\n"
                                                           "    Caption -> FormResize\n"
                                                           "}\n")
                                         << 2 << QStringLiteral("'Caption' is not an event");
    QTest::newRow("two components with one name") << QStringLiteral("TProbeForm Form1 {\n"
                                                                    "    TPanel Panel2 {\n"
                                                                    "    }\n"
                                                                    "    TPanel Panel2 {\n"
                                                                    "    }\n"
                                                                    "}\n")
                                                  << 4 << QStringLiteral("'Panel2'");
    QTest::newRow("names differing in case only") << QStringLiteral("TProbeForm Form1 {\n"
                                                                    "    TLabel Label1 {\n"
                                                                    "    }\n"
                                                                    "    TLabel LABEL1 {\n"
                                                                    "    }\n"
                                                                    "}\n")
                                                  << 4 << QStringLiteral("'LABEL1'");
    QTest::newRow("field of another class") << QStringLiteral("TProbeForm Form1 {\n"
                                                              "    TLabel Shape1 {\n"
                                                              "    }\n"
                                                              "}\n")
                                            << 2 << QStringLiteral("'Shape1'.*TLabel");
    QTest::newRow("reference to an unknown component")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    Menu = MainMenu2\n"
                          "    TMainMenu MainMenu1 {\n"
                          "    }\n"
                          "}\n")
        << 2 << QStringLiteral("unknown component 'MainMenu2'");
    QTest::newRow("reference to a component of another class")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    TPanel Panel1 {\n"
                          "    }\n"
                          "    Menu = Panel1\n"
                          "}\n")
        << 4 << QStringLiteral("'Panel1'.*TMainMenu");
    QTest::newRow("root of another class") << QStringLiteral("# the About box\n"
                                                             "TAboutBox Form1 {\n"
                                                             "}\n")
                                           << 2 << QStringLiteral("'TAboutBox'.*'TProbeForm'");
    QTest::newRow("int above the range") << QStringLiteral("TProbeForm Form1 {\n"
                                                           "    TPanel Panel1 {\n"
                                                           "        Left = 5000000000\n"
                                                           "    }\n"
                                                           "}\n")
                                         << 3 << QStringLiteral("5000000000.*range.*'Left'");
    QTest::newRow("int below the range") << QStringLiteral("TProbeForm Form1 {\n"
                                                           "    Top = -2147483649\n"
                                                           "}\n")
                                         << 2 << QStringLiteral("-2147483649.*range.*'Top'");
    QTest::newRow("negative for an unsigned") << QStringLiteral("TProbeForm Form1 {\n"
                                                                "    TTimer Timer1 {\n"
                                                                "        Interval = -1\n"
                                                                "    }\n"
                                                                "}\n")
                                              << 3 << QStringLiteral("'Interval'");
    // A form's PixelsPerInch and TextHeight and a scroll bar's PageSize are stored for the
    // design and ignored, but only as the integers they are, and only on their own classes.
    QTest::newRow("ignored setting given a string")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    PixelsPerInch = 96\n"
                          "    TextHeight = \"13\"\n"
                          "}\n")
        << 3 << QStringLiteral("wrong kind.*'TextHeight'");
    QTest::newRow("ignored setting above the range")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    PixelsPerInch = 5000000000\n"
                          "}\n")
        << 2 << QStringLiteral("5000000000.*range.*'PixelsPerInch'");
    QTest::newRow("ignored setting of a plain value") << QStringLiteral("TProbeForm Form1 {\n"
                                                                        "    TextHeight.Foo = 3\n"
                                                                        "}\n")
                                                      << 2 << QStringLiteral("'TextHeight'.*own");
    QTest::newRow("ignored setting given a set") << QStringLiteral("TProbeForm Form1 {\n"
                                                                   "    TScrollBar ScrollBar1 {\n"
                                                                   "        PageSize = [akTop]\n"
                                                                   "    }\n"
                                                                   "}\n")
                                                 << 3 << QStringLiteral("wrong kind.*'PageSize'");
    QTest::newRow("ignored setting on a control")
        << QStringLiteral("TProbeForm Form1 {\n"
                          "    TPanel Panel1 {\n"
                          "        TextHeight = 13\n"
                          "    }\n"
                          "}\n")
        << 3 << QStringLiteral("unknown property 'TextHeight'");
}

void DescriptionTest::faultsNameFileLineAndCulprit()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, pattern);

    const QString message = readErrorOf(text);
    const QRegularExpression expected(QStringLiteral("^%1:%2: .*%3")
                                          .arg(QRegularExpression::escape(toQt(fileName)))
                                          .arg(line)
                                          .arg(pattern));
    QVERIFY2(expected.isValid(), qPrintable(expected.errorString()));
    QVERIFY2(expected.match(message).hasMatch(),
             qPrintable(QStringLiteral("message: \"%1\"").arg(message)));
}

void DescriptionTest::fileErrorsNameTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Broken.form"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("TProbeForm Form1 {\n    Left = clRed\n}\n");
    file.close();

    // Only the file's own name, not the directory it lies in.
    const QList<std::pair<QString, QString>> cases = {
        {path, QStringLiteral("Broken.form:2: ")},
        {dir.filePath(QStringLiteral("Missing.form")), QStringLiteral("Missing.form: ")},
    };
    for (const auto& [file, prefix] : cases) {
        TProbeForm form(nullptr);
        try {
            readDescription(&form, file.toStdString());
            QFAIL(qPrintable(QStringLiteral("%1 was read without an error").arg(file)));
        } catch (const EReadError& e) {
            QVERIFY2(toQt(e.Message()).startsWith(prefix), qPrintable(toQt(e.Message())));
        }
    }
}

// [SECTION] Good descriptions: stored order, values, fields and parents
void DescriptionTest::storedOrderIsFollowed_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QList<int>>("positionsSeen");

    QTest::newRow("range before the handler") << QStringLiteral("Min = 1\n"
                                                                "Max = 100\n"
                                                                "Position = 10\n"
                                                                "OnChange -> ScrollBar1Change\n")
                                              << QList<int>{};
    QTest::newRow("handler before Min") << QStringLiteral("OnChange -> ScrollBar1Change\n"
                                                          "Min = 1\n"
                                                          "Max = 100\n")
                                        << QList<int>{1};
    QTest::newRow("handler between") << QStringLiteral("Min = 1\n"
                                                       "OnChange -> ScrollBar1Change\n"
                                                       "Position = 10\n"
                                                       "Max = 5\n")
                                     << QList<int>{10, 5};
}

void DescriptionTest::storedOrderIsFollowed()
{
    QFETCH(QString, entries);
    QFETCH(QList<int>, positionsSeen);

    TProbeForm form(nullptr);
    applyDescription(&form,
                     QStringLiteral("TProbeForm Form1 {\n    TScrollBar ScrollBar1 {\n%1    }\n}\n")
                         .arg(entries)
                         .toStdString(),
                     fileName);
    QVERIFY(form.ScrollBar1);
    QCOMPARE(form.positionsSeen, positionsSeen);
    QCOMPARE(form.ScrollBar1->OnChange().handlerName(), String(u"ScrollBar1Change"));
}

void DescriptionTest::everyKindOfValueArrives()
{
    TProbeForm form(nullptr);
    applyDescription(&form, R"(# every kind of value
TProbeForm Form1 {
    Caption = "Зумпель \"мяч\"\\2\tпуск\n"
        " и стоп"   # joined with the string before
    Menu = MainMenu1
    Color = clGradientActiveCaption
    Font.Height = -13
    Font.Style = [fsBold, fsUnderline]
    Font.Name = "Arial"
    Font.Color = 0xFF000012   # a system colour as an unsigned 32-bit pattern
    Font.Charset = RUSSIAN_CHARSET
    BorderIcons = []
    AutoScroll = false
    TPanel Panel1 {
        Left = -7
        Top = 0x10
        Anchors = [akLeft, akTop, akRight, akBottom]
        Color = 0x00FF8000
        BevelOuter = bvLowered
        TShape Shape1 {
            Shape = stEllipse
            Brush.Color = clYellow
            Pen.Width = 3
        }
    }
    TMainMenu MainMenu1 {
        TMenuItem N1 {
            Caption = "&Файл"
            Enabled = false
            OnClick -> N1Click
        }
    }
}
)",
                     fileName);

    QCOMPARE(toQt(form.Name()), QStringLiteral("Form1"));
    QCOMPARE(toQt(form.Caption()), QStringLiteral("Зумпель \"мяч\"\\2\tпуск\n и стоп"));
    QVERIFY(form.MainMenu1);
    QCOMPARE(form.Menu(), form.MainMenu1);
    QCOMPARE(form.Color(), clGradientActiveCaption);
    QCOMPARE(form.Font()->Height(), -13);
    QCOMPARE(form.Font()->Style(), TFontStyles(fsBold) | fsUnderline);
    QCOMPARE(toQt(form.Font()->Name()), QStringLiteral("Arial"));
    QCOMPARE(form.Font()->Color(), clBtnText);
    QCOMPARE(form.Font()->Charset(), RUSSIAN_CHARSET);
    QCOMPARE(form.BorderIcons(), TBorderIcons());
    QCOMPARE(form.AutoScroll(), false);

    QVERIFY(form.Panel1);
    QCOMPARE(form.Panel1->Left(), -7);
    QCOMPARE(form.Panel1->Top(), 16);
    QCOMPARE(form.Panel1->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);
    QCOMPARE(int(form.Panel1->Color()), 0x00FF8000);
    QCOMPARE(form.Panel1->BevelOuter(), bvLowered);

    QVERIFY(form.Shape1);
    QCOMPARE(form.Shape1->Shape(), stEllipse);
    QCOMPARE(form.Shape1->Brush()->Color(), clYellow);
    QCOMPARE(form.Shape1->Pen()->Width(), 3);

    QVERIFY(form.N1);
    QCOMPARE(toQt(form.N1->Caption()), QStringLiteral("&Файл"));
    QCOMPARE(form.N1->Enabled(), false);
    QCOMPARE(form.N1->OnClick().receiver(), &form);
    QCOMPARE(form.N1->OnClick().handlerName(), String(u"N1Click"));
}

void DescriptionTest::fieldsAndParentsAreBound()
{
    TProbeForm form(nullptr);
    applyDescription(&form, R"(TProbeForm Form1 {
    TPanel Panel1 {
        TShape Shape1 {
        }
        TPanel Panel2 {
            TLabel Label1 {
            }
        }
    }
    TScrollBar ScrollBar1 {
    }
    TMainMenu MainMenu1 {
        TMenuItem N1 {
        }
        TMenuItem N2 {
            TMenuItem N3 {
            }
        }
    }
})",
                     fileName);

    // Fields of the form receive the components of their names; the others are
    // found by name.
    const std::pair<const char*, TComponent*> fields[] = {{"Panel1", form.Panel1},
                                                          {"Shape1", form.Shape1},
                                                          {"ScrollBar1", form.ScrollBar1},
                                                          {"MainMenu1", form.MainMenu1},
                                                          {"N1", form.N1}};
    for (const auto& [name, component] : fields) {
        QVERIFY2(component, name);
        QCOMPARE(component, form.FindComponent(name));
        QCOMPARE(component->Owner(), &form);
    }
    auto* panel2 = dynamic_cast<TPanel*>(form.FindComponent(u"Panel2"));
    auto* label1 = dynamic_cast<TLabel*>(form.FindComponent(u"Label1"));
    auto* n2 = dynamic_cast<TMenuItem*>(form.FindComponent(u"N2"));
    auto* n3 = dynamic_cast<TMenuItem*>(form.FindComponent(u"N3"));
    QVERIFY(panel2 && label1 && n2 && n3);
    for (TComponent* component : form.Components())
        QCOMPARE(component->Owner(), &form);

    QCOMPARE(form.Panel1->Parent(), &form);
    QCOMPARE(form.Shape1->Parent(), form.Panel1);
    QCOMPARE(panel2->Parent(), form.Panel1);
    QCOMPARE(label1->Parent(), panel2);
    QCOMPARE(form.ScrollBar1->Parent(), &form);
    QCOMPARE(form.Panel1->Controls(), (std::vector<TControl*>{form.Shape1, panel2}));
    QCOMPARE(panel2->Controls(), std::vector<TControl*>{label1});
    QCOMPARE(form.MainMenu1->Items(), (std::vector<TMenuItem*>{form.N1, n2}));
    QCOMPARE(n2->Items(), std::vector<TMenuItem*>{n3});

    for (TComponent* component : form.Components())
        QVERIFY2(!component->Loading(), qPrintable(toQt(component->Name())));
    QVERIFY(!form.Loading());
}

// [SECTION] The program's design as its descriptions store it
// The one place that holds the numbers: every other test reads them from the descriptions, so
// that a description changed by mistake is caught here.
void DescriptionTest::programDesignIsStored_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    const QString main = QStringLiteral("Unit1");
    QTest::newRow("main window") << main << QStringLiteral("Form1") << QRect(153, 67, 554, 441);
    QTest::newRow("field") << main << QStringLiteral("Panel1") << QRect(0, 0, 361, 296);
    QTest::newRow("ball") << main << QStringLiteral("Shape1") << QRect(0, 0, 33, 33);
    QTest::newRow("start") << main << QStringLiteral("Button1") << QRect(0, 303, 129, 49);
    QTest::newRow("stop") << main << QStringLiteral("Button2") << QRect(144, 303, 129, 49);
    QTest::newRow("step across") << main << QStringLiteral("ScrollBar1") << QRect(377, 72, 161, 25);
    QTest::newRow("step down") << main << QStringLiteral("ScrollBar2") << QRect(377, 120, 161, 25);
    QTest::newRow("period") << main << QStringLiteral("ScrollBar3") << QRect(377, 168, 161, 25);
    QTest::newRow("label across") << main << QStringLiteral("Label1") << QRect(368, 56, 110, 13);
    QTest::newRow("label down") << main << QStringLiteral("Label2") << QRect(368, 104, 94, 13);
    QTest::newRow("label period") << main << QStringLiteral("Label3") << QRect(368, 152, 81, 13);
    QTest::newRow("help window") << QStringLiteral("Unit3") << QStringLiteral("Form3")
                                 << QRect(268, 173, 235, 158);
    // The About box is centred; only its client size is the design's.
    QTest::newRow("About box") << QStringLiteral("Unit2") << QString() << QRect(0, 0, 298, 213);
}

void DescriptionTest::programDesignIsStored()
{
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(QRect, bounds);

    const WindowDesign design(QStringLiteral(":/forms/%1.form").arg(unit));
    if (name.isEmpty())
        QCOMPARE(design.clientSize(), bounds.size());
    else
        QCOMPARE(design.bounds(name), bounds);
}

// [SECTION] Every component and picture class registered
void DescriptionTest::everyComponentClassIsRegistered_data()
{
    QTest::addColumn<QString>("className");
    // Every class a window description may name. Each registers itself from its own source
    // file, which a program need not otherwise reference.
    for (const char* name : {"TPanel", "TShape", "TImage", "TLabel", "TButton", "TScrollBar",
                             "TTimer", "TMainMenu", "TMenuItem"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void DescriptionTest::everyComponentClassIsRegistered()
{
    QFETCH(QString, className);

    TProbeForm owner(nullptr);
    const TComponent* component = ComponentClasses::instance().create(fromQt(className), &owner);
    QVERIFY2(component, qPrintable(className + QStringLiteral(" is not registered")));
    QCOMPARE(toQt(component->ClassName()), className);
    QCOMPARE(component->Owner(), &owner);
}

void DescriptionTest::everyPictureClassIsRegistered()
{
    // The one class picture data may be stored as; it registers itself from its own source
    // file too, which nothing else references.
    const std::unique_ptr<TGraphic> graphic(GraphicClasses::instance().create(u"TJPEGImage"));
    QVERIFY2(graphic, "TJPEGImage is not registered");
    QVERIFY(dynamic_cast<TJPEGImage*>(graphic.get()));
}

QTEST_MAIN(DescriptionTest)
#include "tst_description.moc"
