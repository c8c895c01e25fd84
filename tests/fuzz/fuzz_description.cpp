// libFuzzer target: window descriptions, parsed and applied onto a form.

#include "FuzzMain.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Fuzz::check(Fuzz::applyDescription(text), text, true);
    return 0;
}
