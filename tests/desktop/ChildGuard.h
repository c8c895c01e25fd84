#pragma once

#include <sys/types.h>

#include <functional>

// Keeps the helper processes of a desktop test (X server, window manager, program under test)
// from outliving the test binary on any exit path: normal exit, a fatal signal, or the test
// runner killing us on a timeout.
namespace ChildGuard {

// For QProcess::setChildProcessModifier(): the child gets SIGTERM as soon as we die, even from
// SIGKILL, which no handler of ours ever sees.
std::function<void()> dieWithParent();

// The parent side: SIGTERM these from atexit() and from fatal-signal handlers. Call untrack()
// as soon as the process has been reaped: from then on its pid may belong to anyone.
void track(pid_t pid);
void untrack(pid_t pid);

} // namespace ChildGuard
