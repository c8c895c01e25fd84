/*
 * Polls with a timer, which goes on firing inside the box's own event loop, and copies what the
 * box shows before closing it.
 */
#include "MessageBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>

namespace {
constexpr int pollMs = 10;
}

MessageBoxProbe::MessageBoxProbe(QObject* parent) : QObject(parent)
{
    m_poll.setInterval(pollMs);
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxProbe::poll);
}

void MessageBoxProbe::start(int timeoutMs)
{
    // 5000 ms gives 500 looks; the poll after the last one stops the timer with seen() still
    // false.
    m_remainingPolls = timeoutMs / pollMs;
    m_poll.start();
}

void MessageBoxProbe::poll()
{
    if (--m_remainingPolls < 0) {
        m_poll.stop();
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_poll.stop();
    m_seen = true;
    m_title = box->windowTitle();
    m_text = box->text();
    m_icon = box->icon();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    m_hadOkButton = ok != nullptr && box->buttons().size() == 1;
    if (ok)
        ok->click();
    else
        box->done(0);
}
