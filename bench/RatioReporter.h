#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Console output as usual, and afterwards each figure as a ratio against the baseline
// measured in the same run, which holds on a noisy machine where the times do not.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name().substr(0, run.benchmark_name().find('/'));
            m_times[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                m_counters[name + ":" + counter] = value;
        }
    }

    double time(const std::string& name) const { return m_times.at(name); }
    double counter(const std::string& name, const std::string& counter) const
    {
        return m_counters.at(name + ":" + counter);
    }

    void printRatio(const char* figure, double value, double baseline, const char* goal) const
    {
        std::printf("%-58s %6.3fx  (goal %s)\n", figure, value / baseline, goal);
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_counters;
};
