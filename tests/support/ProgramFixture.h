#pragma once

// The program's windows as main() builds them, for tests that drive the real forms from their
// real window descriptions: a fresh application, then CreateProgramWindows(). The event loop
// is not entered; tests process events themselves.

namespace ProgramFixture {

// A new Application with the program's title; no windows yet. For a test that makes the
// windows itself, to watch one of them being made.
void createApplication();
// A new Application and the program's start-up: call from a test's init().
void create();
// Deletes the application, which deletes its windows, and sets the ball's steps back to 0:
// call from a test's cleanup().
void destroy();

// Shows Form1 and waits until it is on screen and the active window (on Qt only:
// MainFormShown.cpp).
bool showMainForm();

} // namespace ProgramFixture
