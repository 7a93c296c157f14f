#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

inline double median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double microsecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The processor time the process spent on the work: unlike the time on the clock, it
// does not grow while other programs have the processor.
inline double cpuMicrosecondsOf(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Console output as usual, then each figure as a ratio against the baseline measured in
// the same run, which holds on a noisy machine where the times themselves do not.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name().substr(0, run.benchmark_name().find('/'));
            m_figures[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                m_figures[name + ":" + counter] = value;
        }
    }

    // A figure is a benchmark's time, or "benchmark:counter"; figures that did not run
    // (left out by --benchmark_filter) print nothing. The scale makes figures of
    // different sizes comparable, such as times of inputs of different lengths.
    void printRatio(const char* what, const std::string& figure, const std::string& baseline,
        const char* goal, double scale = 1) const
    {
        const auto value = m_figures.find(figure);
        const auto base = m_figures.find(baseline);
        if (value != m_figures.end() && base != m_figures.end())
            std::printf(
                "%-56s %6.3fx  (goal %s)\n", what, scale * value->second / base->second, goal);
    }

private:
    std::map<std::string, double> m_figures;
};
