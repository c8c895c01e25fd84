// Every input the fuzz targets have found, and the seeds they start from, fed through the same
// entry points as the fuzz targets: each must be taken or rejected with the layer's own error,
// never crash, hang or pass as garbage. Inputs listed in regressions/expected.txt must also
// keep the outcome they are known for.

#include "fuzz/FuzzEntries.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

const QString fuzzDir = QStringLiteral(SOURCE_DIR "/tests/fuzz");

// File name -> "accepted" or a piece of the rejection's message, from expected.txt.
QHash<QString, QString> knownOutcomes()
{
    QHash<QString, QString> known;
    QFile file(fuzzDir + QStringLiteral("/regressions/expected.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return known;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype gap = line.indexOf(u' ');
        known.insert(line.left(gap), line.mid(gap + 1).trimmed());
    }
    return known;
}

} // namespace

class FuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyInputEndsCleanly_data();
    void everyInputEndsCleanly();
    void everyKnownInputExists();
};

void FuzzRegressionsTest::everyInputEndsCleanly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("description");
    QTest::addColumn<QString>("known");

    const QHash<QString, QString> known = knownOutcomes();
    for (const QString& kind : {QStringLiteral("description"), QStringLiteral("jpeg")}) {
        for (const QString& folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            const QDir dir(fuzzDir + u'/' + folder + u'/' + kind);
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path() + QStringLiteral(" is empty")));
            for (const QString& name : files)
                QTest::addRow("%s/%s/%s", qPrintable(folder), qPrintable(kind), qPrintable(name))
                    << dir.filePath(name) << (kind == QLatin1String("description"))
                    << known.value(name);
        }
    }
}

void FuzzRegressionsTest::everyInputEndsCleanly()
{
    QFETCH(QString, path);
    QFETCH(bool, description);
    QFETCH(QString, known);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    const Fuzz::Outcome outcome =
        description ? Fuzz::applyDescription(bytes) : Fuzz::loadJpeg(bytes);
    const QString seen = outcome.accepted ? QStringLiteral("accepted")
                                          : outcome.kind + QStringLiteral(": ") + outcome.message;
    QVERIFY2(outcome.accepted || Fuzz::isCleanRejection(outcome, description), qPrintable(seen));
    if (known == QLatin1String("accepted"))
        QVERIFY2(outcome.accepted, qPrintable(seen));
    else if (!known.isEmpty())
        QVERIFY2(!outcome.accepted && outcome.message.contains(known), qPrintable(seen));
}

// Every input named in expected.txt exists, so that a renamed file cannot drop its check.
void FuzzRegressionsTest::everyKnownInputExists()
{
    const QHash<QString, QString> known = knownOutcomes();
    QVERIFY(!known.isEmpty());
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        const bool found =
            QFile::exists(fuzzDir + QStringLiteral("/regressions/description/") + it.key()) ||
            QFile::exists(fuzzDir + QStringLiteral("/regressions/jpeg/") + it.key()) ||
            QFile::exists(fuzzDir + QStringLiteral("/corpus/description/") + it.key()) ||
            QFile::exists(fuzzDir + QStringLiteral("/corpus/jpeg/") + it.key());
        QVERIFY2(found, qPrintable(it.key()));
    }
}

QTEST_MAIN(FuzzRegressionsTest)
#include "tst_fuzz_regressions.moc"
