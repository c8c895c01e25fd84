/*
 * Prints the normal console report and adds the requested ratios at its end. compare() queues
 * pairs of names, ReportRuns() keeps a copy of each run that has figures, and Finalize() looks up
 * both sides of each pair among those copies. Pairs therefore have to be queued before Finalize()
 * runs.
 */
#include "Ratios.h"

#include <ostream>

void RatioReporter::compare(std::string subject, std::string baseline, std::string figure,
                            std::string aggregate)
{
    m_comparisons.push_back(
        {std::move(subject), std::move(baseline), std::move(figure), std::move(aggregate)});
}

namespace {

// Google Benchmark 1.8 replaced a run's error flag with the reason it was skipped: a run
// that stopped early, with an error or a message, has no figures to compare.
template <typename Run> bool stoppedEarly(const Run& run)
{
    // The condition depends on the template parameter, so the branch naming an absent member is
    // discarded instead of failing to compile.
    if constexpr (requires { run.skipped; })
        return static_cast<bool>(run.skipped);
    else
        return run.error_occurred;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        if (!stoppedEarly(run))
            m_runs.push_back(run);
    ConsoleReporter::ReportRuns(runs);
}

bool RatioReporter::lookup(const std::string& name, const Comparison& c, double& value) const
{
    const Run* found = nullptr;
    for (const Run& run : m_runs) {
        // A prefix test, where the first reported match wins: "BM_Start/minimal_window" also fits
        // "BM_Start/minimal_window_text/...", and a trailing slash tells them apart. Plain runs
        // have an empty aggregate name.
        if (run.benchmark_name().rfind(name, 0) == 0 && run.aggregate_name == c.aggregate) {
            found = &run;
            break;
        }
    }
    if (!found)
        return false;
    const Run& run = *found;
    const std::string& figure = c.figure;
    if (figure == "cpu") {
        // Adjusted times are in the run's own time unit, so both sides of a ratio need the same
        // one.
        value = run.GetAdjustedCPUTime();
    } else if (figure == "real") {
        value = run.GetAdjustedRealTime();
    } else {
        const auto counter = run.counters.find(figure);
        if (counter == run.counters.end())
            return false;
        value = counter->second.value;
    }
    return true;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    if (!m_comparisons.empty())
        out << "\nRatios (subject / baseline, same run):\n";
    for (const Comparison& c : m_comparisons) {
        double subject = 0;
        double baseline = 0;
        out << "  " << c.subject << " / " << c.baseline << " [" << c.figure
            << (c.aggregate.empty() ? "" : ", " + c.aggregate) << "]: ";
        if (!lookup(c.subject, c, subject) || !lookup(c.baseline, c, baseline)) {
            out << "not measured\n";
            continue;
        }
        // A short idle run can use 0 ticks; the subject is then printed alone instead of dividing.
        if (baseline == 0) {
            out << "baseline is 0, subject " << subject << "\n";
            continue;
        }
        // Subject 30 and baseline 20 print as 1.5  (30 / 20).
        out << subject / baseline << "  (" << subject << " / " << baseline << ")\n";
    }
}
