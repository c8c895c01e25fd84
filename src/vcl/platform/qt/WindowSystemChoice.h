#pragma once

// Which window system the windows go to when the user names none. The windows have stored
// places, which X lets a program keep and Wayland does not: there the compositor places
// every window. So in a Wayland session that also runs an X server (XWayland, DISPLAY set)
// the windows go to X, and natively to Wayland only when X cannot be reached. A platform the
// user names, with QT_QPA_PLATFORM or -platform, is kept.
//
// Qt ends a program that reaches none of the window systems it tries with an abort. Before it
// is asked, the program looks whether any of them answers, and if none does it says so itself.

#include <QString>
#include <QStringList>

namespace Vcl {

// To be called before the QApplication is made; sets QT_QPA_PLATFORM when it chooses.
void preferX11WhereAvailable(bool platformNamedOnCommandLine);

// The platforms Qt is to try, in its order (-platform, else QT_QPA_PLATFORM, else its own
// choice), without their options ("offscreen:size=..").
QStringList platformsToTry(const QString& platformArgument);

// Why no desktop session can be reached on the window systems Qt is to try, in the order it
// tries them (-platform, else QT_QPA_PLATFORM, else its own choice), with -display naming the
// X display: one sentence that names the display tried. Empty when one of them answers, or
// when Qt is to try a platform that needs no desktop session (offscreen, vnc and the like).
QString unreachableDesktop(const QString& platformArgument, const QString& displayArgument);

} // namespace Vcl
