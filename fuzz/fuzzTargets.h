#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz target's entry point in the replay program.
struct FuzzTarget
{
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// Every target of the replay program, ended by a null entry.
extern const FuzzTarget fuzzTargets[];
