#pragma once

// The main window: the field on the left, three labelled scroll bars for the two
// steps and the timer's period on the right, start and stop below the field, and
// a menu bar with Exit, About and Rules.

#include <QMainWindow>
#include <QTimer>

class AboutBox;
class Field;
class HelpWindow;
class QPushButton;
class QScrollBar;

class MainWindow : public QMainWindow
{
public:
    MainWindow(AboutBox* about, HelpWindow* help);

private:
    class Content;

    Field* m_field = nullptr;
    QScrollBar* m_stepX = nullptr;
    QScrollBar* m_stepY = nullptr;
    QScrollBar* m_period = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QTimer m_timer;
};
