#pragma once

// The signals by which a desktop session or a terminal ends a program (SIGTERM at
// logout or from a task manager, SIGHUP when the terminal goes, SIGINT for Ctrl+C)
// turned into an ordinary event of the event loop. The handler only writes the
// signal's number into a pipe; the loop reads it and says quitRequested, so the
// program ends the way it ends when its main window is closed.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace Vcl {

class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // One watcher at a time: the handlers share one pipe.
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~QuitSignals() override;

    static constexpr int watched[] = {SIGTERM, SIGHUP, SIGINT};

signals:
    void quitRequested(int signalNumber);

private:
    void readPending();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[std::size(watched)] = {};
};

} // namespace Vcl
