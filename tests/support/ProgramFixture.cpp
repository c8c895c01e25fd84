#include "ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "vcl/Application.h"
#include "vcl/platform/FormWindow.h"

#include <QTest>

using namespace Vcl;

namespace ProgramFixture {

QString title()
{
    return QStringLiteral("Зумпель");
}

void createApplication()
{
    auto* application = new TApplication;
    application->Initialize();
    application->setTitle(title());
}

void createForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->CreateForm(Form3);
}

void create()
{
    createApplication();
    createForms();
}

void destroy()
{
    delete Application;
    Form1 = nullptr;
    AboutBox = nullptr;
    Form3 = nullptr;
    StepX = 0;
    StepY = 0;
}

bool showMainForm()
{
    Form1->Show();
    return QTest::qWaitForWindowExposed(Form1->window()) &&
           QTest::qWaitForWindowActive(Form1->window());
}

} // namespace ProgramFixture
