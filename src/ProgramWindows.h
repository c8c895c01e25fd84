#pragma once

// The program's start-up: the application's title and its windows, made in the order main()
// makes them. Tests and benchmarks call the same function, so that they drive the windows the
// program itself has.

#include "vcl/String.h"

// The title the application carries; error boxes are captioned with it.
Vcl::String ProgramTitle();

// Initializes Application, gives it the program's title and creates its windows in order: the
// main window Form1 (whose ball starts ticking at once), then AboutBox and Form3. Whatever the
// creation of a window throws passes through; the windows made until then stay with
// Application.
void CreateProgramWindows();
