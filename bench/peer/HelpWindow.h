#pragma once

// The help window: one sentence in large bold italic letters on a teal ground,
// in a resizable window that scrolls when it is smaller than the text.

#include <QScrollArea>

class QEventLoop;

class HelpWindow : public QScrollArea
{
public:
    explicit HelpWindow(QWidget* parent);

    // Shows the window and returns when it has been closed.
    void showModal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QEventLoop* m_modalLoop = nullptr;
};
