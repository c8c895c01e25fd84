#pragma once

// The process on Qt: QApplication's event loop, QEventLoop for modal loops, QMessageBox for
// the stop box; quit requests from the terminal's signals (QuitSignals) and close requests to
// blocked windows (BlockedCloseRequests), watched while a host listens.

#include "vcl/platform/Process.h"

#include <memory>

namespace Vcl {

class BlockedCloseRequests;
class QuitSignals;

class QtProcess final : public Process
{
public:
    QtProcess();
    ~QtProcess() override;

    void setHost(ProcessHost* host) override;
    int run() override;
    void quit(int code) override;
    void post(std::function<void()> work) override;
    std::unique_ptr<ModalLoop> modalLoop() override;
    std::unique_ptr<ActiveWindow> activeWindow() override;
    void showErrorBox(const String& caption, const String& text) override;

private:
    std::unique_ptr<QuitSignals> m_quitSignals;
    std::unique_ptr<BlockedCloseRequests> m_blockedCloseRequests;
};

} // namespace Vcl
