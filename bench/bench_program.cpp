// The graph through the real picture box against plain QPainter calls, and the two
// clicks on the offscreen window against the logic they run.
#include "DrawingSurface.h"
#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "Examples.h"
#include "Form1.h"
#include "GraphRenderer.h"
#include "PictureBox.h"
#include "RatioReporter.h"
#include "ResultTexts.h"
#include "TextBox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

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

double microsecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The picture box and the plain painter draw in turn, so that whatever else the machine
// does weighs on both alike; the medians of each are compared.
void drawGraphInTurn(benchmark::State& state)
{
    Form1 form;
    form.show();
    auto* box = form.findChild<PictureBox*>(QStringLiteral("Picture1"));
    const ExampleState example = exampleOf(17, 9, 28, 14, 34);
    PlainPainterGraph plain(form.font());

    std::vector<double> pictureBox, painter;
    for (auto _ : state) {
        pictureBox.push_back(microsecondsOf([&] {
            box->surface().clearSurface();
            drawGraph(example, box->surface());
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
    Form1 form;
    form.show();
    QPushButton* command1 = button(form, "Command1");
    for (auto _ : state)
        QTest::mouseClick(command1, Qt::LeftButton);
}

void clickCalcula(benchmark::State& state)
{
    Form1 form;
    form.show();
    QTest::mouseClick(button(form, "Command1"), Qt::LeftButton);
    QPushButton* command2 = button(form, "Command2");
    for (auto _ : state)
        QTest::mouseClick(command2, Qt::LeftButton);
}

class DiscardedText final : public TextBox {
public:
    void setText(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

void generateSolveAndWrite(benchmark::State& state)
{
    ExampleState example;
    example.originX = 250;
    example.unitTwips = 120;
    ClockRandomSource random;
    DiscardedText text1, text2, text3;
    for (auto _ : state) {
        generateExample(example, random);
        solveExample(example);
        buildResultTexts(example, text1, text2, text3);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("drawGraph", drawGraphInTurn)->UseManualTime()->Iterations(20000);
    benchmark::RegisterBenchmark("click_NuevoEjemplo", clickNuevoEjemplo);
    benchmark::RegisterBenchmark("click_Calcula", clickCalcula);
    benchmark::RegisterBenchmark("logic_generate_solve_texts", generateSolveAndWrite);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("drawGraph on the picture box / plain QPainter", "drawGraph:pictureBox_us",
        "drawGraph:qpainter_us", "<= 1.2x");
    reporter.printRatio("\"Nuevo Ejemplo\" click / generator + solver + texts",
        "click_NuevoEjemplo", "logic_generate_solve_texts", "none, reported");
    reporter.printRatio("\"Calcula\" click / generator + solver + texts", "click_Calcula",
        "logic_generate_solve_texts", "none, reported");
    return 0;
}
