#pragma once

// Fits a form's window to the frame that the window manager draws around it. A form's bounds
// are its outer rectangle, frame included, while Qt places a window by its client area: the
// frame is asked for before the first showing, the window placed (or centred) by the outer
// rectangle, and once the window manager shows the frame it really drew, the window is given
// the outer rectangle it was meant to have, once.

#include "vcl/platform/WindowPeer.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include <optional>

class QScreen;
class QWidget;

namespace Vcl {

class WindowFrame
{
public:
    explicit WindowFrame(QWidget* window);

    // Asks the window manager what frame it will draw; the native window is made for it.
    void askWindowManager();
    // The frame in device pixels that the window manager said it would draw.
    QMargins announced() const { return m_announced; }
    // The frame in device pixels: the one drawn once the window manager shows it, before
    // that the one it announced.
    QMargins extents() const;
    // The screen's device pixels per logical one.
    qreal deviceScale() const;
    // The window's client rectangle for an outer rectangle in a frame.
    QRect clientRectFor(const QRect& outer, const QMargins& frame) const;

    // The outer rectangle the form asks for, which the window's client area then follows.
    void expectOuter(const QRect& outer) { m_outerRequest = outer; }
    // The same, and the window is put there.
    void setOuter(const QRect& outer);
    // Places the window at its first showing, by the frame announced.
    void placeOnFirstShow(const WindowPlacement& placement);
    // Once the frame drawn is known, gives the window the outer rectangle meant for it; only
    // the first time after the first showing. Returns the window's new size when the frame
    // drawn differs from the one announced and the window was resized for it.
    std::optional<QSize> settleOnce(const WindowPlacement& placement);
    // A window shown again goes back where it was hidden, until the program moves it. Some
    // window managers (mutter) put a window they let go of where its frame was, and Qt takes
    // that for the window's place, sometimes only once the window is shown again: while the
    // window comes back, a move to just that spot is undone; any other move stands. A window
    // hidden maximised comes back maximised, and restored it goes back to where it was and the
    // size it had before it was maximised.
    void hiding();
    void showingAgain();
    // The window's state has changed: maximised, minimised, full-screen or none.
    void stateChanged();
    // The window is on the screen, or it has moved.
    void exposed();
    void moved();

    // The window's outer rectangle now: the one asked for while the window has the client
    // area that gives; the form's own top-left corner while it is hidden.
    QRect outerRect(const WindowPlacement& placement) const;

private:
    std::optional<QSize> settle(const WindowPlacement& placement);
    QMargins shownExtents() const;
    // The monitor the window is centred on at its first showing.
    QScreen* centringMonitor() const;
    // Where the window's outer top-left corner goes at its first showing, for an outer size
    // in device pixels.
    void returnToHiddenPlace();
    // A window shown again maximised or full-screen is seen in that state once it is on the
    // screen, or asked for it again.
    void regainState();
    // Once a window shown again maximised is restored, it gets its rectangle from before.
    void keepRestoredGeometry();
    // Whether the window stands where its frame stood when it was hidden.
    bool atHiddenFrameOrigin() const;
    // Notes the window's place and size while it is shown neither maximised, minimised nor
    // full-screen.
    void noteNormalGeometry();
    bool maximised() const;
    QPointF firstPlace(const WindowPlacement& placement, QSize deviceOuter) const;
    QSize deviceOuterSize(const WindowPlacement& placement, const QMargins& frame) const;
    // Where the client area goes for this outer rectangle.
    QRect placedClientRect(const WindowPlacement& placement, const QRectF& outer,
                           const QMargins& frame) const;

    QWidget* m_window;
    QMargins m_announced;
    QRectF m_intendedOuter;
    // The outer rectangle the window was last given, in logical pixels.
    QRect m_outerRequest;
    QPointer<QScreen> m_centringMonitor;
    bool m_settled = true;
    // Where the client area was when the window was last hidden, until the program moves it,
    // and whether it is shown again but not yet on the screen.
    std::optional<QPoint> m_hiddenAt;
    bool m_returning = false;
    // The client rectangles the window last had while shown in its normal state, the latest
    // last; and, for a window hidden maximised or full-screen, the rectangle it goes back to
    // when restored, and that state.
    QList<QRect> m_normalGeometries;
    std::optional<QRect> m_restoreTo;
    // The rectangle a window shown again maximised is to have once it is restored.
    std::optional<QRect> m_restoredGeometry;
    Qt::WindowStates m_stateWhenHidden;
    // A window shown again maximised or full-screen, until it is seen in that state: the
    // state, the rectangle to restore to, whether the window has been on the screen since,
    // and whether the state was asked for once more.
    struct Comeback
    {
        Qt::WindowStates state;
        QRect restoreTo;
        bool exposed = false;
        bool askedAgain = false;
    };
    std::optional<Comeback> m_comeback;
};

} // namespace Vcl
