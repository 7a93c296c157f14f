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

namespace {

QFont programFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    return font;
}

void drawGraphOnPictureBox(benchmark::State& state)
{
    QWidget window;
    window.setFont(programFont());
    auto* box = new PictureBox(QColor(255, 255, 192), &window);
    box->setGeometry(72, 56, 305, 193);
    window.show();
    const ExampleState example = exampleOf(17, 9, 28, 14, 34);
    for (auto _ : state) {
        box->surface().clearSurface();
        drawGraph(example, box->surface());
    }
}

// The same nineteen primitives, straight onto an image of the same size, erased first
// as the picture box is.
void drawGraphWithQPainter(benchmark::State& state)
{
    QImage image(301, 189, QImage::Format_RGB32);
    const QFont font = programFont();
    const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0);
    const QRectF page(0, 0, 301, 189);
    const auto print = [&](QPainter& painter, qreal x, qreal y, const QString& text) {
        painter.drawText(
            page.translated(x, y), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    for (auto _ : state) {
        image.fill(QColor(255, 255, 192));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(blue);
        painter.drawLine(QPointF(0.5, 133.5), QPointF(400.5, 133.5));
        painter.drawLine(QPointF(16.5, 0.5), QPointF(16.5, 140.5));
        painter.setPen(red);
        painter.drawLine(QPointF(16.5, 133.5), QPointF(152.5, 61.5));
        painter.drawLine(QPointF(152.5, 61.5), QPointF(240.5, 21.5));
        painter.drawLine(QPointF(240.5, 21.5), QPointF(288.5, 133.5));
        painter.setPen(black);
        painter.drawLine(QPointF(152.5, 130.5), QPointF(152.5, 136.5));
        print(painter, 152, 136, QStringLiteral("17"));
        painter.drawLine(QPointF(240.5, 130.5), QPointF(240.5, 136.5));
        print(painter, 240, 136, QStringLiteral("28"));
        painter.drawLine(QPointF(288.5, 130.5), QPointF(288.5, 136.5));
        print(painter, 288, 136, QStringLiteral("34"));
        painter.drawLine(QPointF(13.5, 61.5), QPointF(20.5, 61.5));
        print(painter, 20, 61, QStringLiteral("9.00"));
        painter.drawLine(QPointF(13.5, 21.5), QPointF(20.5, 21.5));
        print(painter, 20, 21, QStringLiteral("14.00"));
        painter.fillRect(QRectF(266, 153, 1, 1), QColor(255, 255, 255));
        print(painter, 266, 153, QStringLiteral("t (s)"));
        painter.fillRect(QRectF(21, 6, 1, 1), QColor(155, 255, 255));
        print(painter, 21, 6, QStringLiteral(" d  (m)"));
    }
    benchmark::DoNotOptimize(image.constBits());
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

    benchmark::RegisterBenchmark("drawGraph_PictureBox", drawGraphOnPictureBox);
    benchmark::RegisterBenchmark("drawGraph_QPainter", drawGraphWithQPainter);
    benchmark::RegisterBenchmark("click_NuevoEjemplo", clickNuevoEjemplo);
    benchmark::RegisterBenchmark("click_Calcula", clickCalcula);
    benchmark::RegisterBenchmark("logic_generate_solve_texts", generateSolveAndWrite);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("drawGraph on the picture box / plain QPainter",
        reporter.time("drawGraph_PictureBox"), reporter.time("drawGraph_QPainter"), "<= 1.2x");
    reporter.printRatio("\"Nuevo Ejemplo\" click / generator + solver + texts",
        reporter.time("click_NuevoEjemplo"), reporter.time("logic_generate_solve_texts"),
        "none, reported");
    reporter.printRatio("\"Calcula\" click / generator + solver + texts",
        reporter.time("click_Calcula"), reporter.time("logic_generate_solve_texts"),
        "none, reported");
    return 0;
}
