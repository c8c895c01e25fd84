/*
 * Takes the process from its raw arguments to the point where the application object can be made.
 * The constructor settles the name and parses the arguments; prepare() then ends the start with an
 * exit code or lets it go on, and qtStarted() tells the platform part that Qt is up.
 */
#include "ProcessStart.h"

#include "vcl/FileName.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace Vcl {

namespace {

// Writes UTF-8 text to a stream.
void write(const String& text, std::FILE* stream)
{
    std::fputs(text.toUtf8().c_str(), stream);
}

} // namespace

ProcessStart::ProcessStart(int argc, char** argv) : m_commandLine(argc, argv)
{
    if (argc > 0) {
        std::string_view name = fileNameOf(argv[0]);
#ifdef _WIN32
        // As typed or as the shell found it: C:\Programs\zumpel.exe is "zumpel".
        if (name.size() > 4 && _strnicmp(name.data() + name.size() - 4, ".exe", 4) == 0)
            name.remove_suffix(4);
#endif
        m_name = String::fromUtf8(name);
    }
}

std::optional<int> ProcessStart::prepare(const Texts& texts)
{
    const String name = m_name.value_or(texts.fallbackName);
    // Answered before the platform is readied, so the texts need no window system.
    if (m_commandLine.request() != CommandLine::Request::Run) {
        const String text = m_commandLine.request() == CommandLine::Request::Help
                                ? CommandLine::helpText(name, texts.summary)
                                : CommandLine::versionText(name, texts.version);
        write(text, stdout);
        return 0;
    }
    // A value here is the reason for the failure; an empty optional means the start can go on.
    if (const std::optional<String> unreachable =
            m_platform.prepare(name, m_commandLine.platform(), m_commandLine.display())) {
        write(name + u": " + *unreachable + u"\n", stderr);
        return 1;
    }
    return std::nullopt;
}

void ProcessStart::qtStarted()
{
    m_platform.started();
}

} // namespace Vcl
