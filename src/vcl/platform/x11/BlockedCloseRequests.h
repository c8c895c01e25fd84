#pragma once

// Qt drops the window manager's close request (WM_DELETE_WINDOW) for a window
// that a modal window blocks. For the main window that request is how task bars,
// window lists and a session's end ask the program to quit, so it is caught here,
// before Qt drops it, and handed to the handler once the event in hand is done.
// Requests to windows that nothing blocks take Qt's ordinary road.

#include <QAbstractNativeEventFilter>

#include <functional>

class QWindow;

namespace Vcl {

class BlockedCloseRequests : public QAbstractNativeEventFilter
{
public:
    using Handler = std::function<void(QWindow*)>;

    // Watches the X connection of the running Qt application; on other window
    // systems it does nothing.
    explicit BlockedCloseRequests(Handler handler);
    ~BlockedCloseRequests() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    static QWindow* blockedWindow(quint32 id);

    Handler m_handler;
    quint32 m_protocolsAtom = 0;
    quint32 m_deleteWindowAtom = 0;
};

} // namespace Vcl
