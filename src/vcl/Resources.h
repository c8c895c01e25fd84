#pragma once

// Files built into the program (its window descriptions, its icon), found by the names they
// were built in under, such as ":/forms/Unit1.form". The build turns each file into a source
// that registers its bytes while the program starts (cmake/EmbedResources.cmake).

#include <optional>
#include <span>
#include <string_view>

namespace Vcl {

namespace Resources {

using Bytes = std::span<const unsigned char>;

// Makes bytes known under name; they must outlive the program (a static array).
void add(std::string_view name, Bytes bytes);
// The bytes built in under name; nothing when none were.
std::optional<Bytes> find(std::string_view name);
// Whether a path names a built-in file rather than one on disk.
bool isResourcePath(std::string_view path);

} // namespace Resources

// Registers a built-in file while the program starts, from file scope.
struct ResourceRegistrar
{
    ResourceRegistrar(std::string_view name, Resources::Bytes bytes)
    {
        Resources::add(name, bytes);
    }
};

} // namespace Vcl
