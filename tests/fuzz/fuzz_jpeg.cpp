// libFuzzer target: JPEG picture data, read, decoded and stretched to the logo's size.

#include "FuzzMain.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Fuzz::check(Fuzz::loadJpeg(bytes), bytes, false);
    return 0;
}
