#include "ScrollBar.h"

#include "Exceptions.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/ScrollBarStyle.h"

#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

REGISTER_COMPONENT_CLASS(TScrollBar)

namespace Vcl {

namespace {

constexpr int maxChange = 32767;

int clampedAdd(int position, qint64 delta)
{
    return int(std::clamp<qint64>(qint64(position) + delta, INT_MIN, INT_MAX));
}

class ScrollBarWidget : public QScrollBar
{
public:
    explicit ScrollBarWidget(TScrollBar* owner) : QScrollBar(Qt::Horizontal), m_owner(owner)
    {
        // Its thumb shows where the keys go while it has the focus.
        auto* style = new ScrollBarStyle;
        style->setParent(this);
        setStyle(style);
    }

protected:
    // The keys move the position as a Windows scroll bar does, whatever the
    // orientation: Up is towards Min and Page Down towards Max.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int position = m_owner->Position();
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            m_owner->setPosition(clampedAdd(position, -m_owner->SmallChange()));
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            m_owner->setPosition(clampedAdd(position, m_owner->SmallChange()));
            break;
        case Qt::Key_PageUp:
            m_owner->setPosition(clampedAdd(position, -m_owner->LargeChange()));
            break;
        case Qt::Key_PageDown:
            m_owner->setPosition(clampedAdd(position, m_owner->LargeChange()));
            break;
        case Qt::Key_Home:
            m_owner->setPosition(m_owner->Min());
            break;
        case Qt::Key_End:
            m_owner->setPosition(m_owner->Max());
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

    TScrollBar* m_owner;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};

} // namespace

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner, new ScrollBarWidget(this))
{
    SetBounds(0, 0, 121, 17);
    updateFocusPolicy();
    auto* bar = static_cast<QScrollBar*>(widget());
    bar->setTracking(true);
    syncWidget();
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_syncing)
            setPosition(value);
    });
}

void TScrollBar::SetParams(int position, int min, int max)
{
    if (min > max)
        throw EInvalidOperation("Scroll bar property out of range");
    const int clamped = qBound(min, position, max);
    const bool changed = clamped != m_position;
    m_min = min;
    m_max = max;
    m_position = clamped;
    syncWidget();
    if (changed)
        dispatchEvent(m_onChange, this);
}

void TScrollBar::setKind(TScrollBarKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    static_cast<QScrollBar*>(widget())->setOrientation(kind == sbHorizontal ? Qt::Horizontal
                                                                            : Qt::Vertical);
    if (!Loading())
        SetBounds(Left(), Top(), Height(), Width());
}

void TScrollBar::setSmallChange(int change)
{
    m_smallChange = qBound(1, change, maxChange);
    syncWidget();
}

void TScrollBar::setLargeChange(int change)
{
    m_largeChange = qBound(1, change, maxChange);
    syncWidget();
}

void TScrollBar::syncWidget()
{
    auto* bar = static_cast<QScrollBar*>(widget());
    m_syncing = true;
    // Qt draws the thumb in proportion to the page step; the thumb of a page size of 0,
    // the one the descriptions store (and the loader drops), is that standard one.
    bar->setRange(m_min, m_max);
    bar->setSingleStep(m_smallChange);
    bar->setPageStep(m_largeChange);
    bar->setValue(m_position);
    m_syncing = false;
}

} // namespace Vcl
