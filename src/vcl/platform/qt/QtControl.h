#pragma once

// A control's peer on Qt: a widget, shown in the client area of its parent peer's widget. The
// peer owns the widget unless the widget's Qt parent has deleted it first (a form's window goes
// with every widget in it).

#include "QtAccessibility.h"
#include "vcl/platform/ControlPeer.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace Vcl {

// What any control's peer on Qt answers.
class QtControl
{
public:
    virtual QWidget* widget() const = 0;
    // Where the children's widgets stand.
    virtual QWidget* clientArea() const { return widget(); }

protected:
    ~QtControl() = default;
};

// The peer's widget; nullptr for a peer that is not Qt's.
QWidget* qtWidget(const ControlPeer& peer);

// The ControlPeer operations on a widget, for each kind of peer (Peer: ControlPeer or one
// derived from it).
template <class Peer> class QtControlPeer : public Peer, public QtControl
{
public:
    explicit QtControlPeer(QWidget* widget) : m_widget(widget) { m_widget->hide(); }
    ~QtControlPeer() override { delete m_widget.data(); }
    QtControlPeer(const QtControlPeer&) = delete;
    QtControlPeer& operator=(const QtControlPeer&) = delete;

    QWidget* widget() const override { return m_widget; }

    void setBounds(const TRect& bounds) override
    {
        m_widget->setGeometry(bounds.left, bounds.top, std::max(0, bounds.width),
                              std::max(0, bounds.height));
    }
    void setShown(bool shown) override { m_widget->setVisible(shown); }
    void setEnabled(bool enabled) override { m_widget->setEnabled(enabled); }
    void setParent(ControlPeer* parent) override
    {
        m_widget->setParent(parent ? dynamic_cast<QtControl&>(*parent).clientArea() : nullptr);
    }
    void raise() override { m_widget->raise(); }
    void stackBelow(ControlPeer& sibling) override { m_widget->stackUnder(qtWidget(sibling)); }
    void invalidate() override
    {
        if (m_widget)
            m_widget->update();
    }
    void setOpaque(bool opaque) override
    {
        m_widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
    void setFocusable(bool focusable) override
    {
        m_widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    void takeFocus() override { m_widget->setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return m_widget->hasFocus(); }
    void followInTabOrder(ControlPeer& previous) override
    {
        QWidget::setTabOrder(qtWidget(previous), m_widget);
    }
    void setDescribedBy(const TObject& control) override { describeWidgetBy(m_widget, control); }

private:
    QPointer<QWidget> m_widget;
};

// A widget that is a control's peer as it is: a self-drawn control's, or a form's window, whose
// client area is another widget inside it.
class QtWidgetPeer final : public QtControlPeer<ControlPeer>
{
public:
    explicit QtWidgetPeer(QWidget* widget, QWidget* clientArea = nullptr)
        : QtControlPeer(widget), m_clientArea(clientArea)
    {
    }

    QWidget* clientArea() const override { return m_clientArea ? m_clientArea : widget(); }

private:
    // Inside the widget, and so never outliving it; nullptr: the widget itself.
    QWidget* m_clientArea;
};

} // namespace Vcl
