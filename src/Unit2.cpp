/*
 * Defines the About box's global pointer, which starts out null.
 */
#include "Unit2.h"

TAboutBox* AboutBox = nullptr;
