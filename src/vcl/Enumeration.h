#pragma once

// The names of an enumeration's values, by which window descriptions write them
// ("BorderStyle = bsDialog", "Anchors = [akLeft, akTop]"). Each enumeration that a property
// may have declares enumInfo<Enum>() beside it and names its values in its .cpp, each once
// (Types.cpp):
//
//     VCL_ENUM_INFO(TBevelCut, false, VCL_VALUE(bvNone), VCL_VALUE(bvLowered), ...)

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Vcl {

class EnumInfo
{
public:
    using Value = std::pair<std::string_view, int>;

    // anyValue: a property of the enumeration may hold any 32-bit number besides its named
    // values (a colour).
    EnumInfo(std::string_view name, std::vector<Value> values, bool anyValue = false)
        : m_name(name), m_values(std::move(values)), m_anyValue(anyValue)
    {
    }

    std::string_view name() const { return m_name; }
    bool anyValue() const { return m_anyValue; }
    std::optional<int> valueOf(std::string_view name) const
    {
        for (const auto& [valueName, value] : m_values)
            if (valueName == name)
                return value;
        return std::nullopt;
    }
    bool hasValue(int number) const
    {
        for (const auto& value : m_values)
            if (value.second == number)
                return true;
        return false;
    }

private:
    std::string_view m_name;
    std::vector<Value> m_values;
    bool m_anyValue;
};

// The names of the values of Enum; declared for each enumeration that has them.
template <typename Enum> const EnumInfo& enumInfo();

} // namespace Vcl

// A value with its own name, for an EnumInfo's list.
#define VCL_VALUE(value) ::Vcl::EnumInfo::Value(#value, int(value))

// In a .cpp within namespace Vcl: the names of Enum's values, given with VCL_VALUE. A macro,
// so that each name is written once, beside the value it names. anyValue: see EnumInfo.
#define VCL_ENUM_INFO(Enum, anyValue, ...)                                                         \
    template <> const EnumInfo& enumInfo<Enum>()                                                   \
    {                                                                                              \
        static const EnumInfo info(#Enum, {__VA_ARGS__}, anyValue);                                \
        return info;                                                                               \
    }
