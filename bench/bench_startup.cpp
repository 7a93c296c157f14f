// Start-up time and peak memory of the program against the bare baseline window: each
// iteration starts the process afresh and waits for its first painted frame.
#include "RatioReporter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>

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

void startUp(benchmark::State& state, const std::string& program)
{
    double peakKb = 0;
    for (auto _ : state) {
        const FirstFrame frame = startAndWait(program);
        state.SetIterationTime(frame.seconds);
        peakKb = std::max(peakKb, frame.peakResidentKb);
    }
    state.counters["peak_rss_kB"] = peakKb;
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string folder = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1);
    benchmark::Initialize(&argc, argv);

    for (const char* program : {"startup_baseline", "startup_program"})
        benchmark::RegisterBenchmark(program, startUp, folder + program)
            ->UseManualTime()
            ->Iterations(40)
            ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("start-up to first painted frame / bare window",
        reporter.time("startup_program"), reporter.time("startup_baseline"), "<= 1.05x");
    reporter.printRatio("peak resident memory after first paint / bare window",
        reporter.counter("startup_program", "peak_rss_kB"),
        reporter.counter("startup_baseline", "peak_rss_kB"), "<= 1.10x");
    return 0;
}
