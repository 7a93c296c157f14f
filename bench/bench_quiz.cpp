// Quizzes: the time per question and the peak memory of a quiz of 1,000 questions
// against one of 10, each written whole, pictures and all, to /dev/null.
#include "PeakMemory.h"
#include "QuizFile.h"
#include "RatioReporter.h"

#include <QGuiApplication>

#include <vector>

namespace {

// Each iteration writes a whole quiz; the counters give the time per question, on the
// clock and in processor time, and the peak memory of the process while it wrote.
void quiz(benchmark::State& state)
{
    const int questions = static_cast<int>(state.range(0));
    std::vector<double> perQuestion, cpuPerQuestion;
    double peak = 0;
    for (auto _ : state) {
        resetPeakResident();
        double cpu = 0;
        perQuestion.push_back(microsecondsOf([&] {
            cpu = cpuMicrosecondsOf([&] {
                writeQuizFile(
                    QStringLiteral("/dev/null"), {questions, 12345, {spanishCatalogue(), ","}});
            });
        }) / questions);
        cpuPerQuestion.push_back(cpu / questions);
        peak = std::max(peak, peakResidentKb());
        state.SetIterationTime(perQuestion.back() * questions / 1e6);
    }
    state.counters["per_question_us"] = median(perQuestion);
    state.counters["cpu_per_question_us"] = median(cpuPerQuestion);
    state.counters["peak_kb"] = peak;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("quiz_10", quiz)->Arg(10)->UseManualTime()->Iterations(100);
    benchmark::RegisterBenchmark("quiz_1000", quiz)->Arg(1000)->UseManualTime()->Iterations(3);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("processor time per question: quiz of 1,000 / quiz of 10",
        "quiz_1000:cpu_per_question_us", "quiz_10:cpu_per_question_us", "<= 1.2x");
    reporter.printRatio("clock time per question: quiz of 1,000 / quiz of 10",
        "quiz_1000:per_question_us", "quiz_10:per_question_us", "reported");
    reporter.printRatio("peak memory: quiz of 1,000 / quiz of 10", "quiz_1000:peak_kb",
        "quiz_10:peak_kb", "<= 1.2x");
    return 0;
}
