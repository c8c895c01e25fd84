#pragma once

// What a class of the program publishes, declared in its body, one line each: a form names
// its window description, each component of the description that the form's code reaches
// has a field, and each handler the description attaches is declared with its registration.
//
//     class TForm1 : public Vcl::TForm
//     {
//         VCL_FORM(TForm1, ":/forms/Unit1.form");
//
//     public:
//         using TForm::TForm;
//
//         VCL_FIELD(TPanel, Panel1);
//         VCL_HANDLER(Button1Click);
//     };
//
// The registrations run while the program starts, before any form is made.

#include "ClassInfo.h"

namespace Vcl::published {

template <typename C> struct HandlerRegistration
{
    HandlerRegistration(ClassInfo& info, std::string_view name, void (C::*handler)(TObject*))
    {
        info.addHandler({name, [handler](TObject& receiver, TObject* sender) {
                             (static_cast<C&>(receiver).*handler)(sender);
                         }});
    }
};

template <typename C, typename Component> struct FieldRegistration
{
    FieldRegistration(ClassInfo& info, std::string_view name, Component* C::*field)
    {
        info.addField({name, &Component::StaticClass, [field](TObject& owner, TObject* component) {
                           static_cast<C&>(owner).*field = static_cast<Component*>(component);
                       }});
    }
};

} // namespace Vcl::published

// In a class's body: a class derived from Base whose fields and handlers are declared in its
// body, built from the description at `description` (empty for none). Leaves the access
// private.
#define VCL_PUBLISHED_CLASS(Class, Base, description)                                              \
public:                                                                                            \
    static const ::Vcl::ClassInfo& StaticClass()                                                   \
    {                                                                                              \
        return publishedClass();                                                                   \
    }                                                                                              \
    const ::Vcl::ClassInfo& ClassType() const override                                             \
    {                                                                                              \
        return StaticClass();                                                                      \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    using ThisClass = Class;                                                                       \
    static ::Vcl::ClassInfo& publishedClass()                                                      \
    {                                                                                              \
        static ::Vcl::ClassInfo info(#Class, &Base::StaticClass(), {}, description);               \
        return info;                                                                               \
    }

// A form of the program, built from the window description at `description`.
#define VCL_FORM(Class, description) VCL_PUBLISHED_CLASS(Class, ::Vcl::TForm, description)

// A form's field for the component of the same name in its description: null until the
// description is applied, then the component.
#define VCL_FIELD(Class, Name)                                                                     \
    ::Vcl::Class* Name = nullptr;                                                                  \
    static inline const ::Vcl::published::FieldRegistration<ThisClass, ::Vcl::Class> Name##Field   \
    {                                                                                              \
        publishedClass(), #Name, &ThisClass::Name                                                  \
    }

// A handler that descriptions attach to events: called with the event's sender.
#define VCL_HANDLER(Name)                                                                          \
    void Name(::Vcl::TObject* Sender);                                                             \
    static inline const ::Vcl::published::HandlerRegistration<ThisClass> Name##Handler             \
    {                                                                                              \
        publishedClass(), #Name, &ThisClass::Name                                                  \
    }
