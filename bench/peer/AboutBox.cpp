/*
 * Builds the dialog in its constructor by placing child widgets at fixed pixel positions; Qt's
 * parent links free them. The OK button ends the dialog through accept().
 */
#include "AboutBox.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The logo squeezed into its frame; read from the resources at its first paint.
class Logo : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A null image means nothing has been decoded yet. If reading fails it stays null, so the
        // next paint tries again.
        if (m_image.isNull())
            m_image = QImage(QStringLiteral(":/logo.jpg"));
        QPainter(this).drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

QLabel* makeLabel(QWidget* parent, QPoint place, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->move(place);
    // There is no layout to size the label, so it is fitted to its text here, measured in the font
    // the dialog set before creating its children.
    label->adjustSize();
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(298, 213);

    auto* panel = new QFrame(this);
    panel->setGeometry(8, 8, 281, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);

    (new Logo(panel))->setGeometry(8, 8, 65, 57);
    makeLabel(panel, {88, 16}, QStringLiteral("Зумпель"));
    makeLabel(panel, {88, 40}, QStringLiteral("Version 1.1"));
    makeLabel(panel, {8, 80}, QStringLiteral("Copyright © 2026 Gleb Arkadievich Zorin"));
    auto* comments =
        new QLabel(QStringLiteral("Сделано в Новосибирске, 15 декабря 2026 года"), panel);
    comments->setWordWrap(true);
    // Wrapping is switched on first because this height is for text broken at 136 pixels.
    comments->setGeometry(8, 104, 136, comments->heightForWidth(136));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
