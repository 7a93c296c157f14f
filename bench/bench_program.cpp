// The graph through the real picture box against plain QPainter calls, and the two
// clicks on the offscreen window against the logic they run.
#include "AnswerBox.h"
#include "AnswerJudge.h"
#include "ClockRandomSource.h"
#include "DrawingSurface.h"
#include "Drill.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "Examples.h"
#include "FileProgressStore.h"
#include "Form1.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "RatioReporter.h"
#include "ResultTexts.h"
#include "StudentProgress.h"
#include "TextBox.h"
#include "Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <chrono>
#include <functional>
#include <vector>

namespace {

// The same nineteen primitives as drawGraph makes of the largest example, straight onto
// an image of the picture box's size in the window's font, erased first as the picture
// box is.
class PlainPainterGraph {
public:
    explicit PlainPainterGraph(const QFont& font)
        : m_font(font)
    {
    }

    void draw()
    {
        m_image.fill(QColor(255, 255, 192));
        QPainter painter(&m_image);
        painter.setFont(m_font);
        painter.setPen(QColor(0, 0, 255));
        painter.drawLine(QPointF(0, 133), QPointF(400, 133));
        painter.drawLine(QPointF(16, 0), QPointF(16, 140));
        painter.setPen(QColor(255, 0, 0));
        painter.drawLine(QPointF(16, 133), QPointF(152, 61));
        painter.drawLine(QPointF(152, 61), QPointF(240, 21));
        painter.drawLine(QPointF(240, 21), QPointF(288, 133));
        painter.setPen(QColor(0, 0, 0));
        painter.drawLine(QPointF(152, 130), QPointF(152, 136));
        print(painter, 152, 136, QStringLiteral("17"));
        painter.drawLine(QPointF(240, 130), QPointF(240, 136));
        print(painter, 240, 136, QStringLiteral("28"));
        painter.drawLine(QPointF(288, 130), QPointF(288, 136));
        print(painter, 288, 136, QStringLiteral("34"));
        painter.drawLine(QPointF(13, 61), QPointF(20, 61));
        print(painter, 20, 61, QStringLiteral("9.00"));
        painter.drawLine(QPointF(13, 21), QPointF(20, 21));
        print(painter, 20, 21, QStringLiteral("14.00"));
        painter.fillRect(QRectF(266, 153, 1, 1), QColor(255, 255, 255));
        print(painter, 266, 153, QStringLiteral("t (s)"));
        painter.fillRect(QRectF(21, 6, 1, 1), QColor(155, 255, 255));
        print(painter, 21, 6, QStringLiteral(" d  (m)"));
    }

private:
    void print(QPainter& painter, qreal x, qreal y, const QString& text)
    {
        painter.drawText(QRectF(QPointF(x, y), m_image.size()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }

    QImage m_image{301, 189, QImage::Format_RGB32};
    QFont m_font;
};

// The picture box and the plain painter draw in turn, so that whatever else the machine
// does weighs on both alike; the medians of each are compared.
void drawGraphInTurn(benchmark::State& state)
{
    Translations spanish(QStringLiteral("es"));
    Form1 form(spanish);
    form.show();
    auto* box = form.findChild<PictureBox*>(QStringLiteral("Picture1"));
    const ExampleState example = exampleOf(17, 9, 28, 14, 34);
    PlainPainterGraph plain(form.font());

    std::vector<double> pictureBox, painter;
    for (auto _ : state) {
        pictureBox.push_back(microsecondsOf([&] {
            box->surface().clearSurface();
            drawGraph(example, box->surface(), {spanishCatalogue(), "."});
        }));
        painter.push_back(microsecondsOf([&] { plain.draw(); }));
        state.SetIterationTime(pictureBox.back() / 1e6);
    }
    state.counters["pictureBox_us"] = median(pictureBox);
    state.counters["qpainter_us"] = median(painter);
}

QPushButton* button(Form1& form, const char* name)
{
    return form.findChild<QPushButton*>(QLatin1String(name));
}

void clickNuevoEjemplo(benchmark::State& state)
{
    Translations spanish(QStringLiteral("es"));
    Form1 form(spanish);
    form.show();
    QPushButton* command1 = button(form, "Command1");
    for (auto _ : state)
        QTest::mouseClick(command1, Qt::LeftButton);
}

void clickCalcula(benchmark::State& state)
{
    Translations spanish(QStringLiteral("es"));
    Form1 form(spanish);
    form.show();
    QTest::mouseClick(button(form, "Command1"), Qt::LeftButton);
    QPushButton* command2 = button(form, "Command2");
    for (auto _ : state)
        QTest::mouseClick(command2, Qt::LeftButton);
}

class DiscardedText final : public TextBox {
public:
    void setText(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    std::string typedText() const override { return {}; }
    void markLines(const std::vector<LineMark>& marks, std::string_view) override
    {
        benchmark::DoNotOptimize(marks.data());
    }
};

const std::vector<std::pair<const char*, QString>> typedAnswers{
    {"Text1", QStringLiteral("recorrido total = 18 m")},
    {"Text2", QStringLiteral("veloc 1 = 1,5\nveloc 2 = 0.5\nveloc 3 = -2,25")},
    {"Text3", QStringLiteral("d1 = 6 m; t = 4 s\nd2 = 9 m; t = 10 s\nd3 = 0 m; t = 14 s")},
};

// Fills the window's three boxes with the typed answers, or blanks them as the program
// does. Typing leaves an undo step, as the student's own text does; the program's text
// none.
void fillBoxes(const QWidget& window, bool typed)
{
    for (const auto& [name, text] : typedAnswers) {
        auto* box = window.findChild<QPlainTextEdit*>(QLatin1String(name));
        box->setPlainText(QStringLiteral(" "));
        if (typed) {
            QTextCursor cursor(box->document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
        }
    }
}

// "Calcula" on the window, in turn with answers typed into all three boxes and with the
// boxes as the program left them; the medians of each are compared.
void clickCalculaTypedInTurn(benchmark::State& state)
{
    Translations spanish(QStringLiteral("es"));
    Form1 form(spanish);
    form.show();
    QTest::mouseClick(button(form, "Command1"), Qt::LeftButton);
    QPushButton* command2 = button(form, "Command2");
    std::vector<double> typed, untyped;
    for (auto _ : state) {
        fillBoxes(form, true);
        typed.push_back(microsecondsOf([&] { QTest::mouseClick(command2, Qt::LeftButton); }));
        fillBoxes(form, false);
        untyped.push_back(microsecondsOf([&] { QTest::mouseClick(command2, Qt::LeftButton); }));
        state.SetIterationTime(typed.back() / 1e6);
    }
    state.counters["typed_us"] = median(typed);
    state.counters["untyped_us"] = median(untyped);
}

// "Calcula" with answers typed into all three boxes, as the window's drill runs it: in
// turn counted in the student's progress, kept in its file as the window keeps it, and
// not counted at all; the medians of each are compared. The file is written once the
// event loop is free again, after the click was answered: that is timed apart. Each goes
// first every other time, so that neither always follows the writing.
void calculaCountingInTurn(benchmark::State& state)
{
    QTemporaryDir folder;
    QWidget window;
    auto* picture = new PictureBox(Qt::white, &window);
    picture->setGeometry(0, 0, 301, 189);
    AnswerBoxes boxes;
    const std::pair<Answer, const char*> boxNames[] = {{Answer::TotalDistance, "Text1"},
        {Answer::Velocities, "Text2"}, {Answer::DistancesAndTimes, "Text3"}};
    for (const auto& [answer, name] : boxNames) {
        auto* box = new AnswerBox(&window);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(310, 70 * int(answer), 270, 65);
        boxes[answer] = &box->textBox();
    }
    window.show();
    Drill drill(std::make_unique<ClockRandomSource>(), picture->surface(), boxes,
        {spanishCatalogue(), "."});
    StudentProgress progress(
        std::make_unique<FileProgressStore>(folder.filePath(QStringLiteral("progreso.txt"))),
        window, drill.textFormat());
    drill.newExample();
    std::vector<double> counting, notCounting, keeping;
    const auto calculate = [&](ProgressKeeper* keeper, std::vector<double>& times) {
        drill.keepProgressIn(keeper);
        fillBoxes(window, true);
        times.push_back(microsecondsOf([&] { drill.calculate(); }));
        return microsecondsOf([] { QCoreApplication::processEvents(); });
    };
    bool countingFirst = true;
    for (auto _ : state) {
        if (!countingFirst)
            calculate(nullptr, notCounting);
        keeping.push_back(calculate(&progress.keeper(), counting));
        if (countingFirst)
            calculate(nullptr, notCounting);
        countingFirst = !countingFirst;
        state.SetIterationTime(counting.back() / 1e6);
    }
    state.counters["counting_us"] = median(counting);
    state.counters["not_counting_us"] = median(notCounting);
    state.counters["keeping_us"] = median(keeping);
}

// A megabyte pasted into the velocities box and "Calcula" pressed, in turn as one line
// without blanks and as lines of 60 characters; the box keeps what fits of either.
void pasteAndCalculaInTurn(benchmark::State& state)
{
    Translations spanish(QStringLiteral("es"));
    Form1 form(spanish);
    form.show();
    QTest::mouseClick(button(form, "Command1"), Qt::LeftButton);
    QPushButton* command2 = button(form, "Command2");
    auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    constexpr qsizetype megabyte = 1 << 20;
    const QString oneLine(megabyte, QLatin1Char('7'));
    const QString lines = QString(QString(59, QLatin1Char('7')) + QLatin1Char('\n'))
                              .repeated(megabyte / 60 + 1)
                              .left(megabyte);
    const auto pasteAndCalcula = [&](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        return microsecondsOf([&] {
            box->selectAll();
            box->paste();
            QTest::mouseClick(command2, Qt::LeftButton);
        });
    };
    std::vector<double> single, many;
    for (auto _ : state) {
        single.push_back(pasteAndCalcula(oneLine));
        many.push_back(pasteAndCalcula(lines));
        state.SetIterationTime(single.back() / 1e6);
    }
    state.counters["one_line_us"] = median(single);
    state.counters["lines_us"] = median(many);
}

const ExampleState workedExample = exampleOf(4, 6, 10, 9, 14);

void judgeTypicalBox(benchmark::State& state)
{
    const std::string typed = "veloc 1 = 1,5\nveloc 2 = 0.5\nveloc 3 = -2,25";
    for (auto _ : state)
        benchmark::DoNotOptimize(judgeVelocities(workedExample, typed));
}

// A paste of the given size on one line, the hardest case as every number of the line is
// read: answer-like text with units, signs, fractions and noise.
std::string pasteOf(std::size_t bytes)
{
    const std::string pattern = "v = -2,25 m/s; d1 = 6 m, t = 4 s 3/2 1.2.3 NaN \u2212"
                                "7 ";
    std::string paste;
    while (paste.size() + pattern.size() <= bytes)
        paste += pattern;
    return paste + std::string(bytes - paste.size(), 'x');
}

void judgePaste(benchmark::State& state)
{
    const std::string paste = pasteOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(judgeVelocities(workedExample, paste));
        benchmark::DoNotOptimize(judgeDistancesAndTimes(workedExample, paste));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void generateSolveAndWrite(benchmark::State& state)
{
    ExampleState example;
    example.originX = 250;
    example.unitTwips = 120;
    ClockRandomSource random;
    DiscardedText text1, text2, text3;
    AnswerBoxes boxes;
    boxes[Answer::TotalDistance] = &text1;
    boxes[Answer::Velocities] = &text2;
    boxes[Answer::DistancesAndTimes] = &text3;
    const TextFormat format{spanishCatalogue(), "."};
    for (auto _ : state) {
        generateExample(example, random);
        solveExample(example);
        buildResultTexts(example, boxes, format);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The windows' progress goes to Qt's test folders, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("drawGraph", drawGraphInTurn)->UseManualTime()->Iterations(20000);
    benchmark::RegisterBenchmark("click_NuevoEjemplo", clickNuevoEjemplo);
    benchmark::RegisterBenchmark("click_Calcula", clickCalcula);
    benchmark::RegisterBenchmark("logic_generate_solve_texts", generateSolveAndWrite);
    benchmark::RegisterBenchmark("click_Calcula_typed", clickCalculaTypedInTurn)
        ->UseManualTime()
        ->Iterations(5000);
    benchmark::RegisterBenchmark("Calcula_counting", calculaCountingInTurn)
        ->UseManualTime()
        ->Iterations(2000);
    benchmark::RegisterBenchmark("paste_megabyte_Calcula", pasteAndCalculaInTurn)
        ->UseManualTime()
        ->Iterations(200);
    benchmark::RegisterBenchmark("judge_typical_box", judgeTypicalBox);
    benchmark::RegisterBenchmark("judge_paste_64KB", judgePaste)->Arg(64 << 10);
    benchmark::RegisterBenchmark("judge_paste_1MB", judgePaste)->Arg(1 << 20);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("drawGraph on the picture box / plain QPainter", "drawGraph:pictureBox_us",
        "drawGraph:qpainter_us", "<= 1.2x");
    reporter.printRatio("\"Nuevo Ejemplo\" click / generator + solver + texts",
        "click_NuevoEjemplo", "logic_generate_solve_texts", "none, reported");
    reporter.printRatio("\"Calcula\" click / generator + solver + texts", "click_Calcula",
        "logic_generate_solve_texts", "none, reported");
    reporter.printRatio("\"Calcula\" click with typed answers / without",
        "click_Calcula_typed:typed_us", "click_Calcula_typed:untyped_us", "<= 1.2x");
    reporter.printRatio("\"Calcula\" with typed answers, counting included / without",
        "Calcula_counting:counting_us", "Calcula_counting:not_counting_us", "<= 1.1x");
    reporter.printRatio("then the file written, once the event loop is free / \"Calcula\"",
        "Calcula_counting:keeping_us", "Calcula_counting:not_counting_us", "none, reported");
    reporter.printRatio("paste of 1 MB + \"Calcula\": one line / 60-character lines",
        "paste_megabyte_Calcula:one_line_us", "paste_megabyte_Calcula:lines_us", "<= 1.2x");
    reporter.printRatio("judging a typical typed box / generator + solver + texts",
        "judge_typical_box", "logic_generate_solve_texts", "none, reported");
    // Each run judges its paste as velocities and as distances and times; per byte, the
    // megabyte costs what 64 KB does when the time is linear.
    reporter.printRatio("time per byte: 1 MB paste / 64 KB paste", "judge_paste_1MB",
        "judge_paste_64KB", "<= 1.2x", 1.0 / 16);
    return 0;
}
