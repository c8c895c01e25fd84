#pragma once

// A shown window's maximised and full-screen state as the window manager has it, read from
// the window itself. Qt reports a state only when it differs from the one it last reported,
// and takes a state the program asked for as given: a window mapped in its normal state when
// it asked to be maximised, after Qt last reported the normal state, stays maximised to Qt.

#include <QtCore/qnamespace.h>

#include <optional>

class QWidget;

namespace Vcl {

// The maximised and full-screen flags of the window manager's state for the window;
// nothing off X or where the window has no native window.
std::optional<Qt::WindowStates> windowManagerStates(const QWidget* window);

// Asks the window manager to add the maximised and full-screen flags among `states` to the
// shown window's state, whatever Qt believes the window's state to be. Nothing off X.
void askWindowManagerToAdd(const QWidget* window, Qt::WindowStates states);

} // namespace Vcl
