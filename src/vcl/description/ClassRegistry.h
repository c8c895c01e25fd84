#pragma once

// The classes that window descriptions may name, looked up by class name: one registry per
// kind of class, each made from the same template. Components are named as the class of a
// component ("TPanel Panel1 { ... }"), pictures as the class of binary data
// ("Picture.Data = TJPEGImage { ... }"). Each class registers itself in its own source file,
// at file scope:
//
//     REGISTER_COMPONENT_CLASS(TPanel)
//     REGISTER_GRAPHIC_CLASS(TJPEGImage)
//
// The registrations run before main(); the library is linked whole into every program (see
// src/CMakeLists.txt), so that none is left out for want of a reference.

#include "vcl/String.h"

#include <functional>
#include <map>

namespace Vcl {

class TComponent;
class TGraphic;

// Classes derived from Base, made with the arguments Args.
template <typename Base, typename... Args> class ClassRegistry
{
public:
    using Factory = std::function<Base*(Args...)>;

    static ClassRegistry& instance()
    {
        static ClassRegistry registry;
        return registry;
    }

    void add(const String& className, Factory factory)
    {
        m_factories.insert_or_assign(className, std::move(factory));
    }
    template <typename T> void add(const String& className)
    {
        add(className, [](Args... args) -> Base* { return new T(args...); });
    }

    // Registers T under className while the program starts.
    template <typename T> struct Registrar
    {
        explicit Registrar(const char* className) { instance().template add<T>(className); }
    };

    // A new object of the class, or nullptr when the class is not registered.
    Base* create(const String& className, Args... args) const
    {
        const auto found = m_factories.find(className);
        return found == m_factories.end() ? nullptr : found->second(args...);
    }

private:
    ClassRegistry() = default;

    std::map<String, Factory> m_factories;
};

// Components, made with their owner, which destroys them.
using ComponentClasses = ClassRegistry<TComponent, TComponent*>;
// Pictures of a stored format; the caller owns what it makes.
using GraphicClasses = ClassRegistry<TGraphic>;

} // namespace Vcl

// Registers class T (in namespace Vcl) of the given registry under its name without the
// namespace.
#define VCL_REGISTER_CLASS(Registry, T)                                                            \
    namespace {                                                                                    \
    const ::Vcl::Registry::Registrar<::Vcl::T> registered##T(#T);                                  \
    }
#define REGISTER_COMPONENT_CLASS(T) VCL_REGISTER_CLASS(ComponentClasses, T)
#define REGISTER_GRAPHIC_CLASS(T) VCL_REGISTER_CLASS(GraphicClasses, T)
