#include "QtAccessibility.h"

#include "QtString.h"
#include "vcl/platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Vcl {

namespace {

// The widget's dynamic property that holds its control.
constexpr char controlProperty[] = "vclControl";

QAccessible::Role qtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Window:
        return QAccessible::Window;
    case AccessibleRole::Dialog:
        return QAccessible::Dialog;
    case AccessibleRole::Pane:
        return QAccessible::Pane;
    case AccessibleRole::StaticText:
        return QAccessible::StaticText;
    case AccessibleRole::Graphic:
        return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

// A painted control or a window as its component describes it. The name is read when asked, so
// a caption set later is what a screen reader hears; a window keeps Qt's name, its title.
class PaintedControlAccessible : public QAccessibleWidget
{
public:
    PaintedControlAccessible(QWidget* widget, const TObject* control, QAccessible::Role role,
                             AccessibleClass::NameOf name)
        : QAccessibleWidget(widget, role), m_control(control), m_name(name)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !m_control || !m_name)
            return QAccessibleWidget::text(kind);
        return toQt(m_name(*m_control));
    }

private:
    // The control owns the widget, and so outlives this description.
    const TObject* m_control;
    AccessibleClass::NameOf m_name;
};

QAccessibleInterface* describePaintedControl(const QString& key, QObject* object)
{
    // Only plain widgets: painted controls and the windows of forms. Qt's own widgets
    // (buttons, scroll bars, message boxes) keep their own descriptions.
    if (key != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    const auto* control =
        reinterpret_cast<const TObject*>(object->property(controlProperty).value<quintptr>());
    if (!control)
        return nullptr;
    const std::optional<AccessibleDescription> description = describedAs(*control);
    if (!description)
        return nullptr;
    return new PaintedControlAccessible(static_cast<QWidget*>(object), control,
                                        qtRole(description->role), description->name);
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(describePaintedControl);
}

void describeWidgetBy(QWidget* widget, const TObject& control)
{
    widget->setProperty(controlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&control)));
}

} // namespace Vcl
