// Window descriptions applied to a form: what a faulty description is told with (the file, the
// line and the culprit), and what a good one brings about: every kind of property value, the
// stored order, the form's fields and the parents of nested components; the program's design
// as its descriptions store it; every class a description may name registered. The real
// components on the recording platform, with no Qt. The faults of the text itself, and the
// tree a good one becomes, are tst_description_parser's.

// Index of this file:
//   [SECTION] Fixture: a probe form and the error a text raises
//   [SECTION] Faults: the file, the line and the culprit named
//   [SECTION] Good descriptions: stored order, values, fields and parents
//   [SECTION] The program's design as its descriptions store it
//   [SECTION] Every component and picture class registered

#include <doctest/doctest.h>

#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/JPEGImage.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/Resources.h"
#include "vcl/ScrollBar.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"
#include "vcl/description/ClassRegistry.h"
#include "vcl/description/DescriptionLoader.h"
#include "vcl/description/DescriptionParser.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

using namespace Vcl;

// [SECTION] Fixture: a probe form and the error a text raises
// A form as the program writes them: fields for its components and handlers that note what
// they saw.
class TProbeForm : public TForm
{
    VCL_FORM(TProbeForm, "");

public:
    using TForm::TForm;

    // A component whose name matches a field must also be of the field's class: a TLabel named
    // Shape1 is one of the faults below. Components without a field, such as Panel2, are accepted
    // and found by name.
    VCL_FIELD(TPanel, Panel1);
    VCL_FIELD(TShape, Shape1);
    VCL_FIELD(TScrollBar, ScrollBar1);
    VCL_FIELD(TMainMenu, MainMenu1);
    VCL_FIELD(TMenuItem, N1);

    // One entry for each call, so a test sees how often the handler ran as well as the values it
    // met.
    std::vector<int> positionsSeen; // by ScrollBar1Change

    // Descriptions refer to these handlers by name, so renaming one here breaks the texts that
    // name it. FormResized, one letter longer than a real one, serves as the unknown handler.
    VCL_HANDLER(ScrollBar1Change);
    VCL_HANDLER(FormResize);
    VCL_HANDLER(N1Click);
};

void TProbeForm::ScrollBar1Change(TObject* Sender)
{
    // The cast is not checked, so a description may connect this handler to a TScrollBar only. The
    // position is read during the call and is therefore the one already limited to the range.
    positionsSeen.push_back(dynamic_cast<TScrollBar*>(Sender)->Position());
}
// Empty, but needed: the case that writes OnResize with '=' names a handler that exists, so that
// the sign is the only thing wrong with it.
void TProbeForm::FormResize(TObject*) {}
void TProbeForm::N1Click(TObject*) {}

namespace {

// Only a label for messages when text is applied directly; no such file is opened. The expected
// pattern in the fault test spells the same name with its dot escaped.
const String fileName = u"Probe.form";

// The message of the EReadError that applying text raises; empty if none.
std::string readErrorOf(const std::string& text)
{
    // A new form for each text, because a description that fails halfway may already have created
    // components and changed properties.
    TProbeForm form(nullptr);
    try {
        // Only EReadError is turned into a message. An exception of another type leaves this
        // function and fails the test case.
        applyDescription(&form, text, fileName);
    } catch (const EReadError& e) {
        return e.Message().toUtf8();
    }
    // An empty message cannot match a pattern that starts with the file name, so a faulty text
    // that is accepted without an error fails its case.
    return {};
}

} // namespace

// [SECTION] Faults: the file, the line and the culprit named
TEST_CASE("a fault names the file, the line and the culprit")
{
    const struct
    {
        const char* name;
        const char* text;
        int line;
        // A regular expression, so a literal dot needs escaping, as in 'Font\\.Style'. Where two
        // parts are joined by ".*" their order counts: the culprit first, then the property or
        // class it was meant for.
        const char* pattern; // what follows "Probe.form:<line>: "
    } cases[] = {
        {"unknown class",
         "TProbeForm Form1 {\n"
         "    Caption = \"x\"\n"
         "    TGizmo Gizmo1 {\n"
         "    }\n"
         "}\n",
         3, "unknown class 'TGizmo'"},
        {"unknown property",
         "TProbeForm Form1 {\n"
         "    TPanel Panel1 {\n"
         "        Left = 1\n"
         "        Wobble = 2\n"
         "    }\n"
         "}\n",
         4, "unknown property 'Wobble'.*TPanel"},
        {"unknown nested property",
         "TProbeForm Form1 {\n"
         "    Font.Height = -11\n"
         "    Font.Foo = 3\n"
         "}\n",
         3, "unknown property 'Foo'.*TFont"},
        {"property of a plain value",
         "TProbeForm Form1 {\n"
         "    Left.Foo = 3\n"
         "}\n",
         2, "'Left'"},
        {"unknown enum value",
         "TProbeForm Form1 {\n"
         "    Color = clChartreuse\n"
         "}\n",
         2, "'clChartreuse'.*'Color'"},
        {"unknown set element",
         "TProbeForm Form1 {\n"
         "    Font.Style = [fsBold, fsWavy]\n"
         "}\n",
         2, "'fsWavy'.*'Font\\.Style'"},
        {"string for an int",
         "TProbeForm Form1 {\n"
         "    Left = \"ten\"\n"
         "}\n",
         2, "wrong kind of value.*'Left'"},
        {"int for a bool",
         "TProbeForm Form1 {\n"
         "    AutoScroll = 1\n"
         "}\n",
         2, "wrong kind of value.*'AutoScroll'"},
        {"unknown handler",
         "TProbeForm Form1 {\n"
         "    OnResize -> FormResized\n"
         "}\n",
         2, "unknown handler 'FormResized'"},
        {"event given '='",
         "TProbeForm Form1 {\n"
         "    OnResize = FormResize\n"
         "}\n",
         2, "'OnResize' is an event.*'->'"},
        {"property given '->'",
         "TProbeForm Form1 {\n"
         "    Caption -> FormResize\n"
         "}\n",
         2, "'Caption' is not an event"},
        {"two components with one name",
         "TProbeForm Form1 {\n"
         "    TPanel Panel2 {\n"
         "    }\n"
         "    TPanel Panel2 {\n"
         "    }\n"
         "}\n",
         4, "'Panel2'"},
        {"names differing in case only",
         "TProbeForm Form1 {\n"
         "    TLabel Label1 {\n"
         "    }\n"
         "    TLabel LABEL1 {\n"
         "    }\n"
         "}\n",
         4, "'LABEL1'"},
        {"field of another class",
         "TProbeForm Form1 {\n"
         "    TLabel Shape1 {\n"
         "    }\n"
         "}\n",
         2, "'Shape1'.*TLabel"},
        {"reference to an unknown component",
         "TProbeForm Form1 {\n"
         "    Menu = MainMenu2\n"
         "    TMainMenu MainMenu1 {\n"
         "    }\n"
         "}\n",
         2, "unknown component 'MainMenu2'"},
        {"reference to a component of another class",
         "TProbeForm Form1 {\n"
         "    TPanel Panel1 {\n"
         "    }\n"
         "    Menu = Panel1\n"
         "}\n",
         4, "'Panel1'.*TMainMenu"},
        {"root of another class",
         "# the About box\n"
         "TAboutBox Form1 {\n"
         "}\n",
         2, "'TAboutBox'.*'TProbeForm'"},
        {"int above the range",
         "TProbeForm Form1 {\n"
         "    TPanel Panel1 {\n"
         "        Left = 5000000000\n"
         "    }\n"
         "}\n",
         3, "5000000000.*range.*'Left'"},
        {"int below the range",
         "TProbeForm Form1 {\n"
         "    Top = -2147483649\n"
         "}\n",
         2, "-2147483649.*range.*'Top'"},
        {"negative for an unsigned",
         "TProbeForm Form1 {\n"
         "    TTimer Timer1 {\n"
         "        Interval = -1\n"
         "    }\n"
         "}\n",
         3, "'Interval'"},
        {"ignored setting given a string",
         "TProbeForm Form1 {\n"
         "    PixelsPerInch = 96\n"
         "    TextHeight = \"13\"\n"
         "}\n",
         3, "wrong kind.*'TextHeight'"},
        {"ignored setting above the range",
         "TProbeForm Form1 {\n"
         "    PixelsPerInch = 5000000000\n"
         "}\n",
         2, "5000000000.*range.*'PixelsPerInch'"},
        {"ignored setting of a plain value",
         "TProbeForm Form1 {\n"
         "    TextHeight.Foo = 3\n"
         "}\n",
         2, "'TextHeight'.*own"},
        {"ignored setting given a set",
         "TProbeForm Form1 {\n"
         "    TScrollBar ScrollBar1 {\n"
         "        PageSize = [akTop]\n"
         "    }\n"
         "}\n",
         3, "wrong kind.*'PageSize'"},
        {"ignored setting on a control",
         "TProbeForm Form1 {\n"
         "    TPanel Panel1 {\n"
         "        TextHeight = 13\n"
         "    }\n"
         "}\n",
         3, "unknown property 'TextHeight'"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        // Each text holds a single fault, so the message can only be about the one that the case
        // names.
        const std::string message = readErrorOf(c.text);
        CAPTURE(message);
        // For the first case this gives "^Probe\.form:3: .*unknown class 'TGizmo'". The start is
        // fixed by "^", while the end is open, so a message may say more than the pattern asks
        // for.
        const std::regex expected("^Probe\\.form:" + std::to_string(c.line) + ": .*" + c.pattern);
        CHECK(std::regex_search(message, expected));
    }
}

TEST_CASE("a file's faults name the file, not the folder it lies in")
{
    // The clock's tick count in the name keeps one run's folder apart from what another run may
    // have left in the temporary directory.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zumpel-description-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path broken = folder / "Broken.form";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before readDescription opens it.
    std::ofstream(broken) << "TProbeForm Form1 {\n    Left = clRed\n}\n";

    // The broken file has a colour where an int belongs, on its second line, so its message
    // carries a line number. The missing file is never created; with no text there is no line, and
    // the colon follows the name directly.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {broken, "Broken.form:2: "},
        {folder / "Missing.form", "Missing.form: "},
    };
    for (const auto& [path, prefix] : cases) {
        CAPTURE(path.string());
        TProbeForm form(nullptr);
        std::string message;
        try {
            // Takes a full path, unlike applyDescription, which is handed the text and a name for
            // it. The message must still begin with the bare file name.
            readDescription(&form, path.string());
        } catch (const EReadError& e) {
            message = e.Message().toUtf8();
        }
        // If nothing was thrown the message is still empty and the check fails, so no separate
        // check for the exception is needed.
        CHECK(message.starts_with(prefix));
    }
    // CHECK carries on after a failure, so the folder is removed even when a message was wrong.
    std::filesystem::remove_all(folder);
}

// [SECTION] Good descriptions: stored order, values, fields and parents
TEST_CASE("settings and handlers take effect in the stored order")
{
    const struct
    {
        const char* name;
        const char* entries;
        // Positions the handler saw, in order. With the handler before Min, Min = 1 lifts the
        // position to 1 and Max = 100 leaves it there: {1}. With the handler between, Position =
        // 10 is seen first, then Max = 5 pulls it down to 5: {10, 5}. With the handler last, every
        // change is already over and nothing is seen.
        std::vector<int> positionsSeen;
    } cases[] = {
        {"range before the handler",
         "Min = 1\nMax = 100\nPosition = 10\nOnChange -> ScrollBar1Change\n",
         {}},
        {"handler before Min", "OnChange -> ScrollBar1Change\nMin = 1\nMax = 100\n", {1}},
        {"handler between",
         "Min = 1\nOnChange -> ScrollBar1Change\nPosition = 10\nMax = 5\n",
         {10, 5}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        TProbeForm form(nullptr);
        // The entries go into the text in the order given; sorting or grouping them on the way
        // would change which calls the handler gets.
        applyDescription(&form,
                         std::string("TProbeForm Form1 {\n    TScrollBar ScrollBar1 {\n") +
                             c.entries + "    }\n}\n",
                         fileName);
        REQUIRE(form.ScrollBar1);
        CHECK(form.positionsSeen == c.positionsSeen);
        // The event keeps the name of its handler as well as the connection, so the name can be
        // read back.
        CHECK(form.ScrollBar1->OnChange().handlerName() == u"ScrollBar1Change");
    }
}

TEST_CASE("every kind of value arrives")
{
    TProbeForm form(nullptr);
    // A raw string, so the backslashes reach the parser as written and it is the parser that turns
    // them into characters. Menu names MainMenu1 well before that component appears in the text.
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

    CHECK(form.Name() == u"Form1");
    // The expected text is an ordinary literal, in which the compiler resolves the escapes. The
    // two pieces join with nothing added: the line break and the space both come from the pieces
    // themselves. The doubled backslash gives one backslash followed by the digit 2.
    CHECK(form.Caption() == String("Зумпель \"мяч\"\\2\tпуск\n и стоп"));
    REQUIRE(form.MainMenu1);
    // The reference precedes the menu in the text, so it can only be settled once the component
    // exists. The same pointer is expected in the property and in the field.
    CHECK(form.Menu() == form.MainMenu1);
    CHECK(form.Color() == clGradientActiveCaption);
    CHECK(form.Font()->Height() == -13);
    CHECK(form.Font()->Style() == (TFontStyles(fsBold) | fsUnderline));
    CHECK(form.Font()->Name() == u"Arial");
    // 0xFF000012 is 4278190098, above the signed 32-bit maximum of 2147483647, yet a colour takes
    // it as a bit pattern. An int property such as Left refuses a number that large.
    CHECK(form.Font()->Color() == clBtnText);
    CHECK(form.Font()->Charset() == RUSSIAN_CHARSET);
    // Empty brackets are a value of their own, the set with no elements, and not a setting left
    // out.
    CHECK(form.BorderIcons() == TBorderIcons());
    CHECK_FALSE(form.AutoScroll());

    REQUIRE(form.Panel1);
    CHECK(form.Panel1->Left() == -7);
    // Hexadecimal is accepted for a plain int too: 0x10 is 16.
    CHECK(form.Panel1->Top() == 16);
    CHECK(form.Panel1->Anchors() == (TAnchors(akLeft) | akTop | akRight | akBottom));
    CHECK(int(form.Panel1->Color()) == 0x00FF8000);
    CHECK(form.Panel1->BevelOuter() == bvLowered);

    // Shape1 lies inside Panel1 in the text, but its field is still one of the form's.
    REQUIRE(form.Shape1);
    CHECK(form.Shape1->Shape() == stEllipse);
    CHECK(form.Shape1->Brush()->Color() == clYellow);
    CHECK(form.Shape1->Pen()->Width() == 3);

    REQUIRE(form.N1);
    CHECK(form.N1->Caption() == String("&Файл"));
    CHECK_FALSE(form.N1->Enabled());
    // Handlers are looked up on the form being described, however deep the component lies: N1 sits
    // inside MainMenu1, yet the receiver is the form.
    CHECK(form.N1->OnClick().receiver() == &form);
    CHECK(form.N1->OnClick().handlerName() == u"N1Click");
}

TEST_CASE("fields receive their components, and nested components their parents")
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

    // Fields of the form receive the components of their names; the others are found by
    // name.
    const std::pair<const char*, TComponent*> fields[] = {{"Panel1", form.Panel1},
                                                          {"Shape1", form.Shape1},
                                                          {"ScrollBar1", form.ScrollBar1},
                                                          {"MainMenu1", form.MainMenu1},
                                                          {"N1", form.N1}};
    for (const auto& [name, component] : fields) {
        CAPTURE(name);
        // Checked before the comparison below, since an unset field and a failed search would both
        // be null and count as equal.
        REQUIRE(component);
        CHECK(component == form.FindComponent(name));
        // Ownership ignores nesting: the form owns every component, while Parent, checked further
        // down, follows the braces of the text.
        CHECK(component->Owner() == &form);
    }
    // The form declares no fields for these four. The casts check the class as well, giving null
    // if the name belongs to a component of another kind.
    auto* panel2 = dynamic_cast<TPanel*>(form.FindComponent(u"Panel2"));
    auto* label1 = dynamic_cast<TLabel*>(form.FindComponent(u"Label1"));
    auto* n2 = dynamic_cast<TMenuItem*>(form.FindComponent(u"N2"));
    auto* n3 = dynamic_cast<TMenuItem*>(form.FindComponent(u"N3"));
    // The inner parentheses make this one bool; doctest cannot take apart an expression joined by
    // && on its own.
    REQUIRE((panel2 && label1 && n2 && n3));
    for (TComponent* component : form.Components())
        CHECK(component->Owner() == &form);

    CHECK(form.Panel1->Parent() == &form);
    CHECK(form.Shape1->Parent() == form.Panel1);
    CHECK(panel2->Parent() == form.Panel1);
    CHECK(label1->Parent() == panel2);
    CHECK(form.ScrollBar1->Parent() == &form);
    // Whole lists are compared, so the order must be that of the text and nothing extra may
    // appear. Label1 belongs to Panel2 and must not show up among Panel1's controls.
    CHECK(form.Panel1->Controls() == std::vector<TControl*>{form.Shape1, panel2});
    CHECK(panel2->Controls() == std::vector<TControl*>{label1});
    // Menu items nest through Items() rather than Parent() and Controls(). N3 is listed under N2
    // only, not in the menu itself.
    CHECK(form.MainMenu1->Items() == std::vector<TMenuItem*>{form.N1, n2});
    CHECK(n2->Items() == std::vector<TMenuItem*>{n3});

    for (TComponent* component : form.Components()) {
        CAPTURE(component->Name().toUtf8());
        // Loading is a passing state: once applyDescription has returned, neither the components
        // nor the form may still be in it.
        CHECK_FALSE(component->Loading());
    }
    CHECK_FALSE(form.Loading());
}

// [SECTION] The program's design as its descriptions store it
namespace {

// The window description built into the program under this name, as a tree.
std::unique_ptr<DescriptionNode> programDescription(const std::string& resource)
{
    const std::optional<Resources::Bytes> bytes = Resources::find(resource);
    // A failed REQUIRE throws out of this helper and ends the calling test case, so the empty
    // optional is never dereferenced.
    REQUIRE(bytes);
    // The parser reads the resource's bytes in place through a view, and the resource path serves
    // as the file name in its messages.
    return parseDescription(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        String::fromUtf8(resource));
}

const DescriptionNode* findNode(const DescriptionNode& node, const String& name)
{
    // The node itself is tried first, then its components depth first in stored order, so the root
    // is found by its own name too. The pointer returned leads into the tree and is good only as
    // long as the tree lives.
    if (node.name == name)
        return &node;
    for (const DescriptionEntry& entry : node.entries)
        if (entry.component)
            if (const DescriptionNode* found = findNode(*entry.component, name))
                return found;
    return nullptr;
}

// The integer stored for a property of the node; -1 when none is.
std::int64_t stored(const DescriptionNode& node, const String& property)
{
    // Looks at the node's own entries and does not descend, so a panel's Left is never mistaken
    // for that of a control inside it. The kind is compared too, which keeps out events and
    // components.
    for (const DescriptionEntry& entry : node.entries)
        if (entry.kind == DescriptionEntry::Kind::Property && entry.name == property)
            return entry.value.integer;
    // No number expected below is negative, so a property that is not stored cannot pass for one
    // that is.
    return -1;
}

} // namespace

// The one place that holds the numbers: every other test reads them from the descriptions, so
// that a description changed by mistake is caught here.
TEST_CASE("the program's design is stored in its descriptions")
{
    const struct
    {
        const char* name;
        const char* unit;
        const char* component;
        // Read as left, top, width and height, not as right and bottom: the main window starts at
        // 153 and is 554 wide, which puts its right edge at 707.
        TRect bounds;
    } cases[] = {
        {"main window", "Unit1", "Form1", {153, 67, 554, 441}},
        {"field", "Unit1", "Panel1", {0, 0, 361, 296}},
        {"ball", "Unit1", "Shape1", {0, 0, 33, 33}},
        {"start", "Unit1", "Button1", {0, 303, 129, 49}},
        {"stop", "Unit1", "Button2", {144, 303, 129, 49}},
        {"step across", "Unit1", "ScrollBar1", {377, 72, 161, 25}},
        {"step down", "Unit1", "ScrollBar2", {377, 120, 161, 25}},
        {"period", "Unit1", "ScrollBar3", {377, 168, 161, 25}},
        {"label across", "Unit1", "Label1", {368, 56, 110, 13}},
        {"label down", "Unit1", "Label2", {368, 104, 94, 13}},
        {"label period", "Unit1", "Label3", {368, 152, 81, 13}},
        {"help window", "Unit3", "Form3", {268, 173, 235, 158}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        // Kept in a variable because the node found next points into this tree. Unit1 and the
        // component's name are enough to find controls at any depth.
        const auto tree = programDescription(std::string(":/forms/") + c.unit + ".form");
        const DescriptionNode* node = findNode(*tree, String(c.component));
        REQUIRE(node);
        CHECK(stored(*node, u"Left") == c.bounds.left);
        CHECK(stored(*node, u"Top") == c.bounds.top);
        CHECK(stored(*node, u"Width") == c.bounds.width);
        CHECK(stored(*node, u"Height") == c.bounds.height);
    }
    // The About box is centred; only its client size is the design's.
    const auto about = programDescription(":/forms/Unit2.form");
    // The tree's root is the window itself, so its properties are read without a search by name.
    CHECK(stored(*about, u"ClientWidth") == 298);
    CHECK(stored(*about, u"ClientHeight") == 213);
}

// [SECTION] Every component and picture class registered
TEST_CASE("every class a description may name is registered")
{
    // Each registers itself from its own source file, which a program need not otherwise
    // reference.
    for (const char* className : {"TPanel", "TShape", "TImage", "TLabel", "TButton", "TScrollBar",
                                  "TTimer", "TMainMenu", "TMenuItem"}) {
        CAPTURE(className);
        TProbeForm owner(nullptr);
        // The class is chosen by its name as text, the way a description gives it, with the probe
        // form passed as owner. The form owns the result, so it is not deleted here.
        const TComponent* component =
            ComponentClasses::instance().create(String(className), &owner);
        REQUIRE(component);
        // Guards against a class registered under another's name, which a check for null alone
        // would let through.
        CHECK(component->ClassName() == String(className));
        CHECK(component->Owner() == &owner);
    }
    // The one class picture data may be stored as.
    const std::unique_ptr<TGraphic> graphic(GraphicClasses::instance().create(u"TJPEGImage"));
    // Pictures are created without an owner, unlike the components above, so the unique_ptr is
    // what frees this one.
    REQUIRE(graphic);
    CHECK(dynamic_cast<TJPEGImage*>(graphic.get()));
}
