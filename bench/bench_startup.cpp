// Start-up time and peak memory of the program against the bare baseline window: each
// iteration starts the process afresh and waits for its first painted frame.
#include "RatioReporter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct FirstFrame {
    double seconds;
    double peakResidentKb;
};

FirstFrame startAndWait(const std::string& program)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const long long started = monotonicNow();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) != 0)
        throw std::runtime_error("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    char line[64] = {};
    FILE* reader = fdopen(output[0], "r");
    const bool reported = std::fgets(line, sizeof line, reader) != nullptr;
    std::fclose(reader);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0;
    long peakKb = 0;
    if (!reported || std::sscanf(line, "%lld %ld", &painted, &peakKb) != 2)
        throw std::runtime_error(program + " reported no painted frame");
    return {static_cast<double>(painted - started) / 1e9, static_cast<double>(peakKb)};
}

// The program and the baseline start in turn, so that whatever else the machine does
// weighs on both alike; the medians of each are compared.
void startUpInTurn(benchmark::State& state, const std::string& folder)
{
    std::vector<double> program, baseline;
    double programPeakKb = 0, baselinePeakKb = 0;
    for (auto _ : state) {
        const FirstFrame bare = startAndWait(folder + "startup_baseline");
        const FirstFrame ours = startAndWait(folder + "startup_program");
        baseline.push_back(bare.seconds);
        program.push_back(ours.seconds);
        baselinePeakKb = std::max(baselinePeakKb, bare.peakResidentKb);
        programPeakKb = std::max(programPeakKb, ours.peakResidentKb);
        state.SetIterationTime(ours.seconds);
    }
    state.counters["program_ms"] = median(program) * 1e3;
    state.counters["baseline_ms"] = median(baseline) * 1e3;
    state.counters["program_peak_kB"] = programPeakKb;
    state.counters["baseline_peak_kB"] = baselinePeakKb;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string self(argv[0]);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("startup", startUpInTurn, self.substr(0, self.rfind('/') + 1))
        ->UseManualTime()
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("start-up to first painted frame / bare window", "startup:program_ms",
        "startup:baseline_ms", "<= 1.05x");
    reporter.printRatio("peak resident memory after first paint / bare window",
        "startup:program_peak_kB", "startup:baseline_peak_kB", "<= 1.10x");
    return 0;
}
