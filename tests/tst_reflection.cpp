// Classes that describe themselves, without Qt: what a class publishes and how a window
// description reaches it (properties of every kind, an object's own properties, references to
// components named later, handlers, fields), the owner of components, and the change signals
// the components listen to. The classes here are small ones of the test's own, so that what is
// under test is the mechanism, not the controls.

#include <doctest/doctest.h>

#include "vcl/ClassInfo.h"
#include "vcl/Component.h"
#include "vcl/Exceptions.h"
#include "vcl/Published.h"
#include "vcl/Signal.h"
#include "vcl/Types.h"
#include "vcl/description/ClassRegistry.h"
#include "vcl/description/DescriptionLoader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vcl {

// [SECTION] Fixture: a gadget with a property of every kind, a knob it holds, a bench it
// stands on
class TKnob : public TObject
{
    // Gives the class its own descriptor, returned by StaticClass(); VCL_CLASS_INFO below fills it
    // with the base and the published members.
    VCL_CLASS(TKnob);

public:
    int Turns() const { return m_turns; }
    void setTurns(int turns) { m_turns = turns; }

private:
    int m_turns = 0;
};

// A description reaches Turns through the gadget that holds the knob, as in "Knob.Turns = 3".
VCL_CLASS_INFO(TKnob, TObject, property("Turns", &TKnob::Turns, &TKnob::setTurns))

class TGadget : public TComponent
{
    VCL_CLASS(TGadget);

public:
    explicit TGadget(TComponent* AOwner) : TComponent(AOwner) {}

    int Size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    unsigned Count() const { return m_count; }
    void setCount(unsigned count) { m_count = count; }
    bool Shiny() const { return m_shiny; }
    void setShiny(bool shiny) { m_shiny = shiny; }
    String Label() const { return m_label; }
    void setLabel(const String& label) { m_label = label; }
    TaggedData Data() const { return m_data; }
    void setData(const TaggedData& data) { m_data = data; }
    TColor Colour() const { return m_colour; }
    void setColour(TColor colour) { m_colour = colour; }
    TBevelCut Cut() const { return m_cut; }
    void setCut(TBevelCut cut) { m_cut = cut; }
    TAnchors Anchors() const { return m_anchors; }
    void setAnchors(TAnchors anchors) { m_anchors = anchors; }
    // A plain pointer to another component, not owned. The loader can set it only once the
    // component named exists, which may be later in the description than the reference.
    TGadget* Partner() const { return m_partner; }
    void setPartner(TGadget* partner) { m_partner = partner; }
    // The gadget keeps ownership. There is no setter, so a description can change the knob's
    // properties but cannot put another knob in its place.
    TKnob* Knob() const { return m_knob.get(); }
    // A getter with no setter, for the case of a property that can be read and not written.
    int Weight() const { return 7; }
    TNotifyEvent OnPoke() const { return m_onPoke; }
    void setOnPoke(const TNotifyEvent& event) { m_onPoke = event; }

    // Raises the event with the gadget itself as the sender, which is what the bench's handler
    // records.
    void Poke() { m_onPoke.invoke(this); }

private:
    int m_size = 0;
    unsigned m_count = 0;
    bool m_shiny = false;
    String m_label;
    TaggedData m_data;
    TColor m_colour = clBlack;
    TBevelCut m_cut = bvNone;
    TAnchors m_anchors;
    TGadget* m_partner = nullptr;
    // Made together with the gadget and not replaced afterwards, so a path such as Knob.Turns
    // finds an object to go into.
    std::unique_ptr<TKnob> m_knob = std::make_unique<TKnob>();
    TNotifyEvent m_onPoke;
};

// The names here are the ones descriptions use. Each property's kind is worked out from the type
// its getter returns, and one given without a setter is read-only. A setting listed as ignored may
// stand in a description but reaches no member: "DesignDpi = 96" loads and changes nothing.
VCL_CLASS_INFO(TGadget, TComponent, property("Size", &TGadget::Size, &TGadget::setSize),
               property("Count", &TGadget::Count, &TGadget::setCount),
               property("Shiny", &TGadget::Shiny, &TGadget::setShiny),
               property("Label", &TGadget::Label, &TGadget::setLabel),
               property("Data", &TGadget::Data, &TGadget::setData),
               property("Colour", &TGadget::Colour, &TGadget::setColour),
               property("Cut", &TGadget::Cut, &TGadget::setCut),
               property("Anchors", &TGadget::Anchors, &TGadget::setAnchors),
               property("Partner", &TGadget::Partner, &TGadget::setPartner),
               property("Knob", &TGadget::Knob), property("Weight", &TGadget::Weight),
               property("OnPoke", &TGadget::OnPoke, &TGadget::setOnPoke),
               ignoredSetting("DesignDpi"))

// A gadget of a class derived from TGadget: it has TGadget's properties and one of its own.
class TBigGadget : public TGadget
{
    VCL_CLASS(TBigGadget);

public:
    using TGadget::TGadget;

    int Height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    int m_height = 0;
};

// Naming TGadget as the base is what lets a search for Size or Cut go on from this class to that
// one.
VCL_CLASS_INFO(TBigGadget, TGadget, property("Height", &TBigGadget::Height, &TBigGadget::setHeight))

// The root a description is applied to, as the program's forms are written.
class TBench : public TComponent
{
    VCL_PUBLISHED_CLASS(TBench, TComponent, "");

public:
    using TComponent::TComponent;

    // The loader points a field at the component that bears the field's name, and the field stays
    // null if the description makes none. A component whose class does not fit is refused: a plain
    // TGadget named Big1 raises an error.
    VCL_FIELD(TGadget, Gadget1);
    VCL_FIELD(TBigGadget, Big1);

    // Keeps the senders, not just a count, so that a test can tell which gadget raised the event.
    std::vector<TObject*> pokedBy;
    // Declares the method defined below and publishes its name, so that "OnPoke -> Gadget1Poke"
    // can find it on the root.
    VCL_HANDLER(Gadget1Poke);
};

void TBench::Gadget1Poke(TObject* Sender)
{
    pokedBy.push_back(Sender);
}

// The loader makes components from the class names in the text, so each class used there must be
// registered. TBench needs no entry, because the tests make the root themselves.
REGISTER_COMPONENT_CLASS(TGadget)
REGISTER_COMPONENT_CLASS(TBigGadget)

} // namespace Vcl

using namespace Vcl;

namespace {

// The message of the error that applying `text` to a bench raises; empty if none.
std::string readErrorOf(const std::string& text)
{
    // A new bench for each text, so that components and names left by one description cannot
    // affect the next; whatever was made before the error goes with it.
    TBench bench(nullptr);
    // Only a read error is turned into text. Any other exception leaves the function and fails the
    // test that called it.
    try {
        applyDescription(&bench, text, u"Bench.form");
    } catch (const EReadError& e) {
        return e.Message().toUtf8();
    }
    // An empty result means that the description was accepted.
    return {};
}

std::string onBench(const std::string& gadgetEntries)
{
    return "TBench Bench1 {\n    TGadget Gadget1 {\n" + gadgetEntries + "    }\n}\n";
}

} // namespace

// [SECTION] What a class publishes
TEST_CASE("a class's members are found in it first, then in its bases")
{
    const ClassInfo& big = TBigGadget::StaticClass();
    CHECK(big.name() == "TBigGadget");
    // Descriptors are compared by address, which works because a class has a single one.
    CHECK(big.base() == &TGadget::StaticClass());
    CHECK(big.inheritsFrom(TComponent::StaticClass()));
    CHECK(big.inheritsFrom(TObject::StaticClass()));
    CHECK_FALSE(TGadget::StaticClass().inheritsFrom(big));

    REQUIRE(big.findProperty("Height"));
    // The same address on both sides shows that the derived class finds its base's entry itself,
    // not a copy.
    CHECK(big.findProperty("Size") == TGadget::StaticClass().findProperty("Size"));
    // Name comes from two levels up, so the search must go past TGadget.
    CHECK(big.findProperty("Name") == TComponent::StaticClass().findProperty("Name"));
    CHECK(big.findProperty("Nothing") == nullptr);
    // Ignored settings are inherited as well: only TGadget lists DesignDpi.
    CHECK(big.ignores("DesignDpi"));
    CHECK_FALSE(big.ignores("Size"));

    // The object knows its class through a pointer to any base.
    TBigGadget gadget(nullptr);
    // Through this reference the static type is TObject, so the checks below hold only if the
    // class is looked up from the object at run time.
    const TObject& object = gadget;
    CHECK(&object.ClassType() == &big);
    CHECK(object.ClassName() == u"TBigGadget");
    CHECK(object.InheritsFrom(TGadget::StaticClass()));
}

TEST_CASE("each property's kind follows from its type, and a getter alone cannot be set")
{
    using Kind = PropertyInfo::Kind;
    const ClassInfo& gadget = TGadget::StaticClass();
    const struct
    {
        const char* name;
        Kind kind;
        bool writable;
    } cases[] = {
        {"Size", Kind::Integer, true},  {"Count", Kind::Unsigned, true},
        {"Shiny", Kind::Boolean, true}, {"Label", Kind::Text, true},
        {"Data", Kind::Data, true},     {"Colour", Kind::Enumeration, true},
        {"Anchors", Kind::Set, true},   {"Partner", Kind::Reference, true},
        {"Knob", Kind::Object, false},  {"Weight", Kind::Integer, false},
        {"OnPoke", Kind::Event, true},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        const PropertyInfo* property = gadget.findProperty(c.name);
        // Stops the test here if the name is missing, since the next lines dereference the
        // pointer.
        REQUIRE(property);
        CHECK(property->kind == c.kind);
        // Without a setter the write member is empty and converts to false, as for Knob and
        // Weight.
        CHECK(bool(property->write) == c.writable);
    }
    CHECK(gadget.findProperty("Colour")->enumeration == &enumInfo<TColor>());
    // For a set the enumeration is that of its elements, TAnchorKind, not the set type itself.
    CHECK(gadget.findProperty("Anchors")->enumeration == &enumInfo<TAnchorKind>());
    // Both kinds of object property know the class they point to. The loader needs it to refuse a
    // reference to an unsuitable component and to find properties inside a held object.
    CHECK(&gadget.findProperty("Partner")->objectClass() == &gadget);
    CHECK(&gadget.findProperty("Knob")->objectClass() == &TKnob::StaticClass());
}

TEST_CASE("an enumeration's values are found by their names")
{
    const EnumInfo& cuts = enumInfo<TBevelCut>();
    CHECK(cuts.name() == "TBevelCut");
    CHECK(cuts.valueOf("bvRaised") == int(bvRaised));
    // The case of a value's name matters here, unlike that of a component's name in FindComponent.
    CHECK_FALSE(cuts.valueOf("bvraised").has_value());
    CHECK(cuts.hasValue(int(bvSpace)));
    CHECK_FALSE(cuts.hasValue(int(bvSpace) + 1));
    // A bevel cut must be one of the listed values, which is why "Cut = 9" is an error. A colour
    // may be any number, listed or not, so TColor answers true below.
    CHECK_FALSE(cuts.anyValue());
    CHECK(enumInfo<TColor>().valueOf("clGradientActiveCaption") == int(clGradientActiveCaption));
    CHECK(enumInfo<TColor>().anyValue());
}

TEST_CASE("a set holds the values put in it")
{
    // The first operand has to be made a set, because two bare enumerators joined with | give an
    // int.
    TAnchors anchors = TAnchors(akLeft) | akTop;
    CHECK(anchors.testFlag(akLeft));
    CHECK(anchors.testFlag(akTop));
    CHECK_FALSE(anchors.testFlag(akRight));
    // The enumerators are themselves the bits of the set, so its number is simply their or.
    CHECK(anchors.toInt() == (akLeft | akTop));
    anchors |= akRight;
    CHECK(anchors == TAnchors::fromInt(akLeft | akTop | akRight));
    CHECK((anchors & akBottom).empty());
    CHECK(TAnchors().empty());
}

// [SECTION] A description applied through the classes' descriptors
TEST_CASE("every kind of value reaches its property, in the stored order")
{
    TBench bench(nullptr);
    // The values test the limits of their types: 4000000000 is past the largest int but fits an
    // unsigned, the colour is given as a number, and Cut appears once by name and once by number.
    // Partner names Big1 before that component has been made.
    applyDescription(&bench, R"(TBench Bench1 {
    TGadget Gadget1 {
        Size = -5
        Count = 4000000000
        Shiny = true
        Label = "Зумпель"
        Data = TJPEGImage {
            ffd8
        }
        Colour = 0xFF00000F
        Cut = bvRaised
        Anchors = [akLeft, akBottom]
        Partner = Big1
        Knob.Turns = 3
        DesignDpi = 96
        OnPoke -> Gadget1Poke
    }
    TBigGadget Big1 {
        Height = 12
        Cut = 3
    }
}
)",
                     u"Bench.form");

    CHECK(bench.Name() == u"Bench1");
    // The checks below dereference both fields, so the test must stop here if the loader left one
    // null.
    REQUIRE(bench.Gadget1);
    REQUIRE(bench.Big1);
    TGadget& gadget = *bench.Gadget1;
    // The root owns what the description makes, so the gadgets are destroyed with the bench.
    CHECK(gadget.Owner() == &bench);
    CHECK(gadget.Size() == -5);
    CHECK(gadget.Count() == 4000000000u);
    CHECK(gadget.Shiny());
    CHECK(gadget.Label() == u"Зумпель");
    CHECK(gadget.Data().className == u"TJPEGImage");
    // The block's hexadecimal text is turned into bytes, two digits each: ffd8 becomes 0xff, 0xd8.
    CHECK(gadget.Data().bytes == std::vector<unsigned char>{0xff, 0xd8});
    CHECK(gadget.Colour() == clBtnFace);
    CHECK(gadget.Cut() == bvRaised);
    CHECK(gadget.Anchors() == (TAnchors(akLeft) | akBottom));
    // Named before it was made.
    CHECK(gadget.Partner() == bench.Big1);
    CHECK(gadget.Knob()->Turns() == 3);
    CHECK(bench.Big1->Height() == 12);
    // The number 3 is accepted because it is the value of bvSpace.
    CHECK(bench.Big1->Cut() == bvSpace);

    // The handler is the bench's, called with the gadget that raised the event.
    CHECK(gadget.OnPoke().receiver() == &bench);
    CHECK(gadget.OnPoke().handlerName() == u"Gadget1Poke");
    gadget.Poke();
    CHECK(bench.pokedBy == std::vector<TObject*>{&gadget});
}

TEST_CASE("a fault names the file, the line and the culprit")
{
    const struct
    {
        const char* name;
        // A string that owns its text: onBench returns a temporary, and a pointer into it would
        // dangle once the table is built.
        std::string text;
        const char* message;
    } cases[] = {
        {"a property no class has", onBench("        Colour = clRed\n        Sise = 1\n"),
         "Bench.form:4: unknown property 'Sise' of TGadget"},
        {"a property of a derived class, on its base", onBench("        Height = 1\n"),
         "Bench.form:3: unknown property 'Height' of TGadget"},
        {"text for a number", onBench("        Size = \"1\"\n"),
         "Bench.form:3: wrong kind of value for property 'Size'"},
        {"a number past int", onBench("        Size = 2147483648\n"),
         "Bench.form:3: 2147483648 is out of range for property 'Size'"},
        {"a negative count", onBench("        Count = -1\n"),
         "Bench.form:3: -1 is out of range for property 'Count'"},
        {"a number that is no value", onBench("        Cut = 9\n"),
         "Bench.form:3: 9 is not a value of property 'Cut'"},
        {"a name that is no value", onBench("        Cut = bvDeep\n"),
         "Bench.form:3: unknown value 'bvDeep' for property 'Cut'"},
        {"a set with a stranger", onBench("        Anchors = [akLeft, akUp]\n"),
         "Bench.form:3: unknown value 'akUp' for property 'Anchors'"},
        {"a property of an inner object that has none", onBench("        Knob.Turns.Speed = 1\n"),
         "Bench.form:3: property 'Turns' has no properties of its own"},
        {"a property that can only be read", onBench("        Weight = 8\n"),
         "Bench.form:3: property 'Weight' cannot be set"},
        {"the object held, assigned", onBench("        Knob = 1\n"),
         "Bench.form:3: property 'Knob' cannot be set"},
        {"a handler assigned as a value", onBench("        OnPoke = Gadget1Poke\n"),
         "Bench.form:3: 'OnPoke' is an event: attach a handler with '->'"},
        {"a handler on a property", onBench("        Size -> Gadget1Poke\n"),
         "Bench.form:3: 'Size' is not an event"},
        {"a handler the root lacks", onBench("        OnPoke -> Gadget2Poke\n"),
         "Bench.form:3: unknown handler 'Gadget2Poke' of TBench"},
        {"a component never made", onBench("        Partner = Gadget9\n"),
         "Bench.form:3: unknown component 'Gadget9'"},
        {"the root, which is none of its own components", onBench("        Partner = Bench1\n"),
         "Bench.form:3: unknown component 'Bench1'"},
        {"a field given a component of another class",
         "TBench Bench1 {\n    TGadget Big1 {\n    }\n}\n",
         "Bench.form:2: field 'Big1' cannot hold a TGadget"},
        {"the description of another class", "TForm1 Form1 {\n}\n",
         "Bench.form:1: the description is of class 'TForm1', not 'TBench'"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        CHECK(readErrorOf(c.text) == c.message);
    }
}

TEST_CASE("a reference must name a component of the property's class")
{
    // Partner holds a TGadget; the bench has a TBigGadget and, by its knob, nothing else.
    const std::string accepted = "TBench Bench1 {\n    TGadget Gadget1 {\n        Partner = "
                                 "Big1\n    }\n    TBigGadget Big1 {\n    }\n}\n";
    // Big1 is a TBigGadget, which derives from TGadget, so a reference to TGadget may hold it.
    CHECK(readErrorOf(accepted).empty());

    // A component of a class beside the property's is refused at the reference's line.
    ComponentClasses::instance().add(u"TStranger",
                                     [](TComponent* owner) { return new TComponent(owner); });
    const std::string refused = "TBench Bench1 {\n    TGadget Gadget1 {\n        Partner = "
                                "Odd\n    }\n    TStranger Odd {\n    }\n}\n";
    CHECK(readErrorOf(refused) == "Bench.form:3: 'Odd' is not a TGadget");
}

TEST_CASE("writeProperty sets what a description could, and nothing else")
{
    TGadget gadget(nullptr);
    CHECK(writeProperty(gadget, "Size", 12));
    CHECK(gadget.Size() == 12);
    CHECK(writeProperty(gadget, "Label", String(u"x")));
    CHECK(gadget.Label() == u"x");
    // A read-only property and an unknown name both give false here, where the same faults in a
    // description raise an error.
    CHECK_FALSE(writeProperty(gadget, "Weight", 1));
    CHECK_FALSE(writeProperty(gadget, "Nothing", 1));
}

// [SECTION] Owners and components
TEST_CASE("an owner destroys its components, the last made first, and is told of each")
{
    struct Watching : TComponent
    {
        using TComponent::TComponent;
        std::vector<std::pair<TComponent*, TOperation>> told;
        void Notification(TComponent* component, TOperation operation) override
        {
            // Notes each call in order, for insertions and removals alike. The pointer may outlive
            // its component, so it serves only as an address and must not be followed.
            told.emplace_back(component, operation);
        }
    };
    // Declared outside the inner block because the components write to it from their destructors,
    // the last of them when the owner goes.
    std::vector<std::string> destroyed;
    struct Noting : TComponent
    {
        Noting(TComponent* owner, std::vector<std::string>& log, std::string name)
            : TComponent(owner), m_log(log), m_name(std::move(name))
        {
        }
        // The name is logged at destruction, so the order of the log is the order in which the
        // components went.
        ~Noting() override { m_log.push_back(m_name); }
        std::vector<std::string>& m_log;
        std::string m_name;
    };

    {
        Watching owner(nullptr);
        auto* first = new Noting(&owner, destroyed, "first");
        auto* second = new Noting(&owner, destroyed, "second");
        first->setName(u"Panel1");
        second->setName(u"Label1");
        CHECK(owner.Components() == std::vector<TComponent*>{first, second});
        // One notice for each component made, sent although neither had a name at the time of its
        // making.
        CHECK(owner.told.size() == 2);

        // Names are found whatever the case of their ASCII letters.
        CHECK(owner.FindComponent(u"PANEL1") == first);
        CHECK(owner.FindComponent(u"label1") == second);
        // The whole name must match; the beginning of Panel1 is not enough.
        CHECK(owner.FindComponent(u"Panel") == nullptr);

        // Taken as a number while the pointer is still valid, so that the check after the delete
        // does not need first itself.
        const auto firstAddress = reinterpret_cast<std::uintptr_t>(first);
        // A component deleted directly leaves its owner's list, otherwise the owner would destroy
        // it a second time at the end of the block.
        delete first;
        CHECK(owner.Components() == std::vector<TComponent*>{second});
        // Two insertions and this removal make three; the last entry is read below, so the count
        // is required first.
        REQUIRE(owner.told.size() == 3);
        CHECK(reinterpret_cast<std::uintptr_t>(owner.told.back().first) == firstAddress);
        CHECK(owner.told.back().second == opRemove);
    }
    // "first" was logged by the delete above, "second" by the owner's destruction as the block
    // ended.
    CHECK(destroyed == std::vector<std::string>{"first", "second"});
}

// [SECTION] Change signals
TEST_CASE("a signal tells its listeners in order, and copes with changes while telling")
{
    Signal<> changed;
    std::string heard;
    const auto a = changed.connect([&] { heard += 'a'; });
    // Declared before the connection is made, because the listener captures it by reference to
    // disconnect itself.
    Signal<>::Connection b = 0;
    b = changed.connect([&] {
        heard += 'b';
        // Gone at once: c is not told this time.
        changed.disconnect(b);
    });
    const auto c = changed.connect([&] {
        heard += 'c';
        // Connected now, told from the next time on.
        changed.connect([&] { heard += 'd'; });
    });

    changed();
    // In this round b removes itself and c is still told after it. The listener that c connects is
    // not told yet, so there is no d.
    CHECK(heard == "abc");
    heard.clear();
    // Without this, c would connect one more d on every call.
    changed.disconnect(c);
    changed();
    // b is gone since the first round and c since the line above; a comes before the d connected
    // during that round.
    CHECK(heard == "ad");
    heard.clear();
    changed.disconnect(a);
    changed();
    // The connection of d was not kept, so it is the one listener left.
    CHECK(heard == "d");
}
