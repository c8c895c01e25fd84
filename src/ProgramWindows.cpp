/*
 * Prepares the global Application in one fixed sequence, with the title in place before the first
 * window is created.
 */
#include "ProgramWindows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "vcl/Application.h"

using namespace Vcl;

String ProgramTitle()
{
    return "Зумпель";
}

void CreateProgramWindows()
{
    Application->Initialize();
    Application->setTitle(ProgramTitle());
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->CreateForm(Form3);
}
