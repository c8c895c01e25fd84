#pragma once

// The console report of Google Benchmark, followed by the ratio of each benchmark to its
// baseline as measured in the same run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Compares one figure of subject with the same figure of baseline: "cpu" or "real" time per
    // iteration, or the name of a counter. A name stands for the first benchmark whose printed
    // name begins with it; with an aggregate ("median"), for that aggregate of its repetitions.
    void compare(std::string subject, std::string baseline, std::string figure,
                 std::string aggregate = {});

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Comparison
    {
        std::string subject;
        std::string baseline;
        std::string figure;
        std::string aggregate;
    };

    bool lookup(const std::string& name, const Comparison& c, double& value) const;

    std::vector<Comparison> m_comparisons;
    std::vector<Run> m_runs;
};
