#pragma once

// The playing field: a raised panel in the desktop's caption colour with the
// ball on it. It owns the ball's place, colour and steps and moves the ball one
// tick at a time, repainting only where the ball was and where it is now.

#include <QColor>
#include <QRect>
#include <QWidget>

class Field : public QWidget
{
public:
    explicit Field(QWidget* parent = nullptr);

    void setStepX(int step) { m_stepX = step; }
    void setStepY(int step) { m_stepY = step; }
    // One tick: bounce off the edges the ball touches, then move by the steps.
    void tick();
    // Back to the top-left corner, just inside the bevel.
    void resetBall();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveBallTo(QPoint place);
    void setFill(QColor fill);

    QRect m_ball{0, 0, 33, 33};
    QColor m_fill{Qt::yellow};
    int m_stepX = 0;
    int m_stepY = 0;
};
