// Checks the generated application icon (resources/zumpel.png).

#include <QImage>
#include <QSet>
#include <QString>
#include <QtTest>

#include <algorithm>

namespace {

// Names the colour families the icon is made of, with some tolerance so a palette tweak
// does not break the test but a wrong colour does.
QString colourName(QRgb c)
{
    const int r = qRed(c);
    const int g = qGreen(c);
    const int b = qBlue(c);
    if (r < 80 && g < 80 && b >= 200) {
        return QStringLiteral("blue");
    }
    if (r < 64 && g < 64 && b >= 96 && b < 200) {
        return QStringLiteral("dark blue");
    }
    if (r >= 200 && g < 80 && b < 80) {
        return QStringLiteral("red");
    }
    if (r < 80 && g >= 100 && b < 80) {
        return QStringLiteral("green");
    }
    return QStringLiteral("other (%1, %2, %3)").arg(r).arg(g).arg(b);
}

// True for pixels well inside the disc (radius 12 around the image centre; the disc itself
// is larger), so that the test does not depend on the exact rim.
bool inInnerDisc(int x, int y)
{
    const int dx = 2 * x + 1 - 32;
    const int dy = 2 * y + 1 - 32;
    return dx * dx + dy * dy <= 24 * 24;
}

} // namespace

class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageFormat();
    void pointColour_data();
    void pointColour();
    void lettering();
    void underline();

private:
    QImage m_icon;
};

void TestIcon::initTestCase()
{
    m_icon = QImage(QStringLiteral(ICON_PATH));
    QVERIFY2(!m_icon.isNull(), "cannot load " ICON_PATH);
}

void TestIcon::imageFormat()
{
    QCOMPARE(m_icon.size(), QSize(32, 32));
    QVERIFY(!m_icon.hasAlphaChannel());
    if (m_icon.format() == QImage::Format_Indexed8) {
        QVERIFY2(m_icon.colorCount() <= 16, qPrintable(QString::number(m_icon.colorCount())));
    }

    QSet<QRgb> colours;
    for (int y = 0; y < m_icon.height(); ++y) {
        for (int x = 0; x < m_icon.width(); ++x) {
            const QRgb c = m_icon.pixel(x, y);
            QVERIFY2(qAlpha(c) == 255, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            colours.insert(c);
        }
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void TestIcon::pointColour_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("colour");

    QTest::newRow("top left corner") << QPoint(0, 0) << "blue";
    QTest::newRow("top right corner") << QPoint(31, 0) << "blue";
    QTest::newRow("bottom left corner") << QPoint(0, 31) << "blue";
    QTest::newRow("bottom right corner") << QPoint(31, 31) << "blue";
    QTest::newRow("left edge") << QPoint(0, 16) << "blue";
    QTest::newRow("right edge") << QPoint(31, 16) << "blue";
    // Rows 14-15 lie between the two lines of text; row 27 is below the underline.
    QTest::newRow("disc left, middle") << QPoint(3, 15) << "red";
    QTest::newRow("disc left, low") << QPoint(8, 27) << "red";
    QTest::newRow("disc left, next to centre") << QPoint(15, 27) << "red";
    QTest::newRow("disc right, middle") << QPoint(28, 15) << "green";
    QTest::newRow("disc right, low") << QPoint(23, 27) << "green";
    QTest::newRow("disc right, next to centre") << QPoint(16, 27) << "green";
}

void TestIcon::pointColour()
{
    QFETCH(QPoint, point);
    QFETCH(QString, colour);

    QCOMPARE(colourName(m_icon.pixel(point)), colour);
}

void TestIcon::lettering()
{
    // Both lines are drawn over the disc: the first in blue, the second in dark blue below it.
    int blueCount = 0;
    int darkBlueCount = 0;
    int blueRowSum = 0;
    int darkBlueRowSum = 0;
    for (int y = 0; y < m_icon.height(); ++y) {
        for (int x = 0; x < m_icon.width(); ++x) {
            if (!inInnerDisc(x, y)) {
                continue;
            }
            const QString name = colourName(m_icon.pixel(x, y));
            if (name == QLatin1String("blue")) {
                ++blueCount;
                blueRowSum += y;
            } else if (name == QLatin1String("dark blue")) {
                ++darkBlueCount;
                darkBlueRowSum += y;
            }
        }
    }
    QVERIFY2(blueCount >= 20, qPrintable(QString::number(blueCount)));
    QVERIFY2(darkBlueCount >= 20, qPrintable(QString::number(darkBlueCount)));
    QVERIFY2(blueRowSum * darkBlueCount < darkBlueRowSum * blueCount,
             "the blue line should lie above the dark blue one");
}

void TestIcon::underline()
{
    // The lowest row with dark blue must hold a run longer than any letter is wide, with the
    // dark blue lettering above it. The row right above the run is not counted as lettering,
    // so that a two-pixel-thick bar alone does not pass.
    auto isDarkBlue = [this](int x, int y) {
        return colourName(m_icon.pixel(x, y)) == QLatin1String("dark blue");
    };

    int underlineRow = -1;
    for (int y = m_icon.height() - 1; y >= 0 && underlineRow < 0; --y) {
        for (int x = 0; x < m_icon.width(); ++x) {
            if (isDarkBlue(x, y)) {
                underlineRow = y;
                break;
            }
        }
    }
    QVERIFY2(underlineRow > 0, "no dark blue pixels");

    int longestRun = 0;
    int run = 0;
    for (int x = 0; x < m_icon.width(); ++x) {
        run = isDarkBlue(x, underlineRow) ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    QVERIFY2(
        longestRun >= 8,
        qPrintable(QStringLiteral("longest run %1 in row %2").arg(longestRun).arg(underlineRow)));

    int textPixelsAbove = 0;
    for (int y = 0; y < underlineRow - 1; ++y) {
        for (int x = 0; x < m_icon.width(); ++x) {
            textPixelsAbove += isDarkBlue(x, y) ? 1 : 0;
        }
    }
    QVERIFY2(textPixelsAbove >= 10, "no dark blue lettering above the underline");
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
