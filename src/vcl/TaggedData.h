#pragma once

// Binary data from a window description, with the name of the class that the
// data is stored as (a picture's format, for instance). A value type of the
// foundation: the description loader makes it, a picture's Data property takes it.

#include "String.h"

#include <vector>

namespace Vcl {

struct TaggedData
{
    String className;
    std::vector<unsigned char> bytes;
};

} // namespace Vcl
