#pragma once

// The program's icon for its windows and the task bar.

namespace Vcl {

// Gives every window the icon built into the program as ":/MAINICON" (a PNG); without one
// the windows keep the desktop's own.
void installProgramIcon();

} // namespace Vcl
