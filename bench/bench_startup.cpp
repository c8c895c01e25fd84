// What the window descriptions cost at start-up: the program's three windows created from
// their descriptions (read, parsed, applied to new components, the main window's native
// window made), against the same three windows built by hand on Qt Widgets by the peer in
// bench/peer, in the same run. Cold: the first build in a fresh process, as at a real start,
// where fonts, styles and Qt's own first-use work are paid (each repetition starts this
// benchmark again as a child that builds one side once and reports the time). Warm: built
// again and again in one process, which leaves only the work that is paid every time. Neither is
// shown: what showing and painting cost is the same Qt work on both sides and is measured from
// outside by bench_process. The parse of the three texts alone is measured as well, to split the
// difference between reading and applying.

#include "Ratios.h"
#include "bench_startup_peer.h"

#include "support/ProgramFixture.h"

#include "vcl/Resources.h"
#include "vcl/description/DescriptionParser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstring>
#include <string>
#include <vector>

using namespace Vcl;

namespace {

// The program's own start-up, as main() runs it.
void buildProgramWindows()
{
    ProgramFixture::create();
    ProgramFixture::destroy();
}

void buildPeerWindows()
{
    PeerWindows windows;
}

void BM_ProgramWindowsWarm(benchmark::State& state)
{
    for (auto _ : state)
        buildProgramWindows();
}

void BM_PeerWindowsWarm(benchmark::State& state)
{
    for (auto _ : state)
        buildPeerWindows();
}

// The child's side of a cold run: builds one side's windows once and prints how long it took.
int buildOnceAndReport(void (*build)())
{
    QElapsedTimer timer;
    timer.start();
    build();
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed()));
    return 0;
}

void coldRuns(benchmark::State& state, const char* side)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(side)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child build failed");
            return;
        }
        bool ok = false;
        const double ns = child.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("the child printed no time");
            return;
        }
        state.SetIterationTime(ns / 1e9);
    }
}

void BM_ProgramWindowsCold(benchmark::State& state)
{
    coldRuns(state, "--build-program-once");
}
void BM_PeerWindowsCold(benchmark::State& state)
{
    coldRuns(state, "--build-peer-once");
}

std::string resourceText(const char* path)
{
    const std::optional<Resources::Bytes> bytes = Resources::find(path);
    if (!bytes)
        qFatal("%s is not built into the program", path);
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

// From the UTF-8 a description is stored as, as readDescription parses it.
void BM_ParseDescriptions(benchmark::State& state)
{
    std::vector<std::string> texts;
    std::vector<String> names;
    for (const char* path : {":/forms/Unit1.form", ":/forms/Unit2.form", ":/forms/Unit3.form"}) {
        texts.push_back(resourceText(path));
        names.emplace_back(path);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            benchmark::DoNotOptimize(parseDescription(texts[i], names[i]));
    }
}

} // namespace

BENCHMARK(BM_ProgramWindowsCold)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15);
BENCHMARK(BM_PeerWindowsCold)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15);
BENCHMARK(BM_ProgramWindowsWarm)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_PeerWindowsWarm)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_ParseDescriptions)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--build-program-once") == 0)
        return buildOnceAndReport(buildProgramWindows);
    if (argc == 2 && std::strcmp(argv[1], "--build-peer-once") == 0)
        return buildOnceAndReport(buildPeerWindows);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    reporter.compare("BM_ProgramWindowsCold", "BM_PeerWindowsCold", "real", "median");
    reporter.compare("BM_ProgramWindowsWarm", "BM_PeerWindowsWarm", "real", "median");
    reporter.compare("BM_ParseDescriptions", "BM_ProgramWindowsWarm", "real", "median");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
