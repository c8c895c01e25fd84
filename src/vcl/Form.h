#pragma once

// A top-level window built from its window description.
//
// Left, Top, Width and Height are the window's outer rectangle on the screen,
// the window manager's frame included; ClientWidth and ClientHeight are the
// area below the menu bar in which the controls stand. OnResize fires after
// every change of that client size once the description has been read (the
// controls already laid out anew), never for a pure move.

#include "NotifyEvent.h"
#include "Published.h"
#include "Signal.h"
#include "WinControl.h"

#include <memory>
#include <optional>
#include <utility>

namespace Vcl {

class ModalLoop;
class TButton;
class TMainMenu;
class WindowPeer;
struct WindowPlacement;

class TForm : public TWinControl
{
    VCL_CLASS(TForm);

public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Reads this form's window description, named by its class's "Description"
    // class info, and applies it.
    void ReadDescription();

    String Caption() const { return m_caption; }
    void setCaption(const String& caption);
    int ClientWidth() const;
    void setClientWidth(int width);
    int ClientHeight() const;
    void setClientHeight(int height);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void setBorderIcons(TBorderIcons icons);
    TPosition Position() const { return m_position; }
    void setPosition(TPosition position) { m_position = position; }
    TWindowState WindowState() const;
    void setWindowState(TWindowState state);
    bool AutoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool autoScroll);
    TMainMenu* Menu() const { return m_menu; }
    void setMenu(TMainMenu* menu);
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int result);
    TNotifyEvent OnResize() const { return m_onResize; }
    void setOnResize(const TNotifyEvent& event) { m_onResize = event; }

    void SetBounds(int left, int top, int width, int height) override;
    void setVisible(bool visible) override;
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Closes the window: ends a modal showing with mrCancel, ends the program for
    // the main window, hides any other.
    void Close();
    // Shows the window while every other window of the program takes no input,
    // runs the event loop until ModalResult is set, hides the window and returns
    // the result. A quit request ends it with mrCancel.
    int ShowModal();
    bool Modal() const { return m_modalLoop != nullptr; }

    // Makes the screen window and gives it its outer size, laying the controls out
    // for the first time. Done at once for the main window, otherwise when first
    // shown.
    void HandleNeeded();
    bool HandleAllocated() const { return m_handleAllocated; }

    // The window's own scroll bars, shown while the controls reach beyond the
    // client area; and the extents they are measured against.
    bool HorzScrollBarVisible() const;
    bool VertScrollBarVisible() const;
    TSize ScrollExtent() const;

    // The top-level window on the screen, in whose client area the controls stand.
    WindowPeer& window() const;
    bool CanFocus() const override { return true; }

private:
    // What the window reports, handed on to the form.
    class WindowHost;

    Placements* placements() const override;

    // From the window: it is on the screen, its size or place has changed, the
    // window manager has told its frame, or it was asked to close.
    void windowExposed();
    void windowGeometryChanged();
    void windowFrameChanged();
    void windowStateChanged();
    void windowCloseRequested();
    // A modal window has come to block this one, or has gone.
    void windowBlocked(bool blocked);
    // Enter and Escape that no control took.
    bool dialogKey(int key, TShiftState shift);

    void Resized() override {}
    // The window places and shows itself.
    void placePeer() override {}
    void showPeer() override {}
    void ColorChanged() override;
    // The client area's background in the form's colour.
    void paint(Canvas& canvas) override;
    void applyWindowFlags();
    // Listens to the items of `menu` in place of those of the menu so far.
    void listenToMenu(TMainMenu* menu);
    void Notification(TComponent* component, TOperation operation) override;
    // Fits the window to the frame drawn, once it is known.
    void settleFrame();
    // Whether the frame offers to minimise the window.
    bool canMinimize() const;
    // What the window is to fit to the window manager's frame, as the form stands now.
    WindowPlacement placement() const;
    void layoutClient();
    TButton* findButton(bool (TButton::*role)() const) const;
    static bool hasTabStop(const TWinControl* control);

    String m_caption;
    TSize m_clientRequest;
    bool m_sizeByClient = false;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu) | biMinimize | biMaximize;
    TPosition m_position = poDesigned;
    TWindowState m_windowState = wsNormal;
    bool m_autoScroll = true;
    TMainMenu* m_menu = nullptr;
    std::optional<Signal<>::Connection> m_menuListener;
    int m_modalResult = 0;
    TNotifyEvent m_onResize;

    bool m_handleAllocated = false;
    bool m_shownBefore = false;
    // The client size the controls were first laid out in; and, while a frame learnt late
    // changes the window's size with the controls still standing as first laid out, the
    // window's size before and, once asked for, after: the new size is the room they were
    // meant for, not a resize.
    TSize m_firstClientSize;
    struct LateFrameResize
    {
        TSize from;
        std::optional<TSize> to;
    };
    std::optional<LateFrameResize> m_lateFrameResize;
    ModalLoop* m_modalLoop = nullptr;
};

// The form that a control stands on, or nullptr.
TForm* GetParentForm(TControl* control);

} // namespace Vcl
