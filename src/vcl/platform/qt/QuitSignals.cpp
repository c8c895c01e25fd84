/*
 * Carries a signal from its handler to the event loop: onSignal() writes one byte into a pipe, and
 * the notifier wakes readPending() to emit it.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Vcl {

namespace {

int writeEnd = -1;

void onSignal(int signalNumber)
{
    // Only what is safe in a signal handler: one write, errno kept.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    // Either failure leaves m_pipe at -1, by which the destructor knows there is nothing to undo.
    if (writeEnd >= 0 || ::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("QuitSignals: cannot watch the quit signals");
        return;
    }
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // A system call that the signal interrupts goes on, in whatever thread it was.
    action.sa_flags = SA_RESTART;
    // Installed last, when the pipe is ready for the first signal.
    for (std::size_t i = 0; i < std::size(watched); ++i)
        sigaction(watched[i], &action, &m_previous[i]);
}

QuitSignals::~QuitSignals()
{
    if (m_pipe[1] < 0)
        return;
    // The old handlers return before the pipe closes, so onSignal() cannot write to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(watched); ++i)
        sigaction(watched[i], &m_previous[i], nullptr);
    writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void QuitSignals::readPending()
{
    unsigned char byte = 0;
    // The pipe does not block, so read() returns -1 once it is empty and ends the loop.
    while (::read(m_pipe[0], &byte, 1) == 1)
        emit quitRequested(byte);
}

} // namespace Vcl
