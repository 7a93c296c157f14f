// Worksheets: the time per exercise and the peak memory of a sheet of 1,000 exercises
// against one of 10, without and with the exercises worked out, and one graph drawn through the PDF page writer against the same
// primitives drawn straight on a QPdfWriter.
#include "Examples.h"
#include "GraphRenderer.h"
#include "PdfPageWriter.h"
#include "PeakMemory.h"
#include "RatioReporter.h"
#include "Worksheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// Takes a document and forgets it, so that only the drawing and the PDF engine count.
class DiscardingDevice final : public QIODevice {
public:
    DiscardingDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

void writeSheet(int exercises, bool withSolutions)
{
    DiscardingDevice device;
    PdfPageWriter pages(device, QPageSize(QPageSize::A4), Qt::white, QStringLiteral("bench"));
    writeWorksheet({exercises, 12345, {spanishCatalogue(), ","}, withSolutions}, pages);
    pages.finish();
}

// Each iteration writes a whole sheet, with its worked solutions when the second argument
// is 1; the counters give the time per exercise and the peak memory of the process while
// it wrote.
void worksheet(benchmark::State& state)
{
    const int exercises = static_cast<int>(state.range(0));
    const bool withSolutions = state.range(1) != 0;
    std::vector<double> perExercise;
    double peak = 0;
    for (auto _ : state) {
        resetPeakResident();
        perExercise.push_back(microsecondsOf([&] { writeSheet(exercises, withSolutions); }) / exercises);
        peak = std::max(peak, peakResidentKb());
        state.SetIterationTime(perExercise.back() * exercises / 1e6);
    }
    state.counters["per_exercise_us"] = median(perExercise);
    state.counters["peak_kb"] = peak;
}

// The frame and the primitives drawGraph makes of the largest example, in twips straight
// onto the page.
void drawPlainGraph(QPainter& painter)
{
    const QRectF area(30, 30, 4515, 2835);
    painter.save();
    painter.setPen(QPen(Qt::black, 15));
    painter.drawRect(QRectF(7.5, 7.5, 4560, 2880));
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.fillRect(QRectF(QPointF(), area.size()), Qt::white);
    const auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2, const QColor& colour) {
        painter.setPen(QPen(colour, 15, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    const auto print = [&](qreal x, qreal y, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(QPointF(x, y), area.size()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    painter.setFont(font);
    line(1, 2000, 6000, 2000, Qt::blue);
    line(250, 1, 250, 2100, Qt::blue);
    line(250, 2000, 2290, 920, Qt::red);
    line(2290, 920, 3610, 320, Qt::red);
    line(3610, 320, 4330, 2000, Qt::red);
    line(2290, 1950, 2290, 2050, Qt::black);
    print(2290, 2050, QStringLiteral("17"));
    line(3610, 1950, 3610, 2050, Qt::black);
    print(3610, 2050, QStringLiteral("28"));
    line(4330, 1950, 4330, 2050, Qt::black);
    print(4330, 2050, QStringLiteral("34"));
    line(200, 920, 300, 920, Qt::black);
    print(300, 920, QStringLiteral("9,00"));
    line(200, 320, 300, 320, Qt::black);
    print(300, 320, QStringLiteral("14,00"));
    painter.fillRect(QRectF(4000, 2300, 15, 15), QColor(255, 255, 255));
    print(4000, 2300, QStringLiteral("t (s)"));
    painter.fillRect(QRectF(320, 100, 15, 15), QColor(155, 255, 255));
    print(320, 100, QStringLiteral(" d  (m)"));
    painter.restore();
}

// A page each, in turn: the graph through the page writer, and the plain primitives.
void pdfGraphInTurn(benchmark::State& state)
{
    DiscardingDevice pagesDevice, plainDevice;
    PdfPageWriter pages(pagesDevice, QPageSize(QPageSize::A4), Qt::white, QStringLiteral("bench"));
    QPdfWriter plainWriter(&plainDevice);
    plainWriter.setResolution(1440);
    QPainter plain(&plainWriter);
    const ExampleState example = exampleOf(17, 9, 28, 14, 34);

    std::vector<double> throughWriter, straight;
    for (auto _ : state) {
        throughWriter.push_back(microsecondsOf([&] {
            pages.startPage();
            drawGraph(example, pages.graphArea(0, 0, graphPictureWidth, graphPictureHeight),
                {spanishCatalogue(), ","});
        }));
        straight.push_back(microsecondsOf([&] {
            plainWriter.newPage();
            drawPlainGraph(plain);
        }));
        state.SetIterationTime(throughWriter.back() / 1e6);
    }
    state.counters["page_writer_us"] = median(throughWriter);
    state.counters["qpainter_us"] = median(straight);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("worksheet_10", worksheet)
        ->Args({10, 0})
        ->UseManualTime()
        ->Iterations(200);
    benchmark::RegisterBenchmark("worksheet_1000", worksheet)
        ->Args({1000, 0})
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("solutions_10", worksheet)
        ->Args({10, 1})
        ->UseManualTime()
        ->Iterations(100);
    benchmark::RegisterBenchmark("solutions_1000", worksheet)
        ->Args({1000, 1})
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("pdf_graph", pdfGraphInTurn)->UseManualTime()->Iterations(3000);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("time per exercise: sheet of 1,000 / sheet of 10",
        "worksheet_1000:per_exercise_us", "worksheet_10:per_exercise_us", "<= 1.2x");
    reporter.printRatio("peak memory: sheet of 1,000 / sheet of 10", "worksheet_1000:peak_kb",
        "worksheet_10:peak_kb", "<= 1.2x");
    reporter.printRatio("worked solutions, time per exercise: sheet of 1,000 / sheet of 10",
        "solutions_1000:per_exercise_us", "solutions_10:per_exercise_us", "<= 1.2x");
    reporter.printRatio("worked solutions, peak memory: sheet of 1,000 / sheet of 10",
        "solutions_1000:peak_kb", "solutions_10:peak_kb", "<= 1.2x");
    reporter.printRatio("one graph on the PDF page writer / plain QPainter on QPdfWriter",
        "pdf_graph:page_writer_us", "pdf_graph:qpainter_us", "<= 1.2x");
    return 0;
}
