#pragma once

// A set of the values of an enumeration whose values are single bits (the anchors, a font's
// styles, a window's border icons), written as the class library writes sets:
//
//     TAnchors anchors = TAnchors(akLeft) | akTop;
//     if (anchors.testFlag(akRight)) ...

namespace Vcl {

template <typename Enum> class Set
{
public:
    constexpr Set() = default;
    constexpr Set(Enum value) : m_bits(int(value)) {}
    static constexpr Set fromInt(int bits)
    {
        Set set;
        set.m_bits = bits;
        return set;
    }

    constexpr int toInt() const { return m_bits; }
    constexpr bool testFlag(Enum value) const { return (m_bits & int(value)) == int(value); }
    constexpr bool empty() const { return m_bits == 0; }

    constexpr Set& operator|=(Set other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr Set& operator&=(Set other)
    {
        m_bits &= other.m_bits;
        return *this;
    }
    friend constexpr Set operator|(Set left, Set right) { return left |= right; }
    friend constexpr Set operator&(Set left, Set right) { return left &= right; }
    friend constexpr Set operator|(Enum left, Set right) { return Set(left) | right; }
    friend constexpr bool operator==(Set, Set) = default;

private:
    int m_bits = 0;
};

} // namespace Vcl
