#pragma once

// The process for tests that run with no window system: an event loop that runs the work
// posted to it, in order, until it is told to quit or no work is left (no other event can come);
// modal loops that do the same until ended; no window is ever active; stop boxes are kept, not
// shown.

#include "../Process.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Vcl {

class RecordingProcess final : public Process
{
public:
    void setHost(ProcessHost* host) override { m_host = host; }
    int run() override;
    void quit(int code) override;
    void post(std::function<void()> work) override { m_posted.push_back(std::move(work)); }
    std::unique_ptr<ModalLoop> modalLoop() override;
    std::unique_ptr<ActiveWindow> activeWindow() override { return nullptr; }
    void showErrorBox(const String& caption, const String& text) override
    {
        errorBoxes.emplace_back(caption, text);
    }

    // What the host would hear from the desktop.
    void requestQuit()
    {
        if (m_host)
            m_host->quitRequested();
    }

    // Caption and text of each stop box, in order.
    std::vector<std::pair<String, String>> errorBoxes;

private:
    class Loop;

    // Runs posted work until `ended` says so or none is left.
    void runUntil(const std::function<bool()>& ended);

    ProcessHost* m_host = nullptr;
    std::deque<std::function<void()>> m_posted;
    bool m_quitting = false;
    int m_quitCode = 0;
};

} // namespace Vcl
