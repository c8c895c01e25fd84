// The installed program while another client keeps the X server to itself for a while, as a
// screenshot tool grabbing the whole screen does: the ball's ticks go on meanwhile, and once the
// server is back the screen shows the ball where a tick every millisecond has brought it.

#include "DesktopTest.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Zumpel;

namespace {

struct XcbDisconnect
{
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The left edge of the yellow ball in one screen row across the field, from the field's left;
// -1 when the row shows no yellow.
int ballIn(xcb_connection_t* c, const QRect& field, int row)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* image =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(field.left()),
                                          int16_t(row), uint16_t(field.width()), 1, ~0u),
                            nullptr);
    if (!image)
        return -1;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    int found = -1;
    for (int x = 0; x < count && found < 0; ++x)
        if ((pixels[x] & 0xffffff) == 0xffff00)
            found = x;
    std::free(image);
    return found;
}

} // namespace

class BusyServerDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    BusyServerDesktopTest() : DesktopTest(Launch::Once) {}

private slots:
    void ticksGoOnWhileAnotherClientHoldsTheServer();

private:
    void desktopReady() override { QVERIFY(startProgram()); }
};

void BusyServerDesktopTest::ticksGoOnWhileAnotherClientHoldsTheServer()
{
    // A field over a thousand pixels wide: a second's travel at 1 px per tick.
    QVERIFY(m_zumpel->resizeClient(QSize(1200, 500)));
    Program::Scene scene;
    QVERIFY(m_zumpel->waitUntilBallRests(&scene));
    QVERIFY2(scene.ballAtStart(), qPrintable(scene.describe()));
    const int row = scene.field.top() + kBallSize.height() / 2;

    XcbConnection other(xcb_connect(qPrintable(m_session.display()), nullptr));
    QVERIFY(!xcb_connection_has_error(other.get()));

    // Period 1 ms (one up and back), then the horizontal step 1 px.
    QVERIFY(m_zumpel->keys(
        {"Tab", "Tab", "Tab", "Tab", "Right", "Home", "shift+Tab", "shift+Tab", "Right"}));
    QTRY_VERIFY_WITH_TIMEOUT(ballIn(other.get(), scene.field, row) > 20, 5000);

    const int holdMs = 400;
    QElapsedTimer clock;
    clock.start();
    const int before = ballIn(other.get(), scene.field, row);
    xcb_grab_server(other.get());
    roundTrip(other.get());
    QThread::msleep(holdMs);
    xcb_ungrab_server(other.get());
    roundTrip(other.get());
    // Time for the program to paint its latest picture.
    QThread::msleep(150);
    const int after = ballIn(other.get(), scene.field, row);
    const qint64 elapsedMs = clock.elapsed();

    QVERIFY2(before >= 0 && after >= 0, "the ball left the row");
    // A tick every millisecond moves the ball a pixel. Some ticks may be lost to a busy
    // machine, but a thread that waits for the held server loses the whole hold.
    const qint64 lost = elapsedMs - (after - before);
    QVERIFY2(lost < holdMs / 2,
             qPrintable(QStringLiteral("the ball moved %1 px in %2 ms while the server was held "
                                       "for %3 ms")
                            .arg(after - before)
                            .arg(elapsedMs)
                            .arg(holdMs)));
}

QTEST_GUILESS_MAIN(BusyServerDesktopTest)
#include "tst_busyserver_desktop.moc"
