#pragma once

// The errors the components raise. Each carries a message for the user and names
// its own kind, which the start-up failure box shows.

#include "String.h"

#include <exception>
#include <string>

namespace Vcl {

class Exception : public std::exception
{
public:
    explicit Exception(String message);

    const String& Message() const { return m_message; }
    virtual String ClassName() const { return u"Exception"; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    String m_message;
    std::string m_utf8;
};

#define VCL_DECLARE_EXCEPTION(Name, Base)                                                          \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        using Base::Base;                                                                          \
        String ClassName() const override { return #Name; }                                        \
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
    String kind;
    String message;
};
ErrorReport describeCurrentException();

} // namespace Vcl
