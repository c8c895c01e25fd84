/*
 * Moves a ball inside the widget and draws it. Changes of place or colour only request a repaint
 * through update(); paintEvent() later draws from the stored state.
 */
#include "Field.h"

#include <QPainter>

Field::Field(QWidget* parent) : QWidget(parent)
{
    // paintEvent() fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Field::tick()
{
    // With a width of 361, a ball at 328 touches (328 + 33 = 361): step 5 becomes -5 and the ball
    // goes to 323.
    if (m_ball.left() <= 0 || m_ball.left() + m_ball.width() >= width()) {
        m_stepX = -m_stepX;
        setFill(Qt::green);
    }
    if (m_ball.top() <= 0 || m_ball.top() + m_ball.height() >= height()) {
        m_stepY = -m_stepY;
        setFill(Qt::red);
    }
    moveBallTo(m_ball.topLeft() + QPoint(m_stepX, m_stepY));
}

void Field::resetBall()
{
    moveBallTo(QPoint(1, 1));
}

void Field::moveBallTo(QPoint place)
{
    if (place == m_ball.topLeft())
        return;
    update(m_ball);
    m_ball.moveTopLeft(place);
    update(m_ball);
}

void Field::setFill(QColor fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update(m_ball);
}

void Field::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette().color(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(m_fill);
    // A one-pixel outline reaches one pixel past its rectangle, so 32 by 32 keeps it inside the 33
    // by 33 area that update() repaints.
    painter.drawEllipse(m_ball.adjusted(0, 0, -1, -1));
}
