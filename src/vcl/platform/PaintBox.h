#pragma once

// The plain widget behind controls that draw themselves: it hands its paint
// events to the control, through the guarded dispatch.

#include <QWidget>
#include <functional>

class QPainter;

namespace Vcl {

class PaintBox : public QWidget
{
public:
    using Painter = std::function<void(QPainter&)>;

    explicit PaintBox(QWidget* parent = nullptr) : QWidget(parent) {}
    void setPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};

} // namespace Vcl
