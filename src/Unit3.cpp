/*
 * Defines the help window's global pointer, which starts out null.
 */
#include "Unit3.h"

TForm3* Form3 = nullptr;
