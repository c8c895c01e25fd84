#pragma once

// Waits for a message box to become the active modal window, notes what it shows and presses
// its OK button, so that a test can go through code that stops in a box's own event loop.
// Start it before the code that opens the box.

#include <QMessageBox>
#include <QObject>
#include <QTimer>

class MessageBoxProbe : public QObject
{
public:
    explicit MessageBoxProbe(QObject* parent = nullptr);

    // Looks for the box every few milliseconds until one is answered or timeoutMs pass.
    void start(int timeoutMs = 5000);

    bool seen() const { return m_seen; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QMessageBox::Icon icon() const { return m_icon; }
    bool hadOkButton() const { return m_hadOkButton; }

private:
    void poll();

    QTimer m_poll;
    int m_remainingPolls = 0;
    bool m_seen = false;
    QString m_title;
    QString m_text;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    bool m_hadOkButton = false;
};
