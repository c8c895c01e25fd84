// The program's command line: which arguments reach Qt, and when the program only answers
// --help or --version.

#include "vcl/startup/CommandLine.h"

#include <QTest>

#include <vector>

using namespace Vcl;
using Request = CommandLine::Request;

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs argumentsForQt once for each row this function adds.
    void argumentsForQt_data();
    void argumentsForQt();
};

void CommandLineTest::argumentsForQt_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("request");
    QTest::addColumn<QStringList>("forQt"); // after the program's name

    // Requests travel as int, so the enum need not be known to Qt's meta-type system.
    const auto run = int(Request::Run);
    QTest::newRow("none") << QStringList{} << run << QStringList{};
    QTest::newRow("where the windows go")
        << QStringList{"-platform", "offscreen", "--display", ":5"} << run
        << QStringList{"-platform", "offscreen", "--display", ":5"};
    // An option's value is dropped along with it: neither "X" nor "a.qss" may be left behind as an
    // argument of its own.
    QTest::newRow("what they look like is not Qt's to change")
        << QStringList{"-reverse", "-qwindowtitle",    "X",     "-style",
                       "fusion",   "-stylesheet",      "a.qss", "-session",
                       "s",        "-qwindowgeometry", "1x1",   "-platformpluginpath",
                       "/tmp"}
        << run << QStringList{};
    QTest::newRow("anything else")
        << QStringList{"file.txt", "--fullscreen", "-"} << run << QStringList{};
    // With no value to go with it, the option is dropped, not passed on alone.
    QTest::newRow("-display without its value") << QStringList{"-display"} << run << QStringList{};
    QTest::newRow("--help") << QStringList{"--help"} << int(Request::Help) << QStringList{};
    // The search for -h goes on past an argument that is itself dropped.
    QTest::newRow("-h after others")
        << QStringList{"-reverse", "-h"} << int(Request::Help) << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << int(Request::Version)
                               << QStringList{};
    QTest::newRow("the first of both counts")
        << QStringList{"--version", "--help"} << int(Request::Version) << QStringList{};
}

void CommandLineTest::argumentsForQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QStringList, forQt);

    // Owns the bytes that argv points into, so it is filled before the pointers are taken and must
    // outlive commandLine.
    std::vector<QByteArray> storage{QByteArrayLiteral("zumpel")};
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // Ends the array as main's argv ends; the count comes from storage and leaves this null out.
    argv.push_back(nullptr);

    CommandLine commandLine(int(storage.size()), argv.data());
    QCOMPARE(int(commandLine.request()), request);
    // For Help and Version the Qt arguments are not compared.
    if (commandLine.request() != Request::Run)
        return;
    QStringList reaching;
    for (int i = 0; i < commandLine.qtArgc(); ++i)
        reaching += QString::fromUtf8(commandLine.qtArgv()[i]);
    QCOMPARE(reaching, QStringList{"zumpel"} + forQt);
    // The shortened list must end in a null as well, right after its last kept argument.
    QCOMPARE(commandLine.qtArgv()[commandLine.qtArgc()], nullptr);
}

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
