#pragma once

// Counts the heap allocations this thread makes while a counter lives. Linking
// AllocationCounter.cpp into a program replaces its global operator new and delete (every
// form, so that nothing allocated through one is freed through another's allocator).
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made.
    long count() const;

private:
    long m_start;
    bool m_wasCounting;
};
