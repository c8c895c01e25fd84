#include "FormWindow.h"

#include "ControlWidget.h"
#include "MenuBar.h"
#include "vcl/platform/EventDispatch.h"
#include "vcl/platform/x11/FrameExtents.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

namespace Vcl {

namespace {
// A click on a scroll arrow of the window moves its controls by this much.
constexpr int scrollLineStep = 8;
} // namespace

FormWindow::FormWindow(std::unique_ptr<FormWindowHost> host)
    : m_host(std::move(host)),
      m_viewport(new ControlWidget(
          [host = m_host.get()](Canvas& canvas) { host->paintClient(canvas); }, this)),
      m_content(new QWidget(m_viewport)), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)), m_presentation(this)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(scrollLineStep);
        // The controls follow the thumb once it is let go.
        bar->setTracking(false);
        connect(bar, &QScrollBar::valueChanged, this, &FormWindow::scrollContent);
    }
}

FormWindow::~FormWindow() = default;

MenuBar* FormWindow::menuBar()
{
    if (!m_menuBar) {
        // The bar belongs to the window, as part of its outer size.
        m_menuBar = new MenuBar(this);
        // Its rows follow its items: the client area below gives or takes the difference.
        connect(m_menuBar, &MenuBar::heightChanged, this,
                [this] { dispatchGuarded([this] { m_host->windowGeometryChanged(); }); });
        m_menuBar->show();
    }
    return m_menuBar;
}

QWidget* FormWindow::viewport() const
{
    return m_viewport;
}

int FormWindow::menuBarHeight() const
{
    return m_menuBar ? m_menuBar->heightForWidth(width()) : 0;
}

QSize FormWindow::arrange(QSize extent, QSize reach, bool autoScroll)
{
    const int menuHeight = menuBarHeight();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), menuHeight);

    const int barHeight = m_horizontal->sizeHint().height();
    const int barWidth = m_vertical->sizeHint().width();
    const QSize available(width(), height() - menuHeight);
    bool horizontal = false;
    bool vertical = false;
    if (autoScroll) {
        // Each bar takes room from the other direction, so decide twice.
        for (int pass = 0; pass < 2; ++pass) {
            horizontal = available.width() - (vertical ? barWidth : 0) < extent.width();
            vertical = available.height() - (horizontal ? barHeight : 0) < extent.height();
        }
    }
    const QSize client(available.width() - (vertical ? barWidth : 0),
                       available.height() - (horizontal ? barHeight : 0));

    m_horizontal->setVisible(horizontal);
    m_vertical->setVisible(vertical);
    m_horizontal->setGeometry(0, menuHeight + client.height(), client.width(), barHeight);
    m_vertical->setGeometry(client.width(), menuHeight, barWidth, client.height());
    m_horizontal->setRange(0, horizontal ? extent.width() - client.width() : 0);
    m_horizontal->setPageStep(qMax(1, client.width()));
    m_vertical->setRange(0, vertical ? extent.height() - client.height() : 0);
    m_vertical->setPageStep(qMax(1, client.height()));

    m_viewport->setGeometry(0, menuHeight, qMax(0, client.width()), qMax(0, client.height()));
    m_content->resize(qMax(client.width(), reach.width()), qMax(client.height(), reach.height()));
    scrollContent();
    return client;
}

bool FormWindow::toggleMenuBarNavigation()
{
    return m_menuBar && m_menuBar->isVisible() && m_menuBar->toggleKeyboardNavigation();
}

void FormWindow::scrollContent()
{
    m_content->move(-m_horizontal->value(), -m_vertical->value());
}

bool FormWindow::event(QEvent* event)
{
    // The window system's window comes and goes with the widget's native handle;
    // its first exposure is when the window manager's frame is surely known.
    if (event->type() == QEvent::WinIdChange && windowHandle())
        windowHandle()->installEventFilter(this);
    // What is to be painted keeps gathering until the screen's next refresh is due.
    if (event->type() == QEvent::UpdateRequest && !m_presentation.admitPaint())
        return true;
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        m_host->windowBlocked(event->type() == QEvent::WindowBlocked);
    return QWidget::event(event);
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Some window managers learn the frame only once the window shows, and tell
    // nothing else: no move, no exposure.
    if (isFrameExtentsChange(eventType, message))
        dispatchGuarded([this] { m_host->windowFrameChanged(); });
    return QWidget::nativeEvent(eventType, message, result);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        dispatchGuarded([this] { m_host->windowExposed(); });
    return QWidget::eventFilter(watched, event);
}

// The layout that follows a change of the window runs, with the OnResize it may call, as one
// transaction: each control it moves goes to its place once.
void FormWindow::resizeEvent(QResizeEvent*)
{
    dispatchGuarded([this] { m_host->windowGeometryChanged(); });
}

void FormWindow::moveEvent(QMoveEvent*)
{
    dispatchGuarded([this] { m_host->windowGeometryChanged(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        dispatchGuarded([this] { m_host->windowStateChanged(); });
    QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // Whether and how the window goes is the form's decision.
    event->ignore();
    requestClose();
}

void FormWindow::requestClose()
{
    dispatchGuarded([this] { m_host->windowCloseRequested(); });
}

void FormWindow::comeBackFromMinimised()
{
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized() || !isVisible())
            return;
        showNormal();
        raise();
        activateWindow();
    });
}

bool FormWindow::horizontalBarShown() const
{
    return !m_horizontal->isHidden();
}

bool FormWindow::verticalBarShown() const
{
    return !m_vertical->isHidden();
}

namespace {

int virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_F4:
        return VK_F4;
    default:
        return 0;
    }
}

TShiftState shiftState(Qt::KeyboardModifiers modifiers)
{
    TShiftState shift;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= ssShift;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= ssAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= ssCtrl;
    return shift;
}

} // namespace

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    // F10 enters the menu bar, and leaves it, as Alt does.
    if (event->key() == Qt::Key_F10 && held == Qt::NoModifier && toggleMenuBarNavigation())
        return;
    if (!m_host->dialogKey(virtualKey(event->key()), shiftState(held)))
        QWidget::keyPressEvent(event);
}

} // namespace Vcl
