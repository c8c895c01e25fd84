/*
 * Assembles the main window and wires it with signals: the timer drives the field's ticks, two
 * scroll bars set the steps and the third the timer's interval. Positions are absolute, so the
 * content widget recomputes them in its resize handler from the difference to the design size.
 */
#include "MainWindow.h"

#include "AboutBox.h"
#include "Field.h"
#include "HelpWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Client size the layout was drawn for; anchored controls keep their distance
// to the right and bottom edges of it.
constexpr QSize designClient(546, 395);

// A scroll bar that the arrow keys, Page Up and Down, Home and End move while it has the
// focus, whatever the style says.
class KeyScrollBar : public QScrollBar
{
public:
    KeyScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    // Slider actions keep the value within the range and emit valueChanged when it changes, so the
    // keys reach the steps and the period by the same path as the mouse. Other keys go to the base
    // class.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }
};

QScrollBar* makeStepBar(QWidget* parent, int top)
{
    auto* bar = new KeyScrollBar(parent);
    bar->setGeometry(377, top, 161, 25);
    bar->setRange(0, 100);
    // Lets the bar take the focus by click or Tab, without which keyPressEvent() would get no
    // keys.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLabel* makeLabel(QWidget* parent, int top, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->move(368, top);
    label->setAutoFillBackground(true);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, int left, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(left, 303, 129, 49);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The client area: keeps the controls at their distances from the edges and
// puts the ball back in the corner whenever its size changes.
class MainWindow::Content : public QWidget
{
public:
    Content(MainWindow* window) : m_window(window) {}

protected:
    // Uses the window's control pointers, so the controls must all exist before the first resize
    // event arrives.
    void resizeEvent(QResizeEvent*) override
    {
        // Negative when the client is smaller than the design. At 600 by 400 it is 54 by 5: the
        // field becomes 415 by 301, the bars move to x 431 and the buttons to y 308.
        const QSize grown = size() - designClient;
        m_window->m_field->resize(361 + grown.width(), 296 + grown.height());
        for (QScrollBar* bar : {m_window->m_stepX, m_window->m_stepY, m_window->m_period})
            bar->move(377 + grown.width(), bar->y());
        for (QPushButton* button : {m_window->m_start, m_window->m_stop})
            button->move(button->x(), 303 + grown.height());
        // A shrunken field could otherwise leave the ball beyond its new edge.
        m_window->m_field->resetBall();
    }

private:
    MainWindow* m_window;
};

// The two dialogs are only connected to menu actions; the window does not own them.
MainWindow::MainWindow(AboutBox* about, HelpWindow* help)
{
    setWindowTitle(QStringLiteral("Зумпель"));

    auto* content = new Content(this);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    content->setFont(font);
    content->setMinimumSize(478, 193);

    makeLabel(content, 56, QStringLiteral("   ПО ГОРИЗОНТАЛИ"));
    makeLabel(content, 104, QStringLiteral("   ПО ВЕРТИКАЛИ"));
    makeLabel(content, 152, QStringLiteral("   ПО ВРЕМЕНИ"));
    m_field = new Field(content);
    m_field->setGeometry(0, 0, 361, 296);
    m_start = makeButton(content, 0, QStringLiteral("пуск"));
    m_stop = makeButton(content, 144, QStringLiteral("стоп"));
    m_stepX = makeStepBar(content, 72);
    m_stepY = makeStepBar(content, 120);
    m_period = makeStepBar(content, 168);
    // Raises the value from 0 to 1. This happens before the bar is connected, so the timer keeps
    // its first interval of 1000 ms until the bar is moved. The minimum of 1 rules out a zero
    // interval, which would fire on every pass of the event loop.
    m_period->setRange(1, 100);
    m_period->setPageStep(5);

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // The content follows the viewport's size but not below its minimum of 478 by 193; under that
    // the area scrolls.
    area->setWidgetResizable(true);
    area->setWidget(content);
    setCentralWidget(area);

    QMenuBar* bar = menuBar();
    connect(bar->addAction(QStringLiteral("Выход")), &QAction::triggered, this, &QWidget::close);
    connect(bar->addAction(QStringLiteral("О  программе")), &QAction::triggered, about,
            &QDialog::exec);
    connect(bar->addAction(QStringLiteral("Правила")), &QAction::triggered, help,
            &HelpWindow::showModal);

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, m_field, &Field::tick);
    m_timer.start();
    connect(m_start, &QPushButton::clicked, this, [this] {
        // Calling start() on a running timer would begin its interval anew and delay the next
        // tick.
        if (!m_timer.isActive())
            m_timer.start();
    });
    connect(m_stop, &QPushButton::clicked, &m_timer, &QTimer::stop);
    // Both steps are 0 until a bar moves, so the ball stands still while the timer runs. A new
    // value replaces the step, sign included: a ball heading left turns right.
    connect(m_stepX, &QScrollBar::valueChanged, m_field, &Field::setStepX);
    connect(m_stepY, &QScrollBar::valueChanged, m_field, &Field::setStepY);
    connect(m_period, &QScrollBar::valueChanged, &m_timer, qOverload<int>(&QTimer::setInterval));

    m_start->setFocus();
    move(153, 67);
    // Adds the menu bar's height so that the content below it gets the full design size.
    resize(designClient + QSize(0, bar->sizeHint().height()));
}
