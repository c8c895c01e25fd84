// Index of this file:
//   [SECTION] Creation and the window description
//   [SECTION] Caption, sizes, border and state
//   [SECTION] The screen window: made, shown, fitted to the window manager's frame
//   [SECTION] Client area and the form's scroll bars
//   [SECTION] Modal showing and closing
//   [SECTION] Enter and Escape

#include "Form.h"

#include "ClassInfo.h"

#include "Application.h"
#include "Button.h"
#include "Exceptions.h"
#include "Menus.h"
#include "description/DescriptionLoader.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/EventDispatch.h"
#include "platform/FormWindow.h"
#include "platform/FrameFunctions.h"
#include "platform/MenuBar.h"
#include "platform/Platform.h"
#include "platform/Process.h"
#include "platform/QtControl.h"
#include "platform/QtGeometry.h"
#include "platform/QtString.h"
#include "platform/WindowFrame.h"

#include <algorithm>

namespace Vcl {

// PixelsPerInch and TextHeight are stored for the design; the program does not use them.
VCL_CLASS_INFO(TForm, TWinControl, ignoredSetting("PixelsPerInch"), ignoredSetting("TextHeight"),
               property("Caption", &TForm::Caption, &TForm::setCaption),
               property("ClientWidth", &TForm::ClientWidth, &TForm::setClientWidth),
               property("ClientHeight", &TForm::ClientHeight, &TForm::setClientHeight),
               property("BorderStyle", &TForm::BorderStyle, &TForm::setBorderStyle),
               property("BorderIcons", &TForm::BorderIcons, &TForm::setBorderIcons),
               property("Position", &TForm::Position, &TForm::setPosition),
               property("WindowState", &TForm::WindowState, &TForm::setWindowState),
               property("AutoScroll", &TForm::AutoScroll, &TForm::setAutoScroll),
               property("Menu", &TForm::Menu, &TForm::setMenu),
               property("ModalResult", &TForm::ModalResult, &TForm::setModalResult),
               property("OnResize", &TForm::OnResize, &TForm::setOnResize))

namespace {
// To a screen reader a form's window is a frame, or a dialog when the form has a dialog's
// border, named by its title.
const AccessibleClass accessibleForm(
    TForm::StaticClass(),
    [](const TObject& form) {
        return static_cast<const TForm&>(form).BorderStyle() == bsDialog ? AccessibleRole::Dialog
                                                                         : AccessibleRole::Window;
    },
    AccessibleClass::widgetName);
} // namespace

// [SECTION] Creation and the window description
class TForm::WindowHost final : public FormWindowHost
{
public:
    explicit WindowHost(TForm* form) : m_form(form) {}

    void paintClient(Canvas& canvas) override { m_form->paint(canvas); }
    void windowExposed() override { m_form->windowExposed(); }
    void windowGeometryChanged() override { m_form->windowGeometryChanged(); }
    void windowFrameChanged() override { m_form->windowFrameChanged(); }
    void windowStateChanged() override { m_form->windowStateChanged(); }
    void windowCloseRequested() override { m_form->windowCloseRequested(); }
    void windowBlocked(bool blocked) override { m_form->windowBlocked(blocked); }
    bool dialogKey(int key, TShiftState shift) override { return m_form->dialogKey(key, shift); }

private:
    TForm* m_form;
};

namespace {
std::unique_ptr<ControlPeer> windowPeer(FormWindow* window)
{
    return std::make_unique<QtWidgetPeer>(window, window->content());
}
} // namespace

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, windowPeer(new FormWindow(std::make_unique<WindowHost>(this)))),
      m_frame(std::make_unique<WindowFrame>(formWindow())),
      m_frameFunctions(std::make_unique<FrameFunctions>(formWindow()))
{
    setVisible(false);
    setTabStop(false);
}

TForm::~TForm()
{
    if (Application)
        Application->formDestroyed(this);
    if (m_modalLoop)
        m_modalLoop->end();
    // The menu is an owned component, deleted after this part of the form is gone: its
    // changes must not reach the form any more.
    listenToMenu(nullptr);
}

QWidget* TForm::window() const
{
    return qtWidget(peer());
}

FormWindow* TForm::formWindow() const
{
    return static_cast<FormWindow*>(window());
}

QWidget* TForm::clientWidget() const
{
    return formWindow()->content();
}

Placements* TForm::placements() const
{
    return &formWindow()->presentation().placements();
}

void TForm::ReadDescription()
{
    const std::string_view description = ClassType().description();
    if (description.empty())
        throw EReadError(ClassName() + u" names no window description");
    readDescription(this, std::string(description));
}

// [SECTION] Caption, sizes, border and state
void TForm::setCaption(const String& caption)
{
    m_caption = caption;
    formWindow()->setWindowTitle(toQt(caption));
}

int TForm::ClientWidth() const
{
    if (ClientSizeKnown())
        return ClientSize().width;
    return m_sizeByClient ? m_clientRequest.width : Width();
}

int TForm::ClientHeight() const
{
    if (ClientSizeKnown())
        return ClientSize().height;
    return m_sizeByClient ? m_clientRequest.height : Height();
}

void TForm::setClientWidth(int width)
{
    m_clientRequest = {width, ClientHeight()};
    m_sizeByClient = true;
    if (m_handleAllocated)
        formWindow()->resize(width + (formWindow()->width() - ClientSize().width),
                             formWindow()->height());
}

void TForm::setClientHeight(int height)
{
    m_clientRequest = {ClientWidth(), height};
    m_sizeByClient = true;
    if (m_handleAllocated)
        formWindow()->resize(formWindow()->width(),
                             height + (formWindow()->height() - ClientSize().height));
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
    m_frame->setOuter(bounds);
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
    const bool shown = formWindow()->isVisible();
    formWindow()->setWindowFlags(flags);
    if (shown)
        formWindow()->show();
}

bool TForm::canMinimize() const
{
    return (m_borderStyle == bsSingle || m_borderStyle == bsSizeable) &&
           m_borderIcons.testFlag(biSystemMenu) && m_borderIcons.testFlag(biMinimize);
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates state = formWindow()->windowState();
    if (state.testFlag(Qt::WindowMinimized))
        return wsMinimized;
    if (state.testFlag(Qt::WindowMaximized))
        return wsMaximized;
    return m_handleAllocated ? wsNormal : m_windowState;
}

void TForm::setWindowState(TWindowState state)
{
    m_windowState = state;
    if (!formWindow()->isVisible())
        return;
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                 Qt::WindowMaximized};
    formWindow()->setWindowState(states[state]);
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
    listenToMenu(menu);
    m_menu = menu;
    MenuBar* bar = formWindow()->menuBar();
    bar->setVisible(m_menu != nullptr);
    if (m_menu)
        m_menu->Populate(*bar);
    else
        bar->clear();
    if (m_handleAllocated)
        layoutClient();
}

void TForm::listenToMenu(TMainMenu* menu)
{
    if (m_menu && m_menuListener)
        m_menu->itemsChanged.disconnect(*m_menuListener);
    m_menuListener.reset();
    if (menu)
        m_menuListener =
            menu->itemsChanged.connect([this] { m_menu->Populate(*formWindow()->menuBar()); });
}

void TForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // The menu's own parts are gone by now: nothing of it is to be told.
    if (operation == opRemove && component == m_menu) {
        m_menuListener.reset();
        m_menu = nullptr;
    }
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    formWindow()->update();
}

void TForm::paint(Canvas& canvas)
{
    canvas.fillRect(fromQt(formWindow()->viewport()->rect()), resolveColor(Color()));
}

// [SECTION] The screen window: made, shown, fitted to the window manager's frame
void TForm::HandleNeeded()
{
    if (m_handleAllocated)
        return;
    applyWindowFlags();
    const bool fixedSize =
        m_borderStyle == bsDialog || m_borderStyle == bsSingle || m_borderStyle == bsToolWindow;
    const int menuHeight = m_menu ? formWindow()->menuBarHeight() : 0;
    const auto innerSize = [&](const QMargins& frame) {
        if (m_sizeByClient)
            return QSize(m_clientRequest.width, m_clientRequest.height + menuHeight);
        return m_frame->clientRectFor(QRect(Left(), Top(), Width(), Height()), frame).size();
    };
    // The window manager frames a window of fixed size differently (no resize
    // handles), so it must know before it is asked about the frame. Any window is
    // made with its size: mutter 48 may lose a size asked for before it manages
    // the window, and keep the one it was made with.
    if (fixedSize)
        formWindow()->setFixedSize(innerSize(QMargins()));
    else
        formWindow()->resize(innerSize(QMargins()));
    m_frame->askWindowManager();
    m_handleAllocated = true;

    if (!m_sizeByClient)
        m_frame->expectOuter(QRect(Left(), Top(), Width(), Height()));
    if (fixedSize)
        formWindow()->setFixedSize(innerSize(m_frame->announced()));
    else
        formWindow()->resize(innerSize(m_frame->announced()));
    windowGeometryChanged();
    m_firstClientSize = ClientSize();
}

void TForm::setVisible(bool visible)
{
    if (!visible) {
        m_frame->hiding();
        formWindow()->hide();
        TWinControl::setVisible(false);
        return;
    }
    HandleNeeded();
    if (!m_shownBefore) {
        m_frame->placeOnFirstShow(placement());
        m_shownBefore = true;
    } else {
        m_frame->showingAgain();
    }
    // A window with no control that can take the focus holds it itself, so that
    // its keys reach it and no other window.
    formWindow()->setFocusPolicy(formWindow()->focusWidget() || hasTabStop(this) ? Qt::NoFocus
                                                                                 : Qt::StrongFocus);
    TWinControl::setVisible(true);
    switch (m_windowState) {
    case wsMaximized:
        formWindow()->showMaximized();
        break;
    case wsMinimized:
        formWindow()->showMinimized();
        break;
    case wsNormal:
        // A window hidden while minimised comes back where the user can reach it.
        formWindow()->setWindowState(formWindow()->windowState() & ~Qt::WindowMinimized);
        formWindow()->show();
        break;
    }
    m_windowState = wsNormal;
    // Moves made while the window was still hidden count from now on.
    windowGeometryChanged();
    if (!formWindow()->isMinimized()) {
        formWindow()->raise();
        formWindow()->activateWindow();
    }
}

bool TForm::hasTabStop(const TWinControl* control)
{
    for (const TControl* child : control->Controls()) {
        const auto* windowed = dynamic_cast<const TWinControl*>(child);
        if (windowed && ((windowed->TabStop() && windowed->CanFocus()) || hasTabStop(windowed)))
            return true;
    }
    return false;
}

WindowPlacement TForm::placement() const
{
    using Placing = WindowPlacement::Placing;
    const Placing placing = m_position == poDesigned  ? Placing::AsDesigned
                            : m_position == poDefault ? Placing::ByWindowManager
                                                      : Placing::Centred;
    return {QRect(Left(), Top(), Width(), Height()), m_sizeByClient, placing};
}

void TForm::settleFrame()
{
    // While the controls still stand as first laid out, the size a late frame gives the
    // window is the room they were meant for, as with the frame known from the start. The
    // window may take that size at once, while it is asked for, or later.
    const TSize before = fromQt(formWindow()->size());
    const bool awaited = m_lateFrameResize.has_value();
    if (!awaited && ClientSize() == m_firstClientSize)
        m_lateFrameResize = LateFrameResize{before, std::nullopt};
    const std::optional<QSize> settled = m_frame->settleOnce(placement());
    if (awaited || !m_lateFrameResize)
        return;
    if (settled && fromQt(formWindow()->size()) == before)
        m_lateFrameResize->to = fromQt(*settled);
    else
        m_lateFrameResize.reset();
}

void TForm::windowExposed()
{
    m_frame->exposed();
    settleFrame();
}

void TForm::windowFrameChanged()
{
    // A new frame moves the window's outer edges, and may be the first one known.
    windowGeometryChanged();
}

void TForm::windowGeometryChanged()
{
    if (!m_handleAllocated)
        return;
    m_frame->moved();
    settleFrame();
    const QRect outer = m_frame->outerRect(placement());
    TWinControl::SetBounds(outer.x(), outer.y(), outer.width(), outer.height());
    layoutClient();
}

void TForm::windowBlocked(bool blocked)
{
    // A window that a modal one blocks takes no input, its frame included: its frame offers no
    // move, resize or close, and one that may be resized holds its size, which the window
    // manager is told through its size limits, until the modal window goes and its own limits
    // come back.
    if (!blocked) {
        m_frameFunctions->restore();
        if (!m_limitsWhileBlocked)
            return;
        const auto [minimum, maximum] = *m_limitsWhileBlocked;
        m_limitsWhileBlocked.reset();
        formWindow()->setMinimumSize(toQt(minimum));
        formWindow()->setMaximumSize(toQt(maximum));
        return;
    }
    if (!formWindow()->isVisible())
        return;
    m_frameFunctions->withholdForBlocked();
    if (m_limitsWhileBlocked || formWindow()->minimumSize() == formWindow()->maximumSize())
        return;
    m_limitsWhileBlocked.emplace(fromQt(formWindow()->minimumSize()),
                                 fromQt(formWindow()->maximumSize()));
    formWindow()->setFixedSize(formWindow()->size());
}

void TForm::windowStateChanged()
{
    m_frame->stateChanged();
    settleFrame();
    // A window whose frame offers no minimise has no way back for the user once a
    // window manager minimises it anyway (some offer it on every window); a modal one
    // would leave the whole program out of reach. It comes back at once.
    if (!formWindow()->isMinimized() || canMinimize())
        return;
    formWindow()->comeBackFromMinimised();
}

// [SECTION] Client area and the form's scroll bars
TSize TForm::ScrollExtent() const
{
    // Only controls that keep their distance to the left (top) edge and not to
    // the right (bottom) one can be out of reach after a shrink.
    TSize extent;
    for (const TControl* control : Controls()) {
        if (!control->Visible())
            continue;
        const TAnchors anchors = control->Anchors();
        if (anchors.testFlag(akLeft) && !anchors.testFlag(akRight))
            extent.width = std::max(extent.width, control->BoundsRight());
        if (anchors.testFlag(akTop) && !anchors.testFlag(akBottom))
            extent.height = std::max(extent.height, control->BoundsBottom());
    }
    return extent;
}

bool TForm::HorzScrollBarVisible() const
{
    return formWindow()->horizontalBarShown();
}

bool TForm::VertScrollBarVisible() const
{
    return formWindow()->verticalBarShown();
}

void TForm::layoutClient()
{
    TSize reach;
    for (const TControl* control : Controls())
        reach = reach.expandedTo({control->BoundsRight(), control->BoundsBottom()});
    const TSize client =
        fromQt(formWindow()->arrange(toQt(ScrollExtent()), toQt(reach), m_autoScroll));
    const TSize windowSize = fromQt(formWindow()->size());
    if (m_lateFrameResize && windowSize != m_lateFrameResize->from) {
        // The size a late frame gave is the room the controls were laid out for: they
        // keep their places, and it is no resize.
        const bool lateFrame = !m_lateFrameResize->to || windowSize == *m_lateFrameResize->to;
        m_lateFrameResize.reset();
        if (lateFrame) {
            rebaseClientSize(client);
            return;
        }
    }
    if (setClientSize(client) && !Loading())
        dispatchEvent(m_onResize, this);
}

// [SECTION] Modal showing and closing
void TForm::setModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        m_modalLoop->end();
}

int TForm::ShowModal()
{
    if (Visible() || m_modalLoop)
        throw EInvalidOperation("Cannot make a visible window modal");
    Process& process = Platform::current().process();
    const std::unique_ptr<ActiveWindow> previouslyActive = process.activeWindow();
    m_modalResult = 0;
    formWindow()->setWindowModality(Qt::ApplicationModal);
    Show();

    const std::unique_ptr<ModalLoop> loop = process.modalLoop();
    m_modalLoop = loop.get();
    const bool terminated = Application && Application->Terminated();
    if (!terminated) {
        const auto endOnTerminate = Application->terminating.connect([&loop] { loop->end(); });
        if (m_modalResult == 0) {
            const Placements::NestedLoop modal;
            loop->run();
        }
        Application->terminating.disconnect(endOnTerminate);
    }
    m_modalLoop = nullptr;
    if (m_modalResult == 0)
        m_modalResult = mrCancel;

    Hide();
    formWindow()->setWindowModality(Qt::NonModal);
    if (previouslyActive)
        previouslyActive->reactivate();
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

// [SECTION] Enter and Escape
TButton* TForm::findButton(bool (TButton::*role)() const) const
{
    for (TComponent* component : Components())
        if (auto* button = dynamic_cast<TButton*>(component))
            if ((button->*role)() && button->Visible() && button->Enabled())
                return button;
    return nullptr;
}

bool TForm::dialogKey(int key, TShiftState shift)
{
    // Alt+F4 belongs to the window manager, which closes the active window with it. Should the
    // key reach the window after all (a manager without it, or mutter before it has taken the
    // key for a window just focused), it is the same close request.
    if (key == VK_F4 && shift == ssAlt) {
        windowCloseRequested();
        return true;
    }
    TButton* button = nullptr;
    if (key == VK_RETURN && shift.empty())
        button = findButton(&TButton::Default);
    else if (key == VK_ESCAPE && shift.empty())
        button = findButton(&TButton::Cancel);
    if (!button)
        return false;
    button->Click();
    return true;
}

TForm* GetParentForm(TControl* control)
{
    while (control && !dynamic_cast<TForm*>(control))
        control = control->Parent();
    return dynamic_cast<TForm*>(control);
}

} // namespace Vcl
