#include "ChildGuard.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>

namespace {

// Lock-free slots, because the signal handler reads them.
std::array<std::atomic<pid_t>, 16> g_children{};

constexpr std::array kFatalSignals{SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                                   SIGSEGV, SIGBUS, SIGFPE,  SIGILL};
std::array<struct sigaction, NSIG> g_previous{};

void terminateChildren()
{
    for (auto& slot : g_children) {
        const pid_t pid = slot.exchange(0);
        if (pid > 0) {
            ::kill(pid, SIGTERM);
        }
    }
}

void onFatalSignal(int signum)
{
    terminateChildren();
    // Hand the signal back to whoever had it before (QtTest's crash reporter or the default
    // action): it is blocked while we run and is delivered again once we return.
    ::sigaction(signum, &g_previous[signum], nullptr);
    ::raise(signum);
}

void installHandlersOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit(terminateChildren);
        for (const int signum : kFatalSignals) {
            struct sigaction action
            {
            };
            action.sa_handler = onFatalSignal;
            sigemptyset(&action.sa_mask);
            // Run on QtTest's alternate signal stack, so even a stack overflow reaches us.
            action.sa_flags = SA_ONSTACK;
            ::sigaction(signum, &action, &g_previous[signum]);
        }
    });
}

} // namespace

namespace ChildGuard {

std::function<void()> dieWithParent()
{
    const pid_t parent = ::getpid();
    return [parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died between fork() and prctl(); then nobody would signal us.
        if (::getppid() != parent) {
            ::_exit(1);
        }
    };
}

void track(pid_t pid)
{
    installHandlersOnce();
    for (auto& slot : g_children) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, pid)) {
            return;
        }
    }
}

void untrack(pid_t pid)
{
    for (auto& slot : g_children) {
        pid_t expected = pid;
        slot.compare_exchange_strong(expected, 0);
    }
}

} // namespace ChildGuard
