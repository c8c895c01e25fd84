// The main() of every test on doctest (zumpel_add_test's DOCTEST), with doctest's implementation.
//
// On Windows a crash is reported by the program itself: doctest built by mingw catches no
// structured exception, and under Wine a program that dies of one may still end with exit code
// 0, a crashed test passing. The filter is installed before any other static object of the
// program is constructed, so a crash while they are made is reported too.

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

// The exit code of a test program that crashed.
constexpr UINT crashExitCode = 3;

LONG WINAPI reportCrash(EXCEPTION_POINTERS* info)
{
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    std::fflush(nullptr); // what doctest printed so far comes first
    std::fprintf(stderr, "error: unhandled exception 0x%08lx at %p; the test program stops\n",
                 static_cast<unsigned long>(record->ExceptionCode), record->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), crashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

struct CrashReport
{
    CrashReport()
    {
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        SetUnhandledExceptionFilter(reportCrash);
    }
};

__attribute__((init_priority(101))) const CrashReport crashReport;

} // namespace
#endif

int main(int argc, char** argv)
{
    return doctest::Context(argc, argv).run();
}
