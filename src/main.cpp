// Zumpel: a ball bouncing in a coloured field, steered by three scroll bars.

#include "ProgramWindows.h"

#include "vcl/Application.h"

using namespace Vcl;

int main(int argc, char* argv[])
{
    const ProgramIdentity identity{
        QStringLiteral("Zumpel"), QStringLiteral("io.github.zumpel.Zumpel"),
        QStringLiteral(ZUMPEL_VERSION),
        QStringLiteral("A ball bouncing in a coloured field, steered by three scroll bars.")};
    return RunProgram(argc, argv, identity, [] {
        CreateProgramWindows();
        Application->Run();
    });
}
