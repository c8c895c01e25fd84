/*
 * Sorts the arguments in one pass into a help or version request, the options kept for Qt, and the
 * rest, which is dropped. The pass also builds the argument list for Qt, whose entries point at
 * the caller's strings and are valid only as long as those.
 */
#include "CommandLine.h"

#include <cstring>
#include <initializer_list>

namespace Vcl {

namespace {

bool isOneOf(const char* argument, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(argument, name) == 0)
            return true;
    return false;
}

// The Qt options that are kept, each with the value that follows it.
bool isKeptQtOption(const char* argument)
{
    return isOneOf(argument, {"-platform", "--platform", "-display", "--display"});
}

} // namespace

CommandLine::CommandLine(int argc, char** argv)
{
    if (argc > 0)
        m_qtArgv.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // The first help or version argument ends the scan: with "--version --help" the version is
        // shown, and options after it are not read.
        if (isOneOf(argument, {"--help", "-h", "-help", "-?"})) {
            m_request = Request::Help;
            break;
        }
        if (isOneOf(argument, {"--version", "-v", "-version"})) {
            m_request = Request::Version;
            break;
        }
        // A kept option that comes last has no value and is dropped.
        if (isKeptQtOption(argument) && i + 1 < argc) {
            const std::string value = argv[i + 1];
            if (isOneOf(argument, {"-platform", "--platform"}))
                m_platform = value;
            else
                m_display = value;
            m_qtArgv.push_back(argv[i]);
            // Steps over the value so that it is not read as an option: "-platform --help" makes
            // "--help" the platform.
            m_qtArgv.push_back(argv[++i]);
        }
    }
    // Counted before the closing null goes in: a name, "-platform" and its value give 3, with four
    // entries in the list.
    m_qtArgc = int(m_qtArgv.size());
    m_qtArgv.push_back(nullptr);
}

String CommandLine::helpText(const String& name, const String& summary)
{
    return u"Usage: " + name + u"\n" + summary +
           u"\n"
           u"\n"
           u"The program takes no arguments; everything is done in its windows.\n"
           u"\n"
           u"  --help               show this text and exit\n"
           u"  --version            show the version and exit\n"
           u"  -platform NAME       Qt platform plugin to show the windows with\n"
           u"  -display DISPLAY     X display to show the windows on\n"
           u"\n"
           u"Any other argument is ignored.\n";
}

String CommandLine::versionText(const String& name, const String& version)
{
    return name + u" " + version + u"\n";
}

} // namespace Vcl
