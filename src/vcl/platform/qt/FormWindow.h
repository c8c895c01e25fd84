#pragma once

// The top-level Qt widget of a form: the menu bar on top, below it the client
// area in which the controls stand, and the form's own scroll bars along the
// client area's bottom and right edges when the controls reach beyond it.

#include "FormPresentation.h"
#include "vcl/platform/WindowPeer.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QScrollBar;

namespace Vcl {

class Canvas;
class ControlWidget;
class MenuBar;

class FormWindow : public QWidget
{
public:
    explicit FormWindow(std::unique_ptr<FormWindowHost> host);
    ~FormWindow() override;

    MenuBar* menuBar();
    bool hasMenuBar() const { return m_menuBar != nullptr; }
    int menuBarHeight() const;

    // Lays out menu bar, scroll bars and client area for the window's size. The
    // controls reach extent (right and bottom) and everything up to reach; the
    // scroll bars appear where the client area falls short of extent. Returns
    // the client size.
    QSize arrange(QSize extent, QSize reach, bool autoScroll);
    // Enters the menu bar's keyboard navigation, or leaves it, as Alt pressed and let go alone
    // does; false when the window shows no menu bar with an item to choose.
    bool toggleMenuBarNavigation();

    QWidget* content() const { return m_content; }
    QWidget* viewport() const;
    QScrollBar* horizontalBar() const { return m_horizontal; }
    QScrollBar* verticalBar() const { return m_vertical; }
    bool horizontalBarShown() const;
    bool verticalBarShown() const;
    // The window was asked to close: its host decides whether and how it goes.
    void requestClose();
    // A window minimised although its frame offers no way back comes back from the event loop,
    // shown normal and active, if it is still minimised and shown then.
    void comeBackFromMinimised();
    // How what the form's handlers change reaches the screen.
    FormPresentation& presentation() { return m_presentation; }
    // Whether what changed waits for the next refresh of the screen to be painted.
    bool refreshPending() const { return m_presentation.refreshPending(); }
    // When the refresh of the latest paint began (see FormPresentation).
    std::int64_t refreshStartMs() const { return m_presentation.refreshStartMs(); }

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scrollContent();

    std::unique_ptr<FormWindowHost> m_host;
    MenuBar* m_menuBar = nullptr;
    // The client area's visible part, painted by the form.
    ControlWidget* m_viewport;
    QWidget* m_content;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    FormPresentation m_presentation;
};

} // namespace Vcl
