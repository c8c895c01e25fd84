#pragma once

// Qt's raster painting hands the rows of a large fill to worker threads of a thread pool, which
// starts a thread when a paint needs one and ends it after 30 s without work. A new thread needs
// file descriptors for its event loop's wake-up, and where it cannot have them Qt (through GLib)
// aborts the process: with descriptors run out, a click that repaints a scroll bar would end the
// program. So no paint starts a thread once the program runs. Newer Qt (6.8 has it) keeps the
// painting threads in a pool of its own, which it can be told not to use: it then paints in the
// GUI thread alone. Older Qt (6.4) uses the global pool: its threads are started once, at
// start-up, and kept for the life of the process.

namespace Vcl {

// Before QApplication is made.
void paintWithoutThreadsStartedLater();
// Once it is: starts and keeps the threads painting may use.
void startPaintThreadsForGood();

} // namespace Vcl
