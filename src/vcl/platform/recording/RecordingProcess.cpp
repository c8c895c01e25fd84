/*
 * Runs posted work from one queue that the main loop and the modal loops share. Quitting is posted
 * too, so work queued earlier runs first, and its flag ends modal loops as well.
 */
#include "RecordingProcess.h"

namespace Vcl {

class RecordingProcess::Loop final : public ModalLoop
{
public:
    explicit Loop(RecordingProcess& process) : m_process(process) {}
    void run() override
    {
        m_process.runUntil([this] { return m_ended || m_process.m_quitting; });
    }
    void end() override { m_ended = true; }

private:
    RecordingProcess& m_process;
    bool m_ended = false;
};

int RecordingProcess::run()
{
    runUntil([this] { return m_quitting; });
    // Lets a later run start afresh; the quit code is kept.
    m_quitting = false;
    return m_quitCode;
}

void RecordingProcess::quit(int code)
{
    post([this, code] {
        m_quitting = true;
        m_quitCode = code;
    });
}

std::unique_ptr<ModalLoop> RecordingProcess::modalLoop()
{
    return std::make_unique<Loop>(*this);
}

void RecordingProcess::runUntil(const std::function<bool()>& ended)
{
    while (!ended() && !m_posted.empty()) {
        // Taken off the queue first, since the work may post more or run a nested loop on the same
        // queue.
        std::function<void()> work = std::move(m_posted.front());
        m_posted.pop_front();
        work();
    }
}

} // namespace Vcl
