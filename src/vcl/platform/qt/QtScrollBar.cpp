#include "QtScrollBar.h"

#include "ScrollBarStyle.h"

#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace Vcl {

namespace {

int clampedAdd(int position, qint64 delta)
{
    return int(std::clamp<qint64>(qint64(position) + delta, INT_MIN, INT_MAX));
}

class ScrollBarWidget : public QScrollBar
{
public:
    explicit ScrollBarWidget(ScrollBarMoved moved)
        : QScrollBar(Qt::Horizontal), m_moved(std::move(moved))
    {
        // Its thumb shows where the keys go while it has the focus.
        auto* style = new ScrollBarStyle;
        style->setParent(this);
        setStyle(style);
    }

    // Tells the control that the user moved the bar.
    void report(int position) const { m_moved(position); }

protected:
    // The keys move the position as a Windows scroll bar does, whatever the
    // orientation: Up is towards the minimum and Page Down towards the maximum.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            m_moved(clampedAdd(value(), -singleStep()));
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            m_moved(clampedAdd(value(), singleStep()));
            break;
        case Qt::Key_PageUp:
            m_moved(clampedAdd(value(), -pageStep()));
            break;
        case Qt::Key_PageDown:
            m_moved(clampedAdd(value(), pageStep()));
            break;
        case Qt::Key_Home:
            m_moved(minimum());
            break;
        case Qt::Key_End:
            m_moved(maximum());
            break;
        default:
            event->ignore();
            return;
        }
        event->accept();
    }

    // A press on an arrow or in the trough repeats until the button is let go, and a drag of
    // the thumb lasts as long. A modal window that opens meanwhile (an error box from the
    // change's handler) takes the release, so the bar would never learn of it: the press ends
    // when the window is blocked, as a window system ends a capture when a modal window comes
    // up.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            endPress();
        return QScrollBar::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & ~event->button()))
            m_pressedButton = event->button();
        QScrollBar::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == m_pressedButton)
            m_pressedButton = Qt::NoButton;
        QScrollBar::mouseReleaseEvent(event);
    }

private:
    void endPress()
    {
        if (m_pressedButton == Qt::NoButton)
            return;
        const QPointF global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, mapFromGlobal(global), global,
                            m_pressedButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }

    ScrollBarMoved m_moved;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};

ScrollBarWidget* bar(const QtScrollBar& peer)
{
    return static_cast<ScrollBarWidget*>(peer.widget());
}

} // namespace

QtScrollBar::QtScrollBar(ScrollBarMoved moved)
    : QtControlPeer(new ScrollBarWidget(std::move(moved)))
{
    ScrollBarWidget* widget = bar(*this);
    widget->setTracking(true);
    QObject::connect(widget, &QScrollBar::valueChanged, widget, [this, widget](int value) {
        if (!m_syncing)
            widget->report(value);
    });
}

void QtScrollBar::setOrientation(Orientation orientation)
{
    bar(*this)->setOrientation(orientation == Orientation::Horizontal ? Qt::Horizontal
                                                                      : Qt::Vertical);
}

void QtScrollBar::setRange(const ScrollRange& range)
{
    QScrollBar* widget = bar(*this);
    m_syncing = true;
    // Qt draws the thumb in proportion to the page step; the thumb of a page size of 0,
    // the one the descriptions store (and the loader drops), is that standard one.
    widget->setRange(range.min, range.max);
    widget->setSingleStep(range.step);
    widget->setPageStep(range.page);
    widget->setValue(range.position);
    m_syncing = false;
}

} // namespace Vcl
