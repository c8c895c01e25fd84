#pragma once

// The component classes that window descriptions may name, looked up by class
// name.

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

    // nullptr when the class is not registered.
    TComponent* create(const QString& className, TComponent* owner) const;
    bool contains(const QString& className) const { return m_factories.contains(className); }

private:
    ClassRegistry();
    static QString shortName(const char* qualified);

    QHash<QString, Factory> m_factories;
};

} // namespace Vcl
