#pragma once

// An event property: one handler, a published method of some object, called with
// the object on which the event arose. Unassigned events do nothing.

#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QPointer>

namespace Vcl {

using TObject = QObject;

class TNotifyEvent
{
public:
    TNotifyEvent() = default;
    TNotifyEvent(QObject* receiver, QMetaMethod method) : m_receiver(receiver), m_method(method) {}

    bool assigned() const { return m_receiver && m_method.isValid(); }
    QObject* receiver() const { return m_receiver; }
    QByteArray handlerName() const { return m_method.name(); }

    // Calls the handler directly; errors propagate to the caller.
    void invoke(TObject* sender) const;

    bool operator==(const TNotifyEvent& other) const
    {
        return m_receiver == other.m_receiver && m_method == other.m_method;
    }

private:
    QPointer<QObject> m_receiver;
    QMetaMethod m_method;
};

} // namespace Vcl

Q_DECLARE_METATYPE(Vcl::TNotifyEvent)
