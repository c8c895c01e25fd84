// Zumpel: a ball bouncing in a coloured field, steered by three scroll bars.

#include "ProgramWindows.h"

#include "vcl/Application.h"

using namespace Vcl;

int main(int argc, char* argv[])
{
    const ProgramIdentity identity{
        "Zumpel", "io.github.zumpel.Zumpel", ZUMPEL_VERSION,
        "A ball bouncing in a coloured field, steered by three scroll bars."};
    return RunProgram(argc, argv, identity, [] {
        CreateProgramWindows();
        Application->Run();
    });
}
