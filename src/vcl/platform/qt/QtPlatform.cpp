/*
 * Answers the components' questions about the desktop (font metrics, system colours) and makes the
 * Qt object behind each kind of peer. The create methods hand the caller a new peer and pass on
 * the host or callback it reports to. Colours go from an index through paletteColor() to plain
 * red, green and blue. The platform and its process are single objects, made on first use.
 */
#include "QtPlatform.h"

#include "ControlWidget.h"
#include "QtButton.h"
#include "QtControl.h"
#include "QtGraphics.h"
#include "QtMenuItem.h"
#include "QtProcess.h"
#include "QtScrollBar.h"
#include "QtWindowPeer.h"
#include "vcl/platform/FontMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

namespace Vcl {

namespace {

class QtFontMetrics final : public FontMetrics
{
public:
    explicit QtFontMetrics(const QFont& font) : m_metrics(font) {}

    int lineHeight() const override { return m_metrics.height(); }
    int width(std::u16string_view text) const override
    {
        // fromRawData() copies nothing: the QString only borrows the caller's units, which is
        // enough because it is gone when this call returns.
        return m_metrics.horizontalAdvance(QString::fromRawData(
            reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())));
    }

private:
    QFontMetrics m_metrics;
};

// Maps a system colour index to the palette role that plays its part. The palette is read anew on
// each call, so a changed desktop theme shows at the next request.
QColor paletteColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 2: // active caption
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 15: // button face
        return palette.color(QPalette::Window);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 27: // the light end of an active caption's gradient
        // A factor of 150 multiplies the colour's brightness by 1.5, so an HSV value of 100
        // becomes 150.
        return palette.color(QPalette::Active, QPalette::Highlight).lighter(150);
    // An index without a case gives black, so 3 comes back from systemColor() as {0, 0, 0}.
    default:
        return Qt::black;
    }
}

} // namespace

std::unique_ptr<FontMetrics> QtPlatform::fontMetrics(const FontValue& font) const
{
    return std::make_unique<QtFontMetrics>(qtFont(font));
}

Rgb QtPlatform::systemColor(int index) const
{
    const QColor color = paletteColor(index);
    // Each QColor component here lies in 0 to 255, so the narrowing loses nothing; alpha is
    // dropped.
    return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

std::unique_ptr<MenuItemPeer> QtPlatform::createMenuItem(MenuItemHost& host) const
{
    return std::make_unique<QtMenuItem>(host);
}

std::unique_ptr<ControlPeer> QtPlatform::createPaintedControl(Painting painting) const
{
    return std::make_unique<QtWidgetPeer>(new ControlWidget(std::move(painting)));
}

std::unique_ptr<ButtonPeer> QtPlatform::createButton(ButtonPressed pressed) const
{
    return std::make_unique<QtButton>(std::move(pressed));
}

std::unique_ptr<ScrollBarPeer> QtPlatform::createScrollBar(ScrollBarMoved moved) const
{
    return std::make_unique<QtScrollBar>(std::move(moved));
}

std::unique_ptr<WindowPeer> QtPlatform::createWindow(std::unique_ptr<FormWindowHost> host) const
{
    return std::make_unique<QtWindowPeer>(std::move(host));
}

Process& QtPlatform::process() const
{
    // One object for all calls: setHost() leaves its watchers in it, so a fresh one each time
    // would lose them.
    static QtProcess process;
    return process;
}

Platform& defaultPlatform()
{
    static QtPlatform platform;
    return platform;
}

} // namespace Vcl
