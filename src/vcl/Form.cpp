// Index of this file:
//   [SECTION] Creation and the window description
//   [SECTION] Caption, sizes, border and state
//   [SECTION] The screen window: made, shown, fitted to the window manager's frame
//   [SECTION] Client area and the form's scroll bars
//   [SECTION] Modal showing and closing
//   [SECTION] Enter and Escape

#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "ClassInfo.h"
#include "Exceptions.h"
#include "Menus.h"
#include "description/DescriptionLoader.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/EventDispatch.h"
#include "platform/MenuPeers.h"
#include "platform/Placements.h"
#include "platform/Platform.h"
#include "platform/Process.h"
#include "platform/WindowPeer.h"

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
    AccessibleClass::platformName);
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

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, Platform::current().createWindow(std::make_unique<WindowHost>(this)))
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

WindowPeer& TForm::window() const
{
    return static_cast<WindowPeer&>(peer());
}

Placements* TForm::placements() const
{
    return &window().placements();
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
    window().setCaption(caption);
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
    if (m_handleAllocated) {
        const TSize size = window().size();
        window().resize({width + (size.width - ClientSize().width), size.height});
    }
}

void TForm::setClientHeight(int height)
{
    m_clientRequest = {ClientWidth(), height};
    m_sizeByClient = true;
    if (m_handleAllocated) {
        const TSize size = window().size();
        window().resize({size.width, height + (size.height - ClientSize().height)});
    }
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    m_sizeByClient = false;
    const TRect bounds{left, top, width, height};
    if (bounds == TRect{Left(), Top(), Width(), Height()})
        return;
    if (!m_handleAllocated) {
        // Kept until the screen window is made.
        TWinControl::SetBounds(left, top, width, height);
        return;
    }
    window().setOuter(bounds);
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
    window().setFrameStyle(m_borderStyle, m_borderIcons);
}

bool TForm::canMinimize() const
{
    return (m_borderStyle == bsSingle || m_borderStyle == bsSizeable) &&
           m_borderIcons.testFlag(biSystemMenu) && m_borderIcons.testFlag(biMinimize);
}

TWindowState TForm::WindowState() const
{
    const TWindowState state = window().state();
    if (state != wsNormal)
        return state;
    return m_handleAllocated ? wsNormal : m_windowState;
}

void TForm::setWindowState(TWindowState state)
{
    m_windowState = state;
    if (!window().shown())
        return;
    window().setState(state);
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
    window().setMenuBarShown(m_menu != nullptr);
    if (m_menu)
        m_menu->Populate(window().menuBar());
    else
        window().menuBar().setItems({});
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
            menu->itemsChanged.connect([this] { m_menu->Populate(window().menuBar()); });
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
    window().invalidate();
}

void TForm::paint(Canvas& canvas)
{
    canvas.fillRect(window().viewportRect(), resolveColor(Color()));
}

// [SECTION] The screen window: made, shown, fitted to the window manager's frame
void TForm::HandleNeeded()
{
    if (m_handleAllocated)
        return;
    applyWindowFlags();
    const WindowRequest request{placement(), m_clientRequest, m_menu != nullptr,
                                m_borderStyle == bsDialog || m_borderStyle == bsSingle ||
                                    m_borderStyle == bsToolWindow};
    window().makeNative(request);
    m_handleAllocated = true;
    window().fitToAnnouncedFrame(request);
    windowGeometryChanged();
    m_firstClientSize = ClientSize();
}

void TForm::setVisible(bool visible)
{
    if (!visible) {
        window().hide();
        TWinControl::setVisible(false);
        return;
    }
    HandleNeeded();
    if (!m_shownBefore) {
        window().placeOnFirstShow(placement());
        m_shownBefore = true;
    } else {
        window().showingAgain();
    }
    // A window with no control that can take the focus holds it itself, so that
    // its keys reach it and no other window.
    window().setHoldsFocus(!hasTabStop(this));
    TWinControl::setVisible(true);
    window().show(m_windowState);
    m_windowState = wsNormal;
    // Moves made while the window was still hidden count from now on.
    windowGeometryChanged();
    window().activate();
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
    return {TRect{Left(), Top(), Width(), Height()}, m_sizeByClient, placing};
}

void TForm::settleFrame()
{
    // While the controls still stand as first laid out, the size a late frame gives the
    // window is the room they were meant for, as with the frame known from the start. The
    // window may take that size at once, while it is asked for, or later.
    const TSize before = window().size();
    const bool awaited = m_lateFrameResize.has_value();
    if (!awaited && ClientSize() == m_firstClientSize)
        m_lateFrameResize = LateFrameResize{before, std::nullopt};
    const std::optional<TSize> settled = window().settleOnce(placement());
    if (awaited || !m_lateFrameResize)
        return;
    if (settled && window().size() == before)
        m_lateFrameResize->to = *settled;
    else
        m_lateFrameResize.reset();
}

void TForm::windowExposed()
{
    window().exposed();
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
    window().moved();
    settleFrame();
    const TRect outer = window().outerRect(placement());
    TWinControl::SetBounds(outer.left, outer.top, outer.width, outer.height);
    layoutClient();
}

void TForm::windowBlocked(bool blocked)
{
    window().setBlocked(blocked);
}

void TForm::windowStateChanged()
{
    window().stateChanged();
    settleFrame();
    // A window whose frame offers no minimise has no way back for the user once a
    // window manager minimises it anyway (some offer it on every window); a modal one
    // would leave the whole program out of reach. It comes back at once.
    if (window().state() != wsMinimized || canMinimize())
        return;
    window().comeBackFromMinimised();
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
    return window().horizontalBarShown();
}

bool TForm::VertScrollBarVisible() const
{
    return window().verticalBarShown();
}

void TForm::layoutClient()
{
    TSize reach;
    for (const TControl* control : Controls())
        reach = reach.expandedTo({control->BoundsRight(), control->BoundsBottom()});
    const TSize client = window().arrange(ScrollExtent(), reach, m_autoScroll);
    const TSize windowSize = window().size();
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
    window().setModal(true);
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
    window().setModal(false);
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
