// An error box that opens during a real mouse press on the period bar, on a private X desktop.
// The program is left without a file descriptor for its timer (its open-files limit lowered to
// the number the timer's next descriptor would get), so the period's new timer cannot be made
// and the bar's handler fails while the button is down. The box takes the release; the press must
// end with it: one click, one box, one step, and the bar stays there once timers are to be had
// again. And with no descriptor left at all, a click on a bar or a button either works or brings
// one box, and the program goes on. Every test function and data row starts the installed
// program afresh.

#include "DesktopTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <utility>

#include <unistd.h>

using namespace Zumpel;

namespace {

// The program's soft and hard limits of open files.
struct FileLimits
{
    qint64 soft = -1;
    qint64 hard = -1;
};

FileLimits fileLimits(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral("^Max open files\\s+(\\d+)\\s+(\\d+)"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(file.readAll()));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

// The lowest descriptor number the program has free: with its limit of open files there, it can
// open nothing more.
int lowestFreeDescriptor(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    QSet<int> open;
    for (const QFileInfo& fd :
         fds.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        open.insert(fd.fileName().toInt());
    int free = 0;
    while (open.contains(free))
        ++free;
    return free;
}

// The limit of open files below which the program cannot make its next timer: a timer's new
// period closes its descriptor and makes another, which takes the lowest free number, the old
// one's at the latest. -1 if the program's descriptors cannot be read or it has no timer.
int noTimerLimit(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    QSet<int> open;
    int timer = -1;
    for (const QFileInfo& fd :
         fds.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        open.insert(fd.fileName().toInt());
        char target[64] = {};
        if (::readlink(QFile::encodeName(fd.filePath()).constData(), target, sizeof target - 1) >
                0 &&
            qstrcmp(target, "anon_inode:[timerfd]") == 0)
            timer = fd.fileName().toInt();
    }
    if (timer < 0)
        return -1;
    int free = 0;
    while (open.contains(free))
        ++free;
    return qMin(free, timer);
}

// Columns of `area` in which two screenshots differ, counted from the area's left edge.
QList<int> changedColumns(const QImage& before, const QImage& after, const QRect& area)
{
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                columns.append(x - area.left());
                break;
            }
        }
    }
    return columns;
}

} // namespace

class ErrorBoxDesktopTest : public DesktopTest
{
    Q_OBJECT

public:
    ErrorBoxDesktopTest() : DesktopTest(Launch::EachTest) {}

private slots:
    void errorBoxDuringAPressOnThePeriodBarEndsIt_data();
    void errorBoxDuringAPressOnThePeriodBarEndsIt();
    void clicksWithNoDescriptorLeft();

private:
    // Answers with Enter every error box that opens within `quietMs` of the last one; how many.
    int answerBoxes(int quietMs) const;
    // The program's visible windows besides the main window: its error boxes here.
    QList<quint64> boxes() const;
    bool setFileLimit(qint64 pid, qint64 soft, qint64 hard) const;
};

QList<quint64> ErrorBoxDesktopTest::boxes() const
{
    const X11Session::CommandResult search = m_session.run(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--class"), QStringLiteral("^Zumpel$")});
    QList<quint64> found;
    for (const QByteArray& line : search.out.split('\n')) {
        const quint64 window = line.trimmed().toULongLong();
        // Mutter's frames carry the title of the window they frame, but not its class.
        if (window != 0 && window != m_zumpel->window() &&
            m_session.windowTitle(window) == kMainTitle)
            found.append(window);
    }
    return found;
}

int ErrorBoxDesktopTest::answerBoxes(int quietMs) const
{
    int answered = 0;
    QDeadlineTimer quiet(quietMs);
    while (!quiet.hasExpired() && answered < 10) {
        for (quint64 box : boxes()) {
            if (m_session.activate(box) && m_session.key({QStringLiteral("Return")}) &&
                QTest::qWaitFor([&] { return !m_session.isViewable(box); }, 10000)) {
                ++answered;
                quiet.setRemainingTime(quietMs);
            }
        }
        QTest::qWait(100);
    }
    return answered;
}

bool ErrorBoxDesktopTest::setFileLimit(qint64 pid, qint64 soft, qint64 hard) const
{
    return m_session
        .run(QStringLiteral("prlimit"), {QStringLiteral("--pid"), QString::number(pid),
                                         QStringLiteral("--nofile=%1:%2").arg(soft).arg(hard)})
        .ok;
}

void ErrorBoxDesktopTest::errorBoxDuringAPressOnThePeriodBarEndsIt_data()
{
    // Where on the period bar (designed content coordinates, anchored right) the click goes.
    QTest::addColumn<QPoint>("point");
    const QRect bar = kPeriodBar;
    QTest::newRow("right arrow") << QPoint(bar.right() - 6, bar.center().y());
    // Right of the thumb, which stands at the left end: a large change, repeated while held
    // until the thumb reaches the pointer.
    QTest::newRow("trough right of the thumb") << QPoint(bar.right() - 30, bar.center().y());
}

void ErrorBoxDesktopTest::errorBoxDuringAPressOnThePeriodBarEndsIt()
{
    QFETCH(QPoint, point);
    if (underWine()) {
        QSKIP("the Windows build makes its timer once, at start, and a new period makes "
              "nothing: no change of the period can fail there");
    }
    const qint64 pid = m_zumpel->process().processId();
    const FileLimits limits = fileLimits(pid);
    QVERIFY2(limits.soft > 0 && limits.hard > 0, "the program's limits cannot be read");
    const QRect bar(m_zumpel->onScreen(kPeriodBar.topLeft(), kBarAnchors), kPeriodBar.size());
    // Screenshots of the bar are taken with the pointer off it, which it would show hovered.
    const QPoint away = m_zumpel->onScreen(kField.center());
    const auto pointerAway = [&] {
        return m_session
            .run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(away.x()),
                                             QString::number(away.y())})
            .ok;
    };
    QVERIFY(pointerAway());
    const QImage atStart = m_session.settledScreenshot();
    QVERIFY(!atStart.isNull());
    QVERIFY(boxes().isEmpty());

    // No descriptor left: the period's next timer cannot be made.
    const int limit = noTimerLimit(pid);
    QVERIFY2(limit > 2, "the program's timer descriptor cannot be found");
    QVERIFY(setFileLimit(pid, limit, limits.hard));

    QVERIFY(m_zumpel->click(point, kBarAnchors));
    QList<quint64> open;
    QVERIFY2(QTest::qWaitFor([&] { return !(open = boxes()).isEmpty(); }, kPatientMs),
             "no error box opened");
    const quint64 first = open.first();
    QCOMPARE(m_session.windowTitle(first), kMainTitle);

    // Every box is answered with Enter; after the first one, none may come in the time the bar
    // would take to repeat many times over.
    int answered = 0;
    const auto answer = [&](quint64 box) {
        if (m_session.activate(box) && m_session.key({QStringLiteral("Return")}))
            ++answered;
    };
    answer(first);
    QVERIFY2(QTest::qWaitFor([&] { return !m_session.isViewable(first); }, 10000),
             "Enter did not close the error box");
    QDeadlineTimer quiet(3000);
    while (!quiet.hasExpired() && answered < 10) {
        for (quint64 box : boxes())
            answer(box);
        QTest::qWait(100);
    }
    QVERIFY(setFileLimit(pid, limits.soft, limits.hard));
    QVERIFY2(answered == 1,
             qPrintable(QStringLiteral("%1 error boxes for one click").arg(answered)));

    // Timers are to be had again: the bar stays where the one click put it, near its left end,
    // and does not run on towards its maximum by itself.
    QTest::qWait(2000);
    QVERIFY2(boxes().isEmpty(), "another error box opened");
    QVERIFY(pointerAway());
    const QImage after = m_session.settledScreenshot();
    const QList<int> changed = changedColumns(atStart, after, bar);
    QVERIFY2(!changed.isEmpty(), "the click did not move the bar");
    QVERIFY2(changed.last() < bar.width() / 3,
             qPrintable(QStringLiteral("the bar changed up to %1 px from its left end of %2 px")
                            .arg(changed.last())
                            .arg(bar.width())));

    // And it works as before: a click on the right arrow is one step, with no box.
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));
    QTest::qWait(1000);
    QVERIFY2(boxes().isEmpty(), "an error box opened with timers to be had");
    QVERIFY(m_zumpel->process().state() == QProcess::Running);
}

// With no file descriptor left, every click either works or brings one error box, and the
// program goes on. Qt's painting hands large fills to worker threads, which end after 30 s
// without work and would need descriptors to start again: the clicks come after that (the
// Windows build paints on its one thread).
void ErrorBoxDesktopTest::clicksWithNoDescriptorLeft()
{
    const qint64 pid = m_zumpel->process().processId();
    const FileLimits limits = fileLimits(pid);
    QVERIFY2(limits.soft > 0 && limits.hard > 0, "the program's limits cannot be read");
    if (!underWine())
        QTest::qWait(35000);
    QVERIFY(setFileLimit(pid, lowestFreeDescriptor(pid), limits.hard));

    const QList<std::pair<const char*, std::function<bool()>>> clicks{
        {"the right arrow of the horizontal step's bar",
         [&] { return m_zumpel->clickArrow(kStepXBar, true); }},
        {"the right arrow of the period's bar",
         [&] { return m_zumpel->clickArrow(kPeriodBar, true); }},
        {"the start button", [&] { return m_zumpel->clickStart(); }},
        {"the left arrow of the vertical step's bar",
         [&] { return m_zumpel->clickArrow(kStepYBar, false); }},
        {"the stop button", [&] { return m_zumpel->clickStop(); }},
    };
    for (const auto& [what, click] : clicks) {
        QVERIFY2(click(), what);
        const int answered = answerBoxes(2000);
        QVERIFY2(m_zumpel->process().state() == QProcess::Running,
                 qPrintable(
                     QStringLiteral("a click on %1 ended the program: %2")
                         .arg(QLatin1String(what),
                              QString::fromLocal8Bit(m_zumpel->process().readAllStandardError()))));
        QVERIFY2(answered <= 1, qPrintable(QStringLiteral("%1 error boxes for a click on %2")
                                               .arg(answered)
                                               .arg(QLatin1String(what))));
    }

    // Descriptors are to be had again: the program works as before, with no box.
    QVERIFY(setFileLimit(pid, limits.soft, limits.hard));
    QVERIFY(m_zumpel->clickArrow(kPeriodBar, true));
    QCOMPARE(answerBoxes(1000), 0);
    QVERIFY(m_zumpel->process().state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(ErrorBoxDesktopTest)
#include "tst_errorbox_desktop.moc"
