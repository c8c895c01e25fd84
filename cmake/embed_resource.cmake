# Writes OUTPUT, a C++ source that registers the bytes of INPUT under NAME with
# Vcl::Resources (see EmbedResources.cmake). Run with cmake -P.

file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes to a line (CMake's expressions have no counted repetition).
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
if(size EQUAL 0)
    set(bytes "0x00,") # an array needs an element; the span below stays empty
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT}; do not edit.
#include \"vcl/Resources.h\"

namespace {
const unsigned char bytes[] = {
    ${bytes}
};
const Vcl::ResourceRegistrar registered(\"${NAME}\", Vcl::Resources::Bytes(bytes, ${size}));
} // namespace
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
