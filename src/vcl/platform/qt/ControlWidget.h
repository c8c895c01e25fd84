#pragma once

// The plain widget behind what draws itself (a label, a shape, a panel, a form's client area):
// it hands its paint events, through the guarded dispatch, to the painting it was made with.

#include "vcl/platform/ControlPeer.h"

#include <QWidget>

namespace Vcl {

class ControlWidget : public QWidget
{
public:
    explicit ControlWidget(Painting painting, QWidget* parent = nullptr)
        : QWidget(parent), m_painting(std::move(painting))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting m_painting;
};

} // namespace Vcl
