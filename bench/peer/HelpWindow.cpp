/*
 * Shows one wrapped label as the content of a scroll area. showModal() blocks its caller in a
 * nested event loop, which closeEvent() ends.
 */
#include "HelpWindow.h"

#include <QEventLoop>
#include <QLabel>

HelpWindow::HelpWindow(QWidget* parent) : QScrollArea(parent)
{
    // Keeps this a separate window even when it is given a parent.
    setWindowFlag(Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Help"));
    setFrameShape(QFrame::NoFrame);

    auto* label = new QLabel(QStringLiteral("Перетаскивайте ползунки и СМОТРИТЕ РЕЗУЛЬТАТ   "));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    colours.setColor(QPalette::WindowText,
                     colours.color(QPalette::Active, QPalette::Highlight).lighter(150));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    // Needs the font and wrapping set above, since both decide the height.
    label->resize(226, label->heightForWidth(226));
    setWidget(label);

    move(268, 173);
    resize(227, 130);
}

void HelpWindow::showModal()
{
    QEventLoop loop;
    // Set before show() so that closeEvent() can find the loop, and cleared afterwards because the
    // loop dies with this call.
    m_modalLoop = &loop;
    show();
    loop.exec();
    m_modalLoop = nullptr;
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    QScrollArea::closeEvent(event);
    if (m_modalLoop)
        m_modalLoop->quit();
}
