// Pictures in window descriptions: the logo file itself, a JPEG picture read
// header-first and decoded at its first drawing with real libjpeg, how an
// image control places and scales it, and what becomes of damaged data and of
// pictures of an unknown class.

// Index of this file:
//   [SECTION] Helpers: files, fixtures, JPEG segments
//   [SECTION] Fixture: a window with one image control, and libjpeg's own decoding
//   [SECTION] The logo file
//   [SECTION] Read header first, drawn placed and scaled
//   [SECTION] Damaged data and pictures of an unknown class

#include "support/FormInternals.h"
#include "support/MessageBoxProbe.h"

#include "support/ControlInternals.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/JPEGImage.h"
#include "vcl/Panel.h"
#include "vcl/description/DescriptionLoader.h"
#include "vcl/platform/qt/QtBitmap.h"
#include "vcl/platform/qt/QtGeometry.h"
#include "vcl/platform/qt/QtGraphics.h"
#include "vcl/platform/qt/QtString.h"

#include <QFile>
#include <QTest>

#include <cstdio>
#include <memory>

#include <jpeglib.h>
// jerror.h after jpeglib.h: it gives the message codes as an enumeration.
#include <jerror.h>

using namespace Vcl;

// [SECTION] Helpers: files, fixtures, JPEG segments
namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QByteArray logoBytes()
{
    return readFile(QStringLiteral(SOURCE_DIR "/resources/logo.jpg"));
}

QByteArray fixture(const char* name)
{
    return readFile(QStringLiteral(SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
}

QString jpegError(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

// The segments of a JPEG file up to and including its scan header.
struct Segment
{
    int marker;
    QByteArray body; // after the length field
    int length;      // as the length field says
};

QList<Segment> segments(const QByteArray& jpeg)
{
    QList<Segment> result;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size()) {
        if (uchar(jpeg[pos]) != 0xFF)
            break;
        const int marker = uchar(jpeg[pos + 1]);
        const int length = (uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]);
        result.append({marker, jpeg.mid(pos + 4, length - 2), length});
        if (marker == 0xDA)
            break;
        pos += 2 + length;
    }
    return result;
}

// [SECTION] Fixture: a window with one image control, and libjpeg's own decoding
// A window with a panel of a plain colour holding one image control; the
// picture's lines are placed into the description at the marked place.
const char* const kImageForm = R"(TForm Probe {
    ClientWidth = 200
    ClientHeight = 150
    TPanel Panel1 {
        Left = 0
        Top = 0
        Width = 200
        Height = 150
        BevelOuter = bvNone
        Color = clAqua
        TImage Image1 {
            Left = 10
            Top = 20
            Width = %1
            Height = %2
            Stretch = %3
            Center = %4
            Proportional = %5
            Picture.Data = %6 {
%7
            }
        }
    }
}
)";

// The line of kImageForm on which the picture's data stands.
constexpr int kPictureLine = 19;

struct ImageOptions
{
    QSize size{65, 57};
    bool stretch = true;
    bool center = false;
    bool proportional = false;
};

QString imageForm(const QByteArray& bytes, const ImageOptions& options = {},
                  const QString& pictureClass = QStringLiteral("TJPEGImage"))
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QString::fromLatin1(kImageForm)
        .arg(options.size.width())
        .arg(options.size.height())
        .arg(flag(options.stretch), flag(options.center), flag(options.proportional), pictureClass,
             QString::fromLatin1(bytes.toHex()));
}

class ProbeForm
{
public:
    explicit ProbeForm(const QString& description)
    {
        applyDescription(&form, description.toStdString(), u"probe.form");
        panel = dynamic_cast<TPanel*>(form.FindComponent(u"Panel1"));
        image = dynamic_cast<TImage*>(form.FindComponent(u"Image1"));
    }

    TJPEGImage* jpeg() const { return dynamic_cast<TJPEGImage*>(image->Picture()->Graphic()); }

    bool show()
    {
        form.Show();
        return QTest::qWaitForWindowExposed(FormInternals::window(form));
    }

    // The panel as drawn now, with the image on it.
    QImage panelShot() const { return ControlInternals::widget(*panel)->grab().toImage(); }

    TForm form{nullptr};
    TPanel* panel = nullptr;
    TImage* image = nullptr;
};

// The libjpeg decoding of a whole file, for comparison.
QImage referenceDecode(const QByteArray& bytes)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    errors.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    QImage image(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

} // namespace

class JpegTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_application = std::make_unique<TApplication>(); }
    void cleanupTestCase() { m_application.reset(); }

    // [SECTION] The logo file
    void logoFileIsTheDescribedJpeg()
    {
        const QByteArray jpeg = logoBytes();
        QCOMPARE(jpeg.size(), 2396);
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QVERIFY(jpeg.endsWith("\xFF\xD9"));

        const QList<Segment> found = segments(jpeg);
        QVERIFY(!found.isEmpty());
        QCOMPARE(found.last().marker, 0xDA);
        QCOMPARE(found.first().marker, 0xE1);
        int frames = 0;
        for (const Segment& segment : found) {
            QVERIFY2(segment.marker != 0xE0, "a JFIF (APP0) segment");
            QVERIFY2(!segment.body.startsWith("JFIF"), "a JFIF segment");
            // Start-of-frame markers other than baseline: C1-C3, C5-C7, C9-CB, CD-CF.
            const bool frame = segment.marker >= 0xC0 && segment.marker <= 0xCF &&
                               segment.marker != 0xC4 && segment.marker != 0xC8 &&
                               segment.marker != 0xCC;
            if (frame) {
                ++frames;
                QCOMPARE(segment.marker, 0xC0);
            }
        }
        QCOMPARE(frames, 1);

        const Segment& exif = found.first();
        QCOMPARE(exif.length, 230);
        QVERIFY(exif.body.startsWith(QByteArray("Exif\0\0", 6)));
        const QByteArray tiff = exif.body.mid(6);
        QVERIFY(tiff.startsWith(QByteArray("II*\0", 4)) || tiff.startsWith(QByteArray("MM\0*", 4)));

        const auto sof = std::find_if(found.begin(), found.end(),
                                      [](const Segment& s) { return s.marker == 0xC0; });
        const QByteArray frame = sof->body;
        QCOMPARE(int(uchar(frame[0])), 8);                      // precision
        QCOMPARE((uchar(frame[1]) << 8) | uchar(frame[2]), 71); // height
        QCOMPARE((uchar(frame[3]) << 8) | uchar(frame[4]), 88); // width
        QCOMPARE(int(uchar(frame[5])), 3);                      // components
        QCOMPARE(frame.size(), 6 + 3 * 3);
        QCOMPARE(int(uchar(frame[6 + 1])), 0x22);
        QCOMPARE(int(uchar(frame[9 + 1])), 0x11);
        QCOMPARE(int(uchar(frame[12 + 1])), 0x11);
    }

    // [SECTION] Read header first, drawn placed and scaled
    void onlyTheHeaderIsReadUntilTheFirstDrawing()
    {
        ProbeForm probe(imageForm(logoBytes()));
        TJPEGImage* jpeg = probe.jpeg();
        QVERIFY(jpeg);
        QCOMPARE(probe.image->Picture()->Width(), 88);
        QCOMPARE(probe.image->Picture()->Height(), 71);
        QVERIFY(!jpeg->Decoded());
        QCOMPARE(jpeg->DecodeCount(), 0);

        QVERIFY(probe.show());
        QTRY_VERIFY(jpeg->Decoded());
        QCOMPARE(jpeg->DecodeCount(), 1);
        QCOMPARE(toQt(jpeg->Bitmap().size()), QSize(88, 71));

        // Later drawings use the kept pixels.
        ControlInternals::widget(*probe.image)->repaint();
        ControlInternals::widget(*probe.panel)->repaint();
        probe.panelShot();
        QCOMPARE(jpeg->DecodeCount(), 1);
        QCOMPARE(toQt(jpeg->Bitmap()), referenceDecode(logoBytes()));
    }

    void picturePlacedAndScaledWithoutBlending_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<QRect>("dest");

        QTest::addRow("stretched over the About box's 65x57")
            << QSize(65, 57) << true << false << false << QRect(0, 0, 65, 57);
        QTest::addRow("stretched larger")
            << QSize(150, 100) << true << false << false << QRect(0, 0, 150, 100);
        QTest::addRow("own size, top left")
            << QSize(100, 80) << false << false << false << QRect(0, 0, 88, 71);
        QTest::addRow("own size, centred")
            << QSize(100, 80) << false << true << false << QRect(6, 4, 88, 71);
        QTest::addRow("own size, cut by a small control")
            << QSize(40, 30) << false << false << false << QRect(0, 0, 88, 71);
        // 88 x 71 into 65 x 57: the width decides, 71 * 65 / 88 = 52 rows.
        QTest::addRow("stretched in proportion")
            << QSize(65, 57) << true << false << true << QRect(0, 0, 65, 52);
        QTest::addRow("stretched in proportion, centred")
            << QSize(65, 57) << true << true << true << QRect(0, 2, 65, 52);
        // The height decides: 88 * 120 / 71 = 148 columns.
        QTest::addRow("stretched in proportion into a wide control")
            << QSize(180, 120) << true << true << true << QRect(16, 0, 148, 120);
        QTest::addRow("proportional alone keeps a picture that fits")
            << QSize(100, 80) << false << false << true << QRect(0, 0, 88, 71);
        QTest::addRow("proportional alone shrinks one that does not")
            << QSize(44, 71) << false << false << true << QRect(0, 0, 44, 35);
    }

    void picturePlacedAndScaledWithoutBlending()
    {
        QFETCH(QSize, size);
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(bool, proportional);
        QFETCH(QRect, dest);

        ProbeForm probe(imageForm(logoBytes(), {size, stretch, center, proportional}));
        QVERIFY(probe.show());
        QCOMPARE(toQt(probe.image->DestRect()), dest);
        const QImage shot = probe.panelShot();
        const QImage bitmap = referenceDecode(logoBytes());
        const QRect control(probe.image->Left(), probe.image->Top(), size.width(), size.height());
        const QRgb aqua = toQt(resolveColor(clAqua)).rgb();

        // Every pixel of the control: the source pixel at dst * source / destination
        // inside the picture's rectangle, the panel's colour around it.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPoint at = control.topLeft() + QPoint(x, y);
                const QRgb drawn = shot.pixel(at) | 0xFF000000u;
                QRgb expected = aqua;
                if (dest.contains(x, y)) {
                    const int sx = (x - dest.left()) * bitmap.width() / dest.width();
                    const int sy = (y - dest.top()) * bitmap.height() / dest.height();
                    expected = bitmap.pixel(sx, sy);
                }
                if (drawn != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, not #%4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(drawn & 0xFFFFFF, 6, 16, QChar(u'0'))
                                         .arg(expected & 0xFFFFFF, 6, 16, QChar(u'0'))));
            }
        }
        // Nothing of the picture outside the control.
        QCOMPARE(shot.pixel(control.right() + 1, control.top()) | 0xFF000000u, aqua);
        QCOMPARE(shot.pixel(control.left(), control.bottom() + 1) | 0xFF000000u, aqua);
    }

    // [SECTION] Damaged data and pictures of an unknown class
    void badHeaderStopsTheReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::addRow("cut before the frame header")
            << fixture("cut-before-frame.jpg") << int(JERR_NO_IMAGE);
        QTest::addRow("frame of width 0") << fixture("zero-width.jpg") << int(JERR_EMPTY_IMAGE);
        QTest::addRow("not a JPEG at all")
            << QByteArray("GIF89a\x01\x00\x01\x00", 10) << int(JERR_NO_SOI);
    }

    void badHeaderStopsTheReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        QString message;
        try {
            ProbeForm probe(imageForm(bytes));
        } catch (const EReadError& e) {
            message = toQt(e.Message());
        }
        QCOMPARE(message,
                 QStringLiteral("probe.form:%1: %2").arg(kPictureLine).arg(jpegError(code)));
    }

    void badImageDataFailsAtTheFirstDrawing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::addRow("impossible Huffman code lengths")
            << fixture("bad-huffman-table.jpg") << int(JERR_BAD_HUFF_TABLE);
        QTest::addRow("scan naming an undefined Huffman table")
            << fixture("undefined-huffman-table.jpg") << int(JERR_NO_HUFF_TABLE);
    }

    void badImageDataFailsAtTheFirstDrawing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        ProbeForm probe(imageForm(bytes));
        TJPEGImage* jpeg = probe.jpeg();
        QVERIFY(jpeg);
        QCOMPARE(probe.image->Picture()->Width(), 88);
        QCOMPARE(jpeg->DecodeCount(), 0);

        MessageBoxProbe box;
        box.start();
        QVERIFY(probe.show());
        QTRY_VERIFY(box.seen());
        QCOMPARE(box.text(), toQt(TApplication::ErrorBoxText(fromQt(jpegError(code)))));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(jpeg->DecodeCount(), 1);
        QVERIFY(!jpeg->Decoded());

        // The area stays empty, and drawing again does not fail again.
        MessageBoxProbe again;
        again.start(300);
        const QImage shot = probe.panelShot();
        const QRgb aqua = toQt(resolveColor(clAqua)).rgb();
        const QRect control(probe.image->Left(), probe.image->Top(), 65, 57);
        for (int y = control.top(); y <= control.bottom(); ++y)
            for (int x = control.left(); x <= control.right(); ++x)
                QCOMPARE(shot.pixel(x, y) | 0xFF000000u, aqua);
        QTest::qWait(400);
        QVERIFY(!again.seen());
        QCOMPARE(jpeg->DecodeCount(), 1);
    }

    void scanCutShortIsDrawnAsFarAsItGoes()
    {
        const QByteArray cut = fixture("cut-in-scan.jpg");
        QVERIFY(cut.size() < logoBytes().size());
        ProbeForm probe(imageForm(cut, {QSize(88, 71), false, false, false}));
        MessageBoxProbe box;
        box.start(500);
        QVERIFY(probe.show());
        TJPEGImage* jpeg = probe.jpeg();
        QTRY_VERIFY(jpeg->Decoded());

        const QImage whole = referenceDecode(logoBytes());
        const QImage drawn =
            probe.panelShot().copy(10, 20, 88, 71).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(drawn, toQt(jpeg->Bitmap()));
        // The first rows of 16-pixel blocks came before the cut and are intact;
        // the last ones were never in the file.
        QCOMPARE(drawn.copy(0, 0, 88, 16), whole.copy(0, 0, 88, 16));
        QVERIFY(drawn.copy(0, 64, 88, 7) != whole.copy(0, 64, 88, 7));
        QTest::qWait(600);
        QVERIFY(!box.seen());
    }

    void pictureOfAnUnknownClassLeavesTheAreaEmpty_data()
    {
        QTest::addColumn<QString>("pictureClass");
        QTest::newRow("no class of that name") << QStringLiteral("TFooImage");
        // Component classes are registered too, but no picture is made of one.
        QTest::newRow("a component class") << QStringLiteral("TImage");
    }

    void pictureOfAnUnknownClassLeavesTheAreaEmpty()
    {
        QFETCH(QString, pictureClass);
        ProbeForm probe(imageForm(logoBytes(), {}, pictureClass));
        QVERIFY(!probe.image->Picture()->Graphic());
        QCOMPARE(probe.image->Picture()->Width(), 0);
        MessageBoxProbe box;
        box.start(500);
        QVERIFY(probe.show());
        const QImage shot = probe.panelShot();
        const QRgb aqua = toQt(resolveColor(clAqua)).rgb();
        for (int y = 20; y < 20 + 57; ++y)
            for (int x = 10; x < 10 + 65; ++x)
                QCOMPARE(shot.pixel(x, y) | 0xFF000000u, aqua);
        QTest::qWait(600);
        QVERIFY(!box.seen());
    }

private:
    std::unique_ptr<TApplication> m_application;
};

QTEST_MAIN(JpegTest)
#include "tst_jpeg.moc"
