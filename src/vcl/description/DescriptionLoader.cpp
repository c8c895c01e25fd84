// Index of this file:
//   [SECTION] Loader: the root, then each component in the stored order
//   [SECTION] Properties: dotted paths, values converted to the property's type
//   [SECTION] Handlers and references to components named later
//   [SECTION] Errors: every one names the file and the line
//   [SECTION] Entry points: tree, text, file

#include "DescriptionLoader.h"

#include "ClassRegistry.h"
#include "DescriptionParser.h"
#include "vcl/ClassInfo.h"
#include "vcl/Component.h"
#include "vcl/Exceptions.h"
#include "vcl/FileName.h"
#include "vcl/NotifyEvent.h"
#include "vcl/Resources.h"
#include "vcl/TaggedData.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vcl {

namespace {

// The whole of a file on disk; false with errno telling why it cannot be read.
bool readFile(const std::string& path, std::string& text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return false;
    char buffer[8192];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, read);
    return !std::ferror(file.get());
}

// [SECTION] Loader: the root, then each component in the stored order
class Loader
{
public:
    Loader(TComponent* root, const String& fileName) : m_root(root), m_file(fileName) {}

    void load(const DescriptionNode& node)
    {
        const String rootClass = m_root->ClassName();
        if (node.className != rootClass)
            fail(node.line, u"the description is of class '" + node.className + u"', not '" +
                                rootClass + u"'");
        m_root->BeginLoading();
        m_root->setName(node.name);
        m_loaded.push_back(m_root);
        applyEntries(m_root, node);
        resolveReferences();
        for (TComponent* component : m_loaded)
            component->Loaded();
    }

private:
    // A property naming a component that may come later in the description.
    struct Reference
    {
        TObject* target;
        const PropertyInfo* property;
        String name;
        // Kept because the error, if there is one, is found long after the entry was read.
        int line;
    };

    // Works with createComponent() as a recursion: a nested component gets all its own entries
    // before the next entry of its container is applied.
    void applyEntries(TComponent* component, const DescriptionNode& node)
    {
        for (const DescriptionEntry& entry : node.entries) {
            switch (entry.kind) {
            case DescriptionEntry::Kind::Property:
                setProperty(component, entry);
                break;
            case DescriptionEntry::Kind::Event:
                attachHandler(component, entry);
                break;
            case DescriptionEntry::Kind::Component:
                createComponent(component, *entry.component);
                break;
            }
        }
    }

    void createComponent(TComponent* container, const DescriptionNode& node)
    {
        if (m_root->FindComponent(node.name))
            fail(node.line, u"a second component named '" + node.name + u"'");
        TComponent* component = ComponentClasses::instance().create(node.className, m_root);
        if (!component)
            fail(node.line, u"unknown class '" + node.className + u"'");
        component->BeginLoading();
        component->setName(node.name);
        m_loaded.push_back(component);
        guarded(node.line, [&] { component->SetParentComponent(container); });
        bindField(component, node);
        applyEntries(component, node);
    }

    // The root's field of the same name receives the component.
    void bindField(TComponent* component, const DescriptionNode& node)
    {
        const FieldInfo* field = m_root->ClassType().findField(node.name.toUtf8());
        if (!field)
            return;
        if (!component->InheritsFrom(field->fieldClass()))
            fail(node.line, u"field '" + node.name + u"' cannot hold a " + node.className);
        field->assign(*m_root, component);
    }

    // [SECTION] Properties: dotted paths, values converted to the property's type
    // Finds the object and property a dotted path leads to, e.g. Font.Height; no property
    // for a setting that the object's class ignores.
    std::pair<TObject*, const PropertyInfo*> resolvePath(TObject* target, const String& path,
                                                         int line)
    {
        const std::string utf8 = path.toUtf8();
        std::string_view rest = utf8;
        for (;;) {
            const std::size_t dot = rest.find('.');
            const std::string_view part = rest.substr(0, dot);
            const PropertyInfo* property = findProperty(*target, part, line);
            if (dot == std::string_view::npos)
                return {target, property};
            TObject* inner = nullptr;
            if (property && property->kind == PropertyInfo::Kind::Object)
                inner = property->readObject(*target);
            if (!inner)
                fail(line,
                     u"property '" + String::fromUtf8(part) + u"' has no properties of its own");
            target = inner;
            rest.remove_prefix(dot + 1);
        }
    }

    const PropertyInfo* findProperty(const TObject& target, std::string_view name, int line)
    {
        const ClassInfo& info = target.ClassType();
        const PropertyInfo* property = info.findProperty(name);
        if (!property && !info.ignores(name))
            fail(line,
                 u"unknown property '" + String::fromUtf8(name) + u"' of " + target.ClassName());
        return property;
    }

    void setProperty(TComponent* component, const DescriptionEntry& entry)
    {
        // Plain variables, not a structured binding: the lambdas below capture them, which
        // clang before 16 refuses for bindings.
        const auto resolved = resolvePath(component, entry.name, entry.line);
        TObject* const target = resolved.first;
        const PropertyInfo* const property = resolved.second;
        if (!property) {
            // A setting the class ignores: its value is checked as an integer's, then dropped.
            if (entry.value.kind != DescriptionValue::Kind::Integer)
                wrongKind(entry);
            checkedInt(entry.value, entry);
            return;
        }
        if (property->kind == PropertyInfo::Kind::Event)
            fail(entry.line, u"'" + entry.name + u"' is an event: attach a handler with '->'");
        if (!property->write)
            fail(entry.line, u"property '" + entry.name + u"' cannot be set");
        if (property->kind == PropertyInfo::Kind::Reference &&
            entry.value.kind == DescriptionValue::Kind::Identifier) {
            // Components may be named before they are created: set at the end.
            m_references.push_back({target, property, entry.value.text, entry.line});
            return;
        }
        const PropertyValue value = convert(*property, entry);
        guarded(entry.line, [&] { property->write(*target, value); });
    }

    PropertyValue convert(const PropertyInfo& property, const DescriptionEntry& entry)
    {
        using Kind = PropertyInfo::Kind;
        using ValueKind = DescriptionValue::Kind;
        const DescriptionValue& value = entry.value;
        switch (property.kind) {
        case Kind::Integer:
            if (value.kind != ValueKind::Integer)
                wrongKind(entry);
            return checkedInt(value, entry);
        case Kind::Unsigned:
            if (value.kind != ValueKind::Integer)
                wrongKind(entry);
            if (value.integer < 0 || value.integer > UINT_MAX)
                outOfRange(value.integer, entry);
            return unsigned(value.integer);
        case Kind::Boolean:
            if (value.kind == ValueKind::Identifier && value.text == u"true")
                return true;
            if (value.kind == ValueKind::Identifier && value.text == u"false")
                return false;
            wrongKind(entry);
        case Kind::Text:
            if (value.kind != ValueKind::String)
                wrongKind(entry);
            return value.text;
        case Kind::Data:
            if (value.kind != ValueKind::Binary)
                wrongKind(entry);
            return TaggedData{value.text, value.bytes};
        case Kind::Enumeration:
            return enumerationValue(*property.enumeration, entry);
        case Kind::Set:
            return setValue(*property.enumeration, entry);
        case Kind::Reference:
        case Kind::Object:
        case Kind::Event:
            break;
        }
        wrongKind(entry);
    }

    int enumerationValue(const EnumInfo& enumeration, const DescriptionEntry& entry)
    {
        const DescriptionValue& value = entry.value;
        if (value.kind == DescriptionValue::Kind::Integer) {
            const int number = checkedInt(value, entry);
            // A colour may be any 32-bit pattern; any other enumeration only one of its own
            // values, as no other value can be held in its type.
            if (!enumeration.anyValue() && !enumeration.hasValue(number))
                fail(entry.line,
                     numeral(number) + u" is not a value of property '" + entry.name + u"'");
            return number;
        }
        if (value.kind != DescriptionValue::Kind::Identifier)
            wrongKind(entry);
        return valueNamed(enumeration, value.text, entry);
    }

    int setValue(const EnumInfo& enumeration, const DescriptionEntry& entry)
    {
        const DescriptionValue& value = entry.value;
        if (value.kind == DescriptionValue::Kind::Integer)
            return checkedInt(value, entry);
        if (value.kind != DescriptionValue::Kind::Set)
            wrongKind(entry);
        int bits = 0;
        for (const String& item : value.items)
            bits |= valueNamed(enumeration, item, entry);
        return bits;
    }

    int valueNamed(const EnumInfo& enumeration, const String& name, const DescriptionEntry& entry)
    {
        const std::optional<int> number = enumeration.valueOf(name.toUtf8());
        if (!number)
            fail(entry.line, u"unknown value '" + name + u"' for property '" + entry.name + u"'");
        return *number;
    }

    [[noreturn]] void wrongKind(const DescriptionEntry& entry) const
    {
        fail(entry.line, u"wrong kind of value for property '" + entry.name + u"'");
    }

    [[noreturn]] void outOfRange(std::int64_t number, const DescriptionEntry& entry) const
    {
        fail(entry.line, numeral(number) + u" is out of range for property '" + entry.name + u"'");
    }

    static String numeral(std::int64_t number) { return String::fromUtf8(std::to_string(number)); }

    int checkedInt(const DescriptionValue& value, const DescriptionEntry& entry)
    {
        const std::int64_t number = value.integer;
        if (number >= INT_MIN && number <= INT_MAX)
            return int(number);
        // Colours and other 32-bit patterns may be written as unsigned hex.
        if (value.hex && number >= 0 && number <= std::int64_t(UINT_MAX))
            return int(std::uint32_t(number));
        outOfRange(number, entry);
    }

    // [SECTION] Handlers and references to components named later
    void attachHandler(TComponent* component, const DescriptionEntry& entry)
    {
        // Plain variables, not a structured binding: the lambdas below capture them, which
        // clang before 16 refuses for bindings.
        const auto resolved = resolvePath(component, entry.name, entry.line);
        TObject* const target = resolved.first;
        const PropertyInfo* const property = resolved.second;
        if (!property || property->kind != PropertyInfo::Kind::Event)
            fail(entry.line, u"'" + entry.name + u"' is not an event");
        const HandlerInfo* handler = m_root->ClassType().findHandler(entry.handler.toUtf8());
        if (!handler)
            fail(entry.line, u"unknown handler '" + entry.handler + u"' of " + m_root->ClassName());
        const TNotifyEvent event(m_root, *handler);
        guarded(entry.line, [&] { property->write(*target, event); });
    }

    void resolveReferences()
    {
        for (const Reference& reference : m_references) {
            TComponent* component = m_root->FindComponent(reference.name);
            if (!component)
                fail(reference.line, u"unknown component '" + reference.name + u"'");
            const ClassInfo& wanted = reference.property->objectClass();
            if (!component->InheritsFrom(wanted))
                fail(reference.line,
                     u"'" + reference.name + u"' is not a " + String::fromUtf8(wanted.name()));
            guarded(reference.line, [&] {
                reference.property->write(*reference.target, static_cast<TObject*>(component));
            });
        }
    }

    // [SECTION] Errors: every one names the file and the line
    // Runs a step of applying; an error it raises is reported at this line.
    template <typename F> void guarded(int line, F&& step)
    {
        try {
            step();
        } catch (const EReadError&) {
            throw;
        } catch (const EOutOfResources&) {
            // The window system ran out of something: no fault of the description, and the
            // user must be told what ran out.
            throw;
        } catch (const Exception& e) {
            fail(line, e.Message());
        }
    }

    [[noreturn]] void fail(int line, const String& message) const
    {
        throw EReadError(m_file + u":" + numeral(line) + u": " + message);
    }

    TComponent* m_root;
    const String& m_file;
    std::vector<TComponent*> m_loaded;
    std::vector<Reference> m_references;
};

} // namespace

// [SECTION] Entry points: tree, text, file
void loadDescription(TComponent* root, const DescriptionNode& tree, const String& fileName)
{
    Loader(root, fileName).load(tree);
}

void applyDescription(TComponent* root, std::string_view utf8, const String& fileName)
{
    loadDescription(root, *parseDescription(utf8, fileName), fileName);
}

void readDescription(TComponent* root, const std::string& path)
{
    const String fileName = String::fromUtf8(fileNameOf(path));
    if (Resources::isResourcePath(path)) {
        const std::optional<Resources::Bytes> bytes = Resources::find(path);
        if (!bytes)
            throw EReadError(fileName + u": cannot be read: it is not built into the program");
        applyDescription(
            root, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
            fileName);
        return;
    }
    std::string text;
    if (!readFile(path, text))
        throw EReadError(fileName + u": cannot be read: " + String::fromUtf8(std::strerror(errno)));
    applyDescription(root, text, fileName);
}

} // namespace Vcl
