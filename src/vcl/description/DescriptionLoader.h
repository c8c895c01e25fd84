#pragma once

// Turns a window description's tree into objects: creates the components through the class
// registry, sets their properties and attaches their handlers, all in the stored order, so
// that a handler attached late does not hear about the settings made before it. Components,
// properties and handlers are found by name in their classes' descriptors (ClassInfo); the root's
// fields of the same names receive the components.

#include "vcl/String.h"

#include <string>
#include <string_view>

namespace Vcl {

class TComponent;
struct DescriptionNode;

// Loads a parsed description onto root. Raises EReadError naming fileName, the line and the
// culprit.
void loadDescription(TComponent* root, const DescriptionNode& tree, const String& fileName);

// Parses utf8, a description's text, and loads it onto root; fileName names it in errors.
void applyDescription(TComponent* root, std::string_view utf8, const String& fileName);

// Reads the description at path (UTF-8: a file, or a file built into the program, ":/...")
// and applies it to root; errors name the file.
void readDescription(TComponent* root, const std::string& path);

} // namespace Vcl
