#include "Resources.h"

#include <map>
#include <string>

namespace Vcl::Resources {

namespace {
// Made on first use, as the registrations run before main() in no set order.
std::map<std::string, Bytes, std::less<>>& registry()
{
    static std::map<std::string, Bytes, std::less<>> files;
    return files;
}
} // namespace

void add(std::string_view name, Bytes bytes)
{
    registry().insert_or_assign(std::string(name), bytes);
}

std::optional<Bytes> find(std::string_view name)
{
    const auto& files = registry();
    const auto found = files.find(name);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

bool isResourcePath(std::string_view path)
{
    return path.starts_with(":/");
}

} // namespace Vcl::Resources
