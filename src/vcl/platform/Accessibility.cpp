#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace Vcl {

namespace {

// The widget's dynamic property that holds its control.
constexpr char controlProperty[] = "vclControl";

struct Description
{
    QAccessible::Role role; // unless roleOf says it
    AccessibleClass::RoleOf roleOf;
    AccessibleClass::NameOf name;
};

QHash<const QMetaObject*, Description>& describedClasses()
{
    static QHash<const QMetaObject*, Description> classes;
    return classes;
}

// The description of the nearest described class of `control`, or nullptr.
const Description* descriptionOf(const QObject& control)
{
    const auto& classes = describedClasses();
    for (const QMetaObject* type = control.metaObject(); type; type = type->superClass()) {
        const auto found = classes.constFind(type);
        if (found != classes.constEnd())
            return &found.value();
    }
    return nullptr;
}

// A painted control or a window as its component describes it. The name is read when asked, so
// a caption set later is what a screen reader hears; a window keeps Qt's name, its title.
class PaintedControlAccessible : public QAccessibleWidget
{
public:
    PaintedControlAccessible(QWidget* widget, QObject* control, QAccessible::Role role,
                             AccessibleClass::NameOf name)
        : QAccessibleWidget(widget, role), m_control(control), m_name(name)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !m_control || !m_name)
            return QAccessibleWidget::text(kind);
        return m_name(*m_control);
    }

private:
    QPointer<QObject> m_control;
    AccessibleClass::NameOf m_name;
};

QAccessibleInterface* describePaintedControl(const QString& key, QObject* object)
{
    // Only plain widgets: painted controls and the windows of forms. Qt's own widgets
    // (buttons, scroll bars, message boxes) keep their own descriptions.
    if (key != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    QObject* control = object->property(controlProperty).value<QObject*>();
    if (!control)
        return nullptr;
    const Description* description = descriptionOf(*control);
    if (!description)
        return nullptr;
    const QAccessible::Role role =
        description->roleOf ? description->roleOf(*control) : description->role;
    return new PaintedControlAccessible(static_cast<QWidget*>(object), control, role,
                                        description->name);
}

} // namespace

AccessibleClass::AccessibleClass(const QMetaObject& controlClass, QAccessible::Role role,
                                 NameOf name)
{
    describedClasses().insert(&controlClass, Description{role, nullptr, name});
}

AccessibleClass::AccessibleClass(const QMetaObject& controlClass, RoleOf role, NameOf name)
{
    describedClasses().insert(&controlClass, Description{QAccessible::NoRole, role, name});
}

QString AccessibleClass::nameless(const QObject&)
{
    return {};
}

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(describePaintedControl);
}

void setAccessibleControl(QWidget* widget, QObject* control)
{
    widget->setProperty(controlProperty, QVariant::fromValue<QObject*>(control));
}

} // namespace Vcl
