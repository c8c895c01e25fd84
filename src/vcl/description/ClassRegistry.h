#pragma once

// The component classes that window descriptions may name, looked up by class
// name. Each class registers itself in its own source file, at file scope:
//
//     REGISTER_COMPONENT_CLASS(TPanel)
//
// The registrations run before main(); the library is linked whole into every
// program (see src/CMakeLists.txt), so that none is left out for want of a
// reference.

#include <QHash>
#include <QString>
#include <functional>

namespace Vcl {

class TComponent;

class ClassRegistry
{
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;

    static ClassRegistry& instance();

    template <typename T> void add()
    {
        add(shortName(T::staticMetaObject.className()),
            [](TComponent* owner) -> TComponent* { return new T(owner); });
    }
    void add(const QString& className, Factory factory);

    // Registers T while the program starts.
    template <typename T> struct Registrar
    {
        Registrar() { instance().add<T>(); }
    };

    // nullptr when the class is not registered.
    TComponent* create(const QString& className, TComponent* owner) const;
    bool contains(const QString& className) const { return m_factories.contains(className); }

private:
    ClassRegistry() = default;
    static QString shortName(const char* qualified);

    QHash<QString, Factory> m_factories;
};

} // namespace Vcl

// Registers component class T (in namespace Vcl) under its name without the namespace.
#define REGISTER_COMPONENT_CLASS(T)                                                                \
    namespace {                                                                                    \
    const ::Vcl::ClassRegistry::Registrar<::Vcl::T> registered##T;                                 \
    }
