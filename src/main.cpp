// Zumpel: a ball bouncing in a coloured field, steered by three scroll bars.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "vcl/Application.h"

using namespace Vcl;

int main(int argc, char* argv[])
{
    const ProgramIdentity identity{
        QStringLiteral("Zumpel"), QStringLiteral("io.github.zumpel.Zumpel"),
        QStringLiteral(ZUMPEL_VERSION),
        QStringLiteral("A ball bouncing in a coloured field, steered by three scroll bars.")};
    return RunProgram(argc, argv, identity, [] {
        Application->Initialize();
        Application->setTitle(QStringLiteral("Зумпель"));
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        Application->CreateForm(Form3);
        Application->Run();
    });
}
