#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "DescriptionReader.h"
#include "EventDispatch.h"
#include "Exceptions.h"
#include "FormWindow.h"
#include "FrameExtents.h"
#include "Menus.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaClassInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace Vcl {

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new FormWindow(this))
{
    setVisible(false);
    setTabStop(false);
}

TForm::~TForm()
{
    if (m_modalLoop)
        m_modalLoop->quit();
    // The menu is an owned component, deleted after this part of the form is gone: its
    // signals must not reach the form's handlers any more.
    if (m_menu)
        disconnect(m_menu, nullptr, this, nullptr);
}

FormWindow* TForm::window() const
{
    return static_cast<FormWindow*>(widget());
}

QWidget* TForm::clientWidget() const
{
    return window()->content();
}

void TForm::ReadDescription()
{
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfClassInfo("Description");
    if (index < 0)
        throw EReadError(QStringLiteral("%1 names no window description")
                             .arg(QString::fromLatin1(meta->className())));
    readDescription(this, QString::fromUtf8(meta->classInfo(index).value()));
}

void TForm::setCaption(const QString& caption)
{
    m_caption = caption;
    window()->setWindowTitle(caption);
}

int TForm::ClientWidth() const
{
    if (ClientSizeKnown())
        return ClientSize().width();
    return m_sizeByClient ? m_clientRequest.width() : Width();
}

int TForm::ClientHeight() const
{
    if (ClientSizeKnown())
        return ClientSize().height();
    return m_sizeByClient ? m_clientRequest.height() : Height();
}

void TForm::setClientWidth(int width)
{
    m_clientRequest = QSize(width, ClientHeight());
    m_sizeByClient = true;
    if (m_handleAllocated)
        window()->resize(width + (window()->width() - ClientSize().width()), window()->height());
}

void TForm::setClientHeight(int height)
{
    m_clientRequest = QSize(ClientWidth(), height);
    m_sizeByClient = true;
    if (m_handleAllocated)
        window()->resize(window()->width(), height + (window()->height() - ClientSize().height()));
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    m_sizeByClient = false;
    const QRect bounds(left, top, width, height);
    if (bounds == QRect(Left(), Top(), Width(), Height()))
        return;
    if (!m_handleAllocated) {
        // Kept until the screen window is made.
        TWinControl::SetBounds(left, top, width, height);
        return;
    }
    m_outerRequest = bounds;
    m_hiddenAt.reset();
    window()->setGeometry(clientRectForOuter(bounds, frameExtents(), deviceScale()));
}

void TForm::setBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    applyWindowFlags();
}

void TForm::setBorderIcons(TBorderIcons icons)
{
    m_borderIcons = icons;
    applyWindowFlags();
}

void TForm::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool systemMenu = m_borderIcons.testFlag(biSystemMenu);
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (m_borderStyle) {
    case bsNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags = (flags & ~Qt::Window) | Qt::Dialog;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = (flags & ~Qt::Window) | Qt::Tool;
        break;
    case bsSingle:
    case bsSizeable:
        if (systemMenu && m_borderIcons.testFlag(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (systemMenu && m_borderIcons.testFlag(biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    const bool shown = window()->isVisible();
    window()->setWindowFlags(flags);
    if (shown)
        window()->show();
}

bool TForm::canMinimize() const
{
    return (m_borderStyle == bsSingle || m_borderStyle == bsSizeable) &&
           m_borderIcons.testFlag(biSystemMenu) && m_borderIcons.testFlag(biMinimize);
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates state = window()->windowState();
    if (state.testFlag(Qt::WindowMinimized))
        return wsMinimized;
    if (state.testFlag(Qt::WindowMaximized))
        return wsMaximized;
    return m_handleAllocated ? wsNormal : m_windowState;
}

void TForm::setWindowState(TWindowState state)
{
    m_windowState = state;
    if (!window()->isVisible())
        return;
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                 Qt::WindowMaximized};
    window()->setWindowState(states[state]);
}

void TForm::setAutoScroll(bool autoScroll)
{
    m_autoScroll = autoScroll;
    if (m_handleAllocated)
        layoutClient();
}

void TForm::setMenu(TMainMenu* menu)
{
    if (menu == m_menu)
        return;
    if (m_menu)
        disconnect(m_menu, nullptr, this, nullptr);
    m_menu = menu;
    QMenuBar* bar = window()->menuBar();
    bar->setVisible(m_menu != nullptr);
    if (m_menu) {
        m_menu->Populate(bar);
        connect(m_menu, &TMainMenu::itemsChanged, this,
                [this] { m_menu->Populate(window()->menuBar()); });
        connect(m_menu, &QObject::destroyed, this, [this] { m_menu = nullptr; });
    } else {
        bar->clear();
    }
    if (m_handleAllocated)
        layoutClient();
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    window()->update();
}

qreal TForm::deviceScale() const
{
    return window()->devicePixelRatioF();
}

QMargins TForm::shownFrameExtents() const
{
    const QWindow* handle = window()->windowHandle();
    if (!handle || !window()->isVisible())
        return {};
    // The window manager's own figures are device pixels; where it gives none,
    // Qt's, which are logical.
    const QMargins extents = currentFrameExtents(window());
    if (!extents.isNull())
        return extents;
    return handle->frameMargins() * deviceScale();
}

QMargins TForm::frameExtents() const
{
    // Once the window manager has framed the window it says what the frame is;
    // before that, what it told us when asked.
    const QMargins known = shownFrameExtents();
    return known.isNull() ? m_frameExtents : known;
}

void TForm::HandleNeeded()
{
    if (m_handleAllocated)
        return;
    applyWindowFlags();
    const bool fixedSize =
        m_borderStyle == bsDialog || m_borderStyle == bsSingle || m_borderStyle == bsToolWindow;
    const int menuHeight = m_menu ? window()->menuBarHeight() : 0;
    const auto innerSize = [&](const QMargins& frame) {
        if (m_sizeByClient)
            return QSize(m_clientRequest.width(), m_clientRequest.height() + menuHeight);
        return clientRectForOuter(QRect(Left(), Top(), Width(), Height()), frame, deviceScale())
            .size();
    };
    // The window manager frames a window of fixed size differently (no resize
    // handles), so it must know before it is asked about the frame.
    if (fixedSize)
        window()->setFixedSize(innerSize(QMargins()));
    window()->winId();
    m_frameExtents = requestFrameExtents(window());
    m_handleAllocated = true;

    if (!m_sizeByClient)
        m_outerRequest = QRect(Left(), Top(), Width(), Height());
    if (fixedSize)
        window()->setFixedSize(innerSize(m_frameExtents));
    else
        window()->resize(innerSize(m_frameExtents));
    windowGeometryChanged();
}

namespace {

// The monitor that shows most of `frame`; null when no monitor shows any of it.
QScreen* monitorOf(const QRect& frame)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

QScreen* TForm::centringMonitor() const
{
    // The primary screen, unless the window the user is working in stands on
    // another monitor.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == window())
        return primary;
    QScreen* monitor = monitorOf(active->frameGeometry());
    return monitor ? monitor : primary;
}

QPointF TForm::firstPlace(QSize deviceOuter) const
{
    if (m_position == poDesigned || m_position == poDefault)
        return QPointF(Left(), Top());
    // Centred on its monitor; the halving is done in the screen's device
    // pixels, where the frame is measured.
    const qreal scale = deviceScale();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QScreen* screen = m_centringMonitor ? m_centringMonitor.data() : primary;
    const QPoint origin = screen->geometry().topLeft();
    const QSize device = screenDeviceSize(screen);
    // On the primary screen never above or left of it; another monitor may lie
    // left of or above it, and there the centre is kept as it is.
    const bool keepOnScreen = screen == primary;
    const auto centred = [scale, keepOnScreen](int start, int length, int outerLength) {
        const qreal place = start + ((length - outerLength) / 2) / scale;
        return keepOnScreen ? qMax(qreal(0), place) : place;
    };
    return QPointF(centred(origin.x(), device.width(), deviceOuter.width()),
                   centred(origin.y(), device.height(), deviceOuter.height()));
}

QSize TForm::deviceOuterSize(const QMargins& frame) const
{
    const qreal scale = deviceScale();
    if (!m_sizeByClient)
        return QSize(qRound(Width() * scale), qRound(Height() * scale));
    return QSize(qRound(window()->width() * scale) + frame.left() + frame.right(),
                 qRound(window()->height() * scale) + frame.top() + frame.bottom());
}

QRect TForm::clientRectFor(const QRectF& outer, const QMargins& frame) const
{
    const QRect client = clientRectForOuter(outer, frame, deviceScale());
    // A window sized by its client area keeps that size exactly.
    return m_sizeByClient ? QRect(client.topLeft(), window()->size()) : client;
}

void TForm::placeOnFirstShow()
{
    m_centringMonitor = centringMonitor();
    const QSize deviceOuter = deviceOuterSize(m_frameExtents);
    const QSizeF outer =
        m_sizeByClient ? QSizeF(deviceOuter) / deviceScale() : QSizeF(Width(), Height());
    m_intendedFrame = QRectF(firstPlace(deviceOuter), outer);
    m_outerRequest = m_intendedFrame.toRect();
    m_frameSettled = false;
    // Placed by the client area, which the window manager frames around it.
    if (m_position != poDefault)
        window()->setGeometry(clientRectFor(m_intendedFrame, m_frameExtents));
}

void TForm::setVisible(bool visible)
{
    if (!visible) {
        m_hiddenAt = window()->geometry().topLeft();
        window()->hide();
        TWinControl::setVisible(false);
        return;
    }
    HandleNeeded();
    if (!m_shownBefore) {
        placeOnFirstShow();
        m_shownBefore = true;
    } else {
        m_returning = true;
        returnToHiddenPlace();
    }
    // A window with no control that can take the focus holds it itself, so that
    // its keys reach it and no other window.
    window()->setFocusPolicy(window()->focusWidget() || hasTabStop(this) ? Qt::NoFocus
                                                                         : Qt::StrongFocus);
    TWinControl::setVisible(true);
    switch (m_windowState) {
    case wsMaximized:
        window()->showMaximized();
        break;
    case wsMinimized:
        window()->showMinimized();
        break;
    case wsNormal:
        // A window hidden while minimised comes back where the user can reach it.
        window()->setWindowState(window()->windowState() & ~Qt::WindowMinimized);
        window()->show();
        break;
    }
    m_windowState = wsNormal;
    // Moves made while the window was still hidden count from now on.
    windowGeometryChanged();
    if (!window()->isMinimized()) {
        window()->raise();
        window()->activateWindow();
    }
}

bool TForm::hasTabStop(const TWinControl* control)
{
    for (const TControl* child : control->Controls()) {
        const auto* windowed = qobject_cast<const TWinControl*>(child);
        if (windowed && ((windowed->TabStop() && windowed->CanFocus()) || hasTabStop(windowed)))
            return true;
    }
    return false;
}

void TForm::settleFrame()
{
    // A window manager that did not say what frame it would draw shows it now:
    // give the window the outer rectangle it was meant to have, once.
    const QMargins actual = shownFrameExtents();
    if (actual.isNull())
        return;
    m_frameSettled = true;
    if (actual == m_frameExtents)
        return;
    m_frameExtents = actual;
    QRectF outer = m_intendedFrame;
    if (m_sizeByClient) {
        const QSize deviceOuter = deviceOuterSize(actual);
        outer = QRectF(firstPlace(deviceOuter), QSizeF(deviceOuter) / deviceScale());
    }
    const QRect inner = clientRectFor(outer, actual);
    m_outerRequest = outer.toRect();
    if (window()->minimumSize() == window()->maximumSize())
        window()->setFixedSize(inner.size());
    if (m_position == poDefault)
        window()->resize(inner.size());
    else
        window()->setGeometry(inner);
}

void TForm::settleFrameOnce()
{
    if (m_frameSettled || !window()->isVisible() || !window()->windowHandle())
        return;
    // A maximised, minimised or full-screen window has the place the window
    // manager gave it: correcting it would take it out of that state.
    if (window()->windowState() &
        (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        m_frameSettled = true;
        return;
    }
    settleFrame();
}

void TForm::returnToHiddenPlace()
{
    if (m_hiddenAt && window()->geometry().topLeft() != *m_hiddenAt)
        window()->setGeometry(QRect(*m_hiddenAt, window()->size()));
}

bool TForm::atHiddenFrameOrigin() const
{
    // Some window managers (mutter) put a window they let go of where its frame was, and Qt
    // takes that for the window's place, sometimes only once the window is shown again.
    if (!m_hiddenAt)
        return false;
    const QMargins frame = frameExtents();
    const QPointF frameShift = QPointF(frame.left(), frame.top()) / deviceScale();
    const QPoint frameOrigin = *m_hiddenAt - frameShift.toPoint();
    return (window()->geometry().topLeft() - frameOrigin).manhattanLength() <= 1;
}

void TForm::windowExposed()
{
    if (m_returning && atHiddenFrameOrigin())
        returnToHiddenPlace();
    m_returning = false;
    settleFrameOnce();
}

void TForm::windowGeometryChanged()
{
    if (!m_handleAllocated)
        return;
    // Shown again and not yet on the screen, the window goes back where the user left it from
    // where such a window manager puts it; any other move stands.
    if (m_returning && window()->isVisible() && atHiddenFrameOrigin())
        returnToHiddenPlace();
    settleFrameOnce();
    // Where a frame of device pixels makes the logical outer rectangle a matter of
    // rounding, the one asked for stands as long as the window has the client
    // area that it gives.
    const QRect client = window()->geometry();
    const QMargins frame = frameExtents();
    const QRect requested = clientRectForOuter(m_outerRequest, frame, deviceScale());
    const bool visible = window()->isVisible();
    const QRect outer = (visible ? requested == client : requested.size() == client.size())
                            ? m_outerRequest
                            : outerRectForClient(client, frame, deviceScale());
    const QPoint topLeft = visible ? outer.topLeft() : QPoint(Left(), Top());
    TWinControl::SetBounds(topLeft.x(), topLeft.y(), outer.width(), outer.height());
    layoutClient();
}

void TForm::windowStateChanged()
{
    // A window whose frame offers no minimise has no way back for the user once a
    // window manager minimises it anyway (some offer it on every window); a modal one
    // would leave the whole program out of reach. It comes back at once.
    if (!window()->isMinimized() || canMinimize())
        return;
    QTimer::singleShot(0, window(), [form = window()] {
        if (!form->isMinimized() || !form->isVisible())
            return;
        form->showNormal();
        form->raise();
        form->activateWindow();
    });
}

QSize TForm::ScrollExtent() const
{
    // Only controls that keep their distance to the left (top) edge and not to
    // the right (bottom) one can be out of reach after a shrink.
    QSize extent(0, 0);
    for (const TControl* control : Controls()) {
        if (!control->Visible())
            continue;
        const TAnchors anchors = control->Anchors();
        if (anchors.testFlag(akLeft) && !anchors.testFlag(akRight))
            extent.setWidth(qMax(extent.width(), control->BoundsRight()));
        if (anchors.testFlag(akTop) && !anchors.testFlag(akBottom))
            extent.setHeight(qMax(extent.height(), control->BoundsBottom()));
    }
    return extent;
}

bool TForm::HorzScrollBarVisible() const
{
    return !window()->horizontalBar()->isHidden();
}

bool TForm::VertScrollBarVisible() const
{
    return !window()->verticalBar()->isHidden();
}

void TForm::layoutClient()
{
    QSize reach(0, 0);
    for (const TControl* control : Controls())
        reach = reach.expandedTo(QSize(control->BoundsRight(), control->BoundsBottom()));
    const QSize client = window()->arrange(ScrollExtent(), reach, m_autoScroll);
    if (setClientSize(client) && !Loading())
        dispatchEvent(m_onResize, this);
}

void TForm::setModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        m_modalLoop->quit();
}

int TForm::ShowModal()
{
    if (Visible() || m_modalLoop)
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    QWidget* previouslyActive = QApplication::activeWindow();
    m_modalResult = 0;
    window()->setWindowModality(Qt::ApplicationModal);
    Show();

    QEventLoop loop;
    m_modalLoop = &loop;
    const bool terminated = Application && Application->Terminated();
    if (!terminated) {
        const auto quitOnTerminate =
            connect(Application, &TApplication::terminating, &loop, &QEventLoop::quit);
        if (m_modalResult == 0)
            loop.exec(QEventLoop::DialogExec);
        disconnect(quitOnTerminate);
    }
    m_modalLoop = nullptr;
    if (m_modalResult == 0)
        m_modalResult = mrCancel;

    Hide();
    window()->setWindowModality(Qt::NonModal);
    if (previouslyActive) {
        previouslyActive->raise();
        previouslyActive->activateWindow();
    }
    return m_modalResult;
}

void TForm::Close()
{
    if (m_modalLoop) {
        setModalResult(mrCancel);
        return;
    }
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::windowCloseRequested()
{
    Close();
}

TButton* TForm::findButton(bool (TButton::*role)() const) const
{
    for (TComponent* component : Components())
        if (auto* button = qobject_cast<TButton*>(component))
            if ((button->*role)() && button->Visible() && button->Enabled())
                return button;
    return nullptr;
}

bool TForm::dialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    const auto held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Alt+F4 belongs to the window manager, which closes the active window with it. Should the
    // key reach the window after all (a manager without it, or mutter before it has taken the
    // key for a window just focused), it is the same close request.
    if (key == Qt::Key_F4 && held == Qt::AltModifier) {
        windowCloseRequested();
        return true;
    }
    TButton* button = nullptr;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && held == Qt::NoModifier)
        button = findButton(&TButton::Default);
    else if (key == Qt::Key_Escape && held == Qt::NoModifier)
        button = findButton(&TButton::Cancel);
    if (!button)
        return false;
    button->Click();
    return true;
}

TForm* GetParentForm(TControl* control)
{
    while (control && !qobject_cast<TForm*>(control))
        control = control->Parent();
    return qobject_cast<TForm*>(control);
}

} // namespace Vcl
