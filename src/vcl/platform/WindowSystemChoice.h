#pragma once

// Which window system the windows go to when the user names none. The windows have stored
// places, which X lets a program keep and Wayland does not: there the compositor places
// every window. So in a Wayland session that also runs an X server (XWayland, DISPLAY set)
// the windows go to X, and natively to Wayland only when X cannot be reached. A platform the
// user names, with QT_QPA_PLATFORM or -platform, is kept.

namespace Vcl {

// To be called before the QApplication is made; sets QT_QPA_PLATFORM when it chooses.
void preferX11WhereAvailable(bool platformNamedOnCommandLine);

} // namespace Vcl
