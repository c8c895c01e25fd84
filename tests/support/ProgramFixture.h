#pragma once

// The program's windows as main() builds them, for tests that drive the real forms from their
// real window descriptions: a fresh application titled as the program, then Form1, AboutBox
// and Form3. The event loop is not entered; tests process events themselves.

#include <QString>

namespace ProgramFixture {

// The title main() gives the application.
QString title();

// A new Application with the program's title; no windows yet.
void createApplication();
// Form1, AboutBox and Form3, in main()'s order.
void createForms();
// Both of the above: call from a test's init().
void create();
// Deletes the application, which deletes its windows, and sets the ball's steps back to 0:
// call from a test's cleanup().
void destroy();

// Shows Form1 and waits until it is on screen and the active window.
bool showMainForm();

} // namespace ProgramFixture
