#include "Accessibility.h"

#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace Vcl {

namespace {

// The widget's dynamic property that holds its control.
constexpr char controlProperty[] = "vclControl";

TControl* controlOf(QObject* widget)
{
    return qobject_cast<TControl*>(widget->property(controlProperty).value<QObject*>());
}

// A painted control or a window as its component describes it. The name is read when asked, so
// a caption set later is what a screen reader hears; a window keeps Qt's name, its title.
class PaintedControlAccessible : public QAccessibleWidget
{
public:
    PaintedControlAccessible(QWidget* widget, TControl* control, QAccessible::Role role)
        : QAccessibleWidget(widget, role), m_control(control)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !m_control)
            return QAccessibleWidget::text(kind);
        if (const auto* label = qobject_cast<const TLabel*>(m_control.data()))
            // As drawn: without accelerator marks, the wrapped lines joined again.
            return label->Lines().join(u' ').simplified();
        if (const auto* panel = qobject_cast<const TPanel*>(m_control.data()))
            return panel->Caption();
        if (qobject_cast<const TForm*>(m_control.data()))
            return QAccessibleWidget::text(kind);
        return {};
    }

private:
    QPointer<TControl> m_control;
};

QAccessibleInterface* describePaintedControl(const QString& key, QObject* object)
{
    // Only plain widgets: painted controls and the windows of forms. Qt's own widgets
    // (buttons, scroll bars, message boxes) keep their own descriptions.
    if (key != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    TControl* control = controlOf(object);
    if (!control)
        return nullptr;
    QAccessible::Role role;
    if (const auto* form = qobject_cast<TForm*>(control))
        role = form->BorderStyle() == bsDialog ? QAccessible::Dialog : QAccessible::Window;
    else if (qobject_cast<TLabel*>(control))
        role = QAccessible::StaticText;
    else if (qobject_cast<TShape*>(control) || qobject_cast<TImage*>(control))
        role = QAccessible::Graphic;
    else if (qobject_cast<TPanel*>(control))
        role = QAccessible::Pane;
    else
        return nullptr;
    return new PaintedControlAccessible(static_cast<QWidget*>(object), control, role);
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

void setAccessibleControl(QWidget* widget, TControl* control)
{
    widget->setProperty(controlProperty, QVariant::fromValue<QObject*>(control));
}

} // namespace Vcl
