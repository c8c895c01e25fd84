#include "bench_startup_peer.h"

#include "peer/AboutBox.h"
#include "peer/HelpWindow.h"
#include "peer/MainWindow.h"

struct PeerWindows::Windows
{
    AboutBox about{nullptr};
    HelpWindow help{nullptr};
    MainWindow main{&about, &help};
};

PeerWindows::PeerWindows() : m_windows(std::make_unique<Windows>())
{
    // The program makes its main window's native window when it is created; the peer makes it
    // when shown. Both have made it by the first paint, so it is counted on both sides.
    m_windows->main.winId();
}

PeerWindows::~PeerWindows() = default;
