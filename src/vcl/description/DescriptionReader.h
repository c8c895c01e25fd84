#pragma once

// Applies a window description to a form: creates its components, sets their
// properties and attaches their handlers, all in the stored order, so that a
// handler attached late does not hear about the settings made before it.
// Components, properties and handlers are found by name through the
// meta-object system; the form's fields of the same names receive the
// components.

#include <QString>

namespace Vcl {

class TComponent;
struct DescriptionNode;

// Reads the description at path (a file or a resource) onto root. Raises
// EReadError naming the file, the line and the culprit.
void readDescription(TComponent* root, const QString& path);

// The same, for a description already in memory; fileName names it in errors.
void applyDescription(TComponent* root, const QString& text, const QString& fileName);

} // namespace Vcl
