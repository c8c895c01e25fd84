#pragma once

// Text as the components hold it: UTF-16 code units, the form both Qt and Win32 speak, so
// that handing a caption to the window system copies it and converts nothing. Written in the
// sources as UTF-8 (the sources are UTF-8) or as u"" literals.

#include <cstddef>
#include <string>
#include <string_view>

namespace Vcl {

class String
{
public:
    String() = default;
    String(const char16_t* units) : m_units(units) {}
    String(std::u16string units) : m_units(std::move(units)) {}
    String(std::u16string_view units) : m_units(units) {}
    // UTF-8; a byte that begins no valid sequence stands for itself as U+FFFD.
    String(const char* utf8) : String(fromUtf8(utf8)) {}
    static String fromUtf8(std::string_view utf8);

    std::string toUtf8() const;
    const std::u16string& units() const { return m_units; }
    bool empty() const { return m_units.empty(); }
    std::size_t size() const { return m_units.size(); }

    String& operator+=(const String& other)
    {
        m_units += other.m_units;
        return *this;
    }
    friend String operator+(String left, const String& right) { return left += right; }
    friend bool operator==(const String&, const String&) = default;
    friend bool operator<(const String& left, const String& right)
    {
        return left.m_units < right.m_units;
    }

private:
    std::u16string m_units;
};

} // namespace Vcl
