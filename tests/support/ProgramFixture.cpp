/*
 * Sets up and tears down the global application and form pointers around a test, so that no state
 * carries over into the next one.
 */
#include "ProgramFixture.h"

#include "ProgramWindows.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "vcl/Application.h"

using namespace Vcl;

namespace ProgramFixture {

void createApplication()
{
    auto* application = new TApplication;
    application->Initialize();
    application->setTitle(ProgramTitle());
}

void create()
{
    new TApplication; // it is Application from now on, until destroy()
    CreateProgramWindows();
}

void destroy()
{
    delete Application;
    // These would otherwise still point at deleted forms.
    Form1 = nullptr;
    AboutBox = nullptr;
    Form3 = nullptr;
    StepX = 0;
    StepY = 0;
}

} // namespace ProgramFixture
