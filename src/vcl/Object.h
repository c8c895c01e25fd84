#pragma once

// The root of every class that window descriptions can name or write to: it knows its class,
// and through it the class's name, base, published properties, fields and handlers
// (ClassInfo.h).
//
// A class of the component layer says so in its body, and describes itself in its .cpp:
//
//     class TButton : public TWinControl
//     {
//         VCL_CLASS(TButton);
//         ...
//     };
//
//     VCL_CLASS_INFO(TButton, TWinControl,
//                    property("Caption", &TButton::Caption, &TButton::setCaption), ...)
//
// A form of the program declares its fields and handlers in its body, one line each, and
// names its description there too (VCL_FORM, VCL_FIELD, VCL_HANDLER in Published.h).

#include "String.h"

namespace Vcl {

class ClassInfo;

class TObject
{
public:
    virtual ~TObject() = default;

    static const ClassInfo& StaticClass();
    virtual const ClassInfo& ClassType() const { return StaticClass(); }
    // The class's name, as descriptions write it.
    String ClassName() const;
    bool InheritsFrom(const ClassInfo& other) const;

protected:
    TObject() = default;
};

} // namespace Vcl

// In a class's body: the class has a descriptor of its own, defined in its .cpp with
// VCL_CLASS_INFO. Leaves the access private.
#define VCL_CLASS(Class)                                                                           \
public:                                                                                            \
    static const ::Vcl::ClassInfo& StaticClass();                                                  \
    const ::Vcl::ClassInfo& ClassType() const override                                             \
    {                                                                                              \
        return StaticClass();                                                                      \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    using ThisClass = Class
