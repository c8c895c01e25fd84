#pragma once

// The top-level Qt widget of a form: the menu bar on top, below it the client
// area in which the controls stand, and the form's own scroll bars along the
// client area's bottom and right edges when the controls reach beyond it.

#include "FramePacer.h"

#include <QWidget>

class QMenuBar;
class QScrollBar;

namespace Vcl {

class PaintBox;
class TForm;

class FormWindow : public QWidget
{
public:
    explicit FormWindow(TForm* form);

    QMenuBar* menuBar();
    bool hasMenuBar() const { return m_menuBar != nullptr; }
    int menuBarHeight() const;

    // Lays out menu bar, scroll bars and client area for the window's size. The
    // controls reach extent (right and bottom) and everything up to reach; the
    // scroll bars appear where the client area falls short of extent. Returns
    // the client size.
    QSize arrange(QSize extent, QSize reach, bool autoScroll);

    QWidget* content() const { return m_content; }
    QScrollBar* horizontalBar() const { return m_horizontal; }
    QScrollBar* verticalBar() const { return m_vertical; }
    // Whether what changed waits for the next frame to be painted.
    bool framePending() const { return m_pacer.waiting(); }
    // When the frame of the latest paint began (see FramePacer).
    qint64 frameStartMs() const { return m_pacer.frameStartMs(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scrollContent();

    TForm* m_form;
    QMenuBar* m_menuBar = nullptr;
    PaintBox* m_viewport;
    QWidget* m_content;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    FramePacer m_pacer;
};

} // namespace Vcl
