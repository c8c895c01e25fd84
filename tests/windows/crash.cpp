// A test program that crashes in its one test: a store to an address no memory is mapped at.
// Run by expect_crash.cmake, which passes only if the crash is reported and fails the program.

#include <doctest/doctest.h>

#include <cstdint>

TEST_CASE("a store through a wild pointer crashes the program")
{
    // Read back from a volatile, so that the compiler cannot see the address and turn the store
    // into anything but a store.
    volatile std::uintptr_t address = 16;
    *reinterpret_cast<volatile int*>(static_cast<std::uintptr_t>(address)) = 1;
    CHECK(false); // not reached
}
