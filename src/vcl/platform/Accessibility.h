#pragma once

// What screen readers learn about the controls. Buttons, scroll bars and menus are the window
// system's own and describe themselves; labels, shapes, images and panels paint themselves, and
// so does a form's window's client area. For those the component behind the peer says what it
// is: each class of them describes its controls with an AccessibleClass in its own source file
// (a label is static text named by its caption, a shape or an image a graphic, a panel a panel
// named by its caption, a form's window a frame, or a dialog when it has a dialog's border). A
// control hands itself to its peer (ControlPeer::setDescribedBy), and the platform asks here what
// the control is (describedAs). A control whose class describes nothing is left to the
// platform.

#include <optional>

#include "vcl/String.h"

namespace Vcl {

class ClassInfo;
class TObject;

// What a control is to a screen reader.
enum class AccessibleRole
{
    Window,
    Dialog,
    Pane,
    StaticText,
    Graphic
};

// How a screen reader reads the controls of one class and of the classes derived from it; the
// nearest described class counts. Made at file scope, it describes them from the program's
// start:
//
//     const AccessibleClass accessiblePanel(TPanel::StaticClass(), AccessibleRole::Pane, caption);
class AccessibleClass
{
public:
    // The role a control says for itself, asked when a screen reader first meets it.
    using RoleOf = AccessibleRole (*)(const TObject& control);
    // The name, asked each time it is read, so that a caption set later is what it hears.
    using NameOf = String (*)(const TObject& control);

    // One role for every control of the class.
    AccessibleClass(const ClassInfo& controlClass, AccessibleRole role, NameOf name);
    AccessibleClass(const ClassInfo& controlClass, RoleOf role, NameOf name);

    // Names for controls that have none of their own: no name at all, or the one the platform
    // gives (a window's, its title).
    static String nameless(const TObject& control);
    static constexpr NameOf platformName = nullptr;
};

// What a screen reader is told of a control: its role, and how its name is read now (none: the
// platform's own name for it, a window's title).
struct AccessibleDescription
{
    AccessibleRole role;
    AccessibleClass::NameOf name;
};
// The description by the nearest described class of `control`; nothing when none describes it.
std::optional<AccessibleDescription> describedAs(const TObject& control);

} // namespace Vcl
