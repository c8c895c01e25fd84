#pragma once

// The errors the components raise. Each carries a message for the user and names
// its own kind, which the start-up failure box shows.

#include <QString>
#include <exception>

namespace Vcl {

class Exception : public std::exception
{
public:
    explicit Exception(QString message);

    const QString& Message() const { return m_message; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define VCL_DECLARE_EXCEPTION(Name, Base)                                                          \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        using Base::Base;                                                                          \
        QString ClassName() const override { return QStringLiteral(#Name); }                       \
    };

// The window system has run out of something: a timer, a window.
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception)
// A window description that cannot be read or applied.
VCL_DECLARE_EXCEPTION(EReadError, Exception)
// An operation that the object's current state does not allow.
VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception)
// Picture data that cannot be read or decoded.
VCL_DECLARE_EXCEPTION(EInvalidGraphic, Exception)

#undef VCL_DECLARE_EXCEPTION

// The kind and text of any error that reached a catch-all.
struct ErrorReport
{
    QString kind;
    QString message;
};
ErrorReport describeCurrentException();

} // namespace Vcl
