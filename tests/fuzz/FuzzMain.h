#pragma once

// What both fuzz targets share: one offscreen application for the whole run, and the rule
// that an outcome is either success or the layer's own rejection.

#include "FuzzEntries.h"

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// Creates the QApplication on the offscreen platform; call from LLVMFuzzerInitialize.
void initialize(int* argc, char*** argv);

// Aborts, so that libFuzzer keeps the input, when the outcome is neither success nor one of
// the expected error kinds with a message that names its cause.
void check(const Outcome& outcome, const QByteArray& input, bool description);

} // namespace Fuzz
