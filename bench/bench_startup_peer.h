#pragma once

// The hand-written peer's windows, built as its main() builds them, for the start-up benchmark:
// in a unit of their own because the peer's class names are the program's window names.

#include <memory>

class PeerWindows
{
public:
    PeerWindows();
    ~PeerWindows();

private:
    struct Windows;
    std::unique_ptr<Windows> m_windows;
};
