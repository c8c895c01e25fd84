#pragma once

// What a window's frame lets the user do with it: move it, resize it, close it. A window that a
// modal one blocks takes no input, its frame's included, so while it is blocked the window
// manager is asked (through the Motif hints, which every window manager on X reads) to offer
// neither move, nor resize, nor close on its frame; once the modal window goes, the window's
// own hints come back. Minimising is left as it was. A close request that still reaches the
// window (from a task bar, a session's end) is the program's to handle, so where the window
// manager would refuse those too (KWin), the close box stays. On other window systems it does
// nothing.

#include <QByteArray>

#include <optional>

class QWidget;

namespace Vcl {

class FrameFunctions
{
public:
    explicit FrameFunctions(QWidget* window) : m_window(window) {}

    // Both may be called more than once: only the first withhold and its restore count.
    void withholdForBlocked();
    void restore();

private:
    QWidget* m_window;
    // The window's own Motif hints while they are withheld (empty: it had none).
    std::optional<QByteArray> m_own;
    quint32 m_windowId = 0;
    quint32 m_atom = 0;
};

} // namespace Vcl
