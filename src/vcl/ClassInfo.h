#pragma once

// What a class publishes, for window descriptions: its name and base, its properties (each
// with a kind that says which values a description may give it), the settings it takes and
// drops, and for the program's forms their fields, their handlers and the description they
// are built from. Found by name, the class's own first, then its base's.

#include "Enumeration.h"
#include "NotifyEvent.h"
#include "Object.h"
#include "Set.h"
#include "String.h"
#include "TaggedData.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Vcl {

// What a description assigns to a property, already of the property's kind: an Enumeration's
// or Set's value as its number, a Reference as the object it names.
using PropertyValue = std::variant<int, unsigned, bool, String, TaggedData, TObject*, TNotifyEvent>;

struct PropertyInfo
{
    enum class Kind
    {
        Integer,     // int
        Unsigned,    // unsigned
        Boolean,     // true or false
        Text,        // String
        Data,        // TaggedData: binary data of a named class
        Enumeration, // one of `enumeration`'s values
        Set,         // a set of `enumeration`'s values
        Reference,   // another object, of `objectClass`, named by the description
        Object,      // an object of `objectClass` held by this one, with properties of its own
        Event,       // TNotifyEvent: a handler
    };

    std::string_view name;
    Kind kind;
    const EnumInfo* enumeration = nullptr;
    const ClassInfo& (*objectClass)() = nullptr;
    // Empty for a property that cannot be set.
    std::function<void(TObject&, const PropertyValue&)> write = {};
    // Only for an Object: the object held.
    std::function<TObject*(TObject&)> readObject = {};
};

// A method called with the object on which an event arose.
struct HandlerInfo
{
    std::string_view name;
    std::function<void(TObject& receiver, TObject* sender)> invoke;
};

// A member that receives the component of its name when a description is applied.
struct FieldInfo
{
    std::string_view name;
    const ClassInfo& (*fieldClass)();
    std::function<void(TObject& owner, TObject* component)> assign;
};

// A setting that descriptions store for the design, and the class does not use: it is taken
// with an integer, and dropped.
struct IgnoredSetting
{
    std::string_view name;
};

class ClassInfo
{
public:
    using Member = std::variant<PropertyInfo, IgnoredSetting>;

    ClassInfo(std::string_view name, const ClassInfo* base, std::initializer_list<Member> members,
              std::string_view description = {});
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view name() const { return m_name; }
    const ClassInfo* base() const { return m_base; }
    bool inheritsFrom(const ClassInfo& other) const;
    // The window description the class's objects are built from; empty for none.
    std::string_view description() const;

    // Each null when neither the class nor a base publishes the name.
    const PropertyInfo* findProperty(std::string_view name) const;
    const HandlerInfo* findHandler(std::string_view name) const;
    const FieldInfo* findField(std::string_view name) const;
    bool ignores(std::string_view setting) const;

    // Registered while the program starts, from the declarations in a class's body.
    void addHandler(HandlerInfo handler) { m_handlers.push_back(std::move(handler)); }
    void addField(FieldInfo field) { m_fields.push_back(std::move(field)); }

private:
    std::string_view m_name;
    const ClassInfo* m_base;
    std::string_view m_description;
    std::vector<PropertyInfo> m_properties;
    std::vector<IgnoredSetting> m_ignored;
    std::vector<HandlerInfo> m_handlers;
    std::vector<FieldInfo> m_fields;
};

// [SECTION] Properties, described from their getter and setter
namespace published {

template <typename T> struct IsSet : std::false_type
{
};
template <typename E> struct IsSet<Set<E>> : std::true_type
{
    using Enum = E;
};

template <typename T>
constexpr bool isObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<TObject, std::remove_pointer_t<T>>;

// The kind of a property of type T, and where its values' names or class come from.
template <typename T> PropertyInfo describe(std::string_view name)
{
    using Kind = PropertyInfo::Kind;
    if constexpr (std::is_same_v<T, int>)
        return {name, Kind::Integer};
    else if constexpr (std::is_same_v<T, unsigned>)
        return {name, Kind::Unsigned};
    else if constexpr (std::is_same_v<T, bool>)
        return {name, Kind::Boolean};
    else if constexpr (std::is_same_v<T, String>)
        return {name, Kind::Text};
    else if constexpr (std::is_same_v<T, TaggedData>)
        return {name, Kind::Data};
    else if constexpr (std::is_same_v<T, TNotifyEvent>)
        return {name, Kind::Event};
    else if constexpr (std::is_enum_v<T>)
        return {name, Kind::Enumeration, &enumInfo<T>()};
    else if constexpr (IsSet<T>::value)
        return {name, Kind::Set, &enumInfo<typename IsSet<T>::Enum>()};
    else if constexpr (isObjectPointer<T>)
        return {name, Kind::Reference, nullptr, &std::remove_pointer_t<T>::StaticClass};
    else
        static_assert(!sizeof(T), "a property of a type that descriptions cannot write");
}

// A description's value as the setter's type.
template <typename T> T unpack(const PropertyValue& value)
{
    if constexpr (std::is_enum_v<T>)
        return T(std::get<int>(value));
    else if constexpr (IsSet<T>::value)
        return T::fromInt(std::get<int>(value));
    else if constexpr (isObjectPointer<T>)
        return static_cast<T>(std::get<TObject*>(value));
    else
        return std::get<T>(value);
}

} // namespace published

// A property that descriptions can set.
template <typename C, typename T, typename Setter>
PropertyInfo property(std::string_view name, T (C::*)() const, Setter setter)
{
    PropertyInfo info = published::describe<T>(name);
    info.write = [setter](TObject& object, const PropertyValue& value) {
        (static_cast<C&>(object).*setter)(published::unpack<T>(value));
    };
    return info;
}

// A property that descriptions can only read: an object held, whose own properties they set
// ("Font.Height = -11"), or a value they cannot change.
template <typename C, typename T>
PropertyInfo property(std::string_view name, T (C::*getter)() const)
{
    PropertyInfo info = published::describe<T>(name);
    if constexpr (published::isObjectPointer<T>) {
        info.kind = PropertyInfo::Kind::Object;
        info.readObject = [getter](TObject& object) -> TObject* {
            return (static_cast<C&>(object).*getter)();
        };
    }
    return info;
}

inline IgnoredSetting ignoredSetting(std::string_view name)
{
    return {name};
}

// Sets the published property `name` of `object` as a description would; false when the
// object's class has no such property that can be set. The value must be of the property's
// kind.
bool writeProperty(TObject& object, std::string_view name, const PropertyValue& value);

} // namespace Vcl

// In a class's .cpp: the descriptor VCL_CLASS declared, with the class's own members.
#define VCL_CLASS_INFO(Class, Base, ...)                                                           \
    const ::Vcl::ClassInfo& Class::StaticClass()                                                   \
    {                                                                                              \
        static const ::Vcl::ClassInfo info(#Class, &Base::StaticClass(), {__VA_ARGS__});           \
        return info;                                                                               \
    }
