#pragma once

// The plain widget behind controls that draw themselves: it hands its paint events to its
// control's paint(), through the guarded dispatch.

#include <QWidget>

namespace Vcl {

class TControl;

class ControlWidget : public QWidget
{
public:
    explicit ControlWidget(TControl* control, QWidget* parent = nullptr)
        : QWidget(parent), m_control(control)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TControl* m_control;
};

} // namespace Vcl
