#include "Examples.h"
#include "GraphRenderer.h"
#include "RecordingSurface.h"
#include "SolutionSteps.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

#include <set>
#include <sstream>

namespace {

using Texts = std::vector<std::string>;

// The marks' colours, as the recording writes them; the axes are blue and the motion red.
const std::set<std::string> markColours = {"90,90,90", "0,128,0", "160,0,160"};
constexpr int drawingWidth = 4515;
constexpr int drawingHeight = 2835;

// The example of the window's own instructions, one at rest, and the largest the generator
// makes, whose way back ends at the picture's right edge.
ExampleState goingOn()
{
    return exampleOf(7, 8, 18, 13, 22);
}

ExampleState atRest()
{
    return exampleOf(3, 4, 6, 4, 8, 3);
}

ExampleState largest()
{
    return exampleOf(17, 9, 28, 14, 34, 2);
}

RecordingSurface stepDrawn(const ExampleState& example, std::size_t step)
{
    RecordingSurface surface;
    drawSolutionStep(example, step, surface, spanishText(","));
    return surface;
}

Texts printed(const RecordingSurface& surface)
{
    Texts texts;
    for (const std::string& call : surface.calls)
        if (call.starts_with("print "))
            texts.push_back(call.substr(6));
    return texts;
}

struct Line {
    int x1, y1, x2, y2;
    std::string colour;
};

std::vector<Line> linesOf(const RecordingSurface& surface)
{
    std::vector<Line> lines;
    for (const std::string& call : surface.calls) {
        if (!call.starts_with("line "))
            continue;
        std::istringstream in(call.substr(5));
        Line line;
        char comma;
        in >> line.x1 >> comma >> line.y1 >> line.x2 >> comma >> line.y2 >> line.colour;
        lines.push_back(line);
    }
    return lines;
}

} // namespace

class TestSolutionSteps : public QObject {
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<ExampleState>("example");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("sentence");

        QTest::addRow("ends of the first stage")
            << goingOn() << 0
            << "Tramo 1: sus extremos se leen en los ejes. Empieza a 0 m a los 0 s y acaba a 8 m "
               "a los 7 s.";
        QTest::addRow("run and rise going away")
            << goingOn() << 4
            << "Tramo 2: el tiempo pasa de 7 s a 18 s, así que Δt = 11 s; la distancia pasa de "
               "8 m a 13 m, así que Δd = 5 m.";
        QTest::addRow("velocity going away")
            << goingOn() << 5 << "Tramo 2: v = Δd / Δt = 5 m / 11 s = 0,45 m/s.";
        QTest::addRow("run and rise of the way back")
            << goingOn() << 7
            << "Tramo 3: el tiempo pasa de 18 s a 22 s, así que Δt = 4 s; la distancia baja de "
               "13 m a 0 m: el móvil vuelve hacia el origen y Δd es negativa, -13 m.";
        QTest::addRow("velocity of the way back")
            << goingOn() << 8
            << "Tramo 3: v = Δd / Δt = -13 m / 4 s = -3,25 m/s. Es negativa porque el móvil "
               "vuelve hacia el origen.";
        QTest::addRow("total")
            << goingOn() << 9
            << "Distancia total: se suman los caminos de los tres tramos, sin signo: 8 m + 5 m "
               "+ 13 m = 26 m.";
        QTest::addRow("ends at rest")
            << atRest() << 3
            << "Tramo 2: sus extremos se leen en los ejes. Empieza a 4 m a los 3 s y acaba a 4 m "
               "a los 6 s.";
        QTest::addRow("run and rise at rest")
            << atRest() << 4
            << "Tramo 2: el tiempo pasa de 3 s a 6 s, así que Δt = 3 s; la distancia se queda en "
               "4 m, así que Δd = 0 m: el móvil está parado.";
        QTest::addRow("velocity at rest")
            << atRest() << 5
            << "Tramo 2: v = Δd / Δt = 0 m / 3 s = 0,00 m/s. Parado, la velocidad es cero.";
        QTest::addRow("total with a rest")
            << atRest() << 9
            << "Distancia total: se suman los caminos de los tres tramos, sin signo: 4 m + 0 m + "
               "4 m = 8 m.";
    }

    void sentences()
    {
        QFETCH(ExampleState, example);
        QFETCH(int, step);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(solutionStepSentence(
                     example, static_cast<std::size_t>(step), spanishText(","))),
            sentence);
    }

    void headingCountsFromOne()
    {
        QCOMPARE(solutionStepHeading(0, spanishText()), "Paso 1 de 10");
        QCOMPARE(solutionStepHeading(solutionStepCount - 1, spanishText()), "Paso 10 de 10");
    }

    // What each step writes on the graph: the labels of its stage's marks, its earlier steps'
    // included, and nothing of another stage's.
    void labels_data()
    {
        QTest::addColumn<ExampleState>("example");
        QTest::addColumn<int>("step");
        QTest::addColumn<Texts>("labels");

        QTest::addRow("ends") << goingOn() << 0 << Texts{};
        QTest::addRow("run and rise") << goingOn() << 1 << Texts{"Δt = 7 s", "Δd = 8 m"};
        QTest::addRow("velocity") << goingOn() << 2
                                  << Texts{"Δt = 7 s", "Δd = 8 m", "v = 1,14 m/s"};
        QTest::addRow("second stage alone")
            << goingOn() << 5 << Texts{"Δt = 11 s", "Δd = 5 m", "v = 0,45 m/s"};
        QTest::addRow("way back") << goingOn() << 8
                                  << Texts{"Δt = 4 s", "Δd = -13 m", "v = -3,25 m/s"};
        QTest::addRow("total") << goingOn() << 9
                               << Texts{"8 m", "5 m", "13 m", "8 m + 5 m + 13 m = 26 m"};
        QTest::addRow("at rest") << atRest() << 5 << Texts{"Δt = 3 s", "Δd = 0 m", "v = 0,00 m/s"};
        QTest::addRow("total with a rest")
            << atRest() << 9 << Texts{"4 m", "4 m", "4 m + 0 m + 4 m = 8 m"};
        QTest::addRow("way back at the picture's edge")
            << largest() << 8 << Texts{"Δt = 6 s", "Δd = -14 m", "v = -2,33 m/s"};
    }

    void labels()
    {
        QFETCH(ExampleState, example);
        QFETCH(int, step);
        QFETCH(Texts, labels);
        QCOMPARE(printed(stepDrawn(example, static_cast<std::size_t>(step))), labels);
    }

    // For print, all three stages at once: their triangles and velocities, no other label.
    void workedGraph()
    {
        RecordingSurface surface;
        drawWorkedGraph(goingOn(), surface, spanishText(","));
        QCOMPARE(printed(surface), (Texts{"v = 1,14 m/s", "v = 0,45 m/s", "v = -3,25 m/s"}));
        std::set<std::string> colours;
        for (const Line& line : linesOf(surface))
            colours.insert(line.colour);
        QCOMPARE(colours, (std::set<std::string>{"0,128,0", "160,0,160"}));
    }

    // A stage at rest has no rise to draw: its run is its own line.
    void noRiseAtRest()
    {
        for (const Line& line : linesOf(stepDrawn(atRest(), 4)))
            QVERIFY(line.colour != "160,0,160");
    }

    // The first run lies on the time axis: it is drawn just above it, so the axis stays whole.
    void firstRunLeavesTheAxis()
    {
        for (const Line& line : linesOf(stepDrawn(goingOn(), 1)))
            if (line.colour == "0,128,0")
                QVERIFY2(line.y1 < graphTimeAxisY && line.y2 < graphTimeAxisY,
                    qPrintable(QString::number(line.y1)));
    }

    // Over the generator's whole range, at rest or not, with the shortest and longest way back
    // of each: each step draws in the marks' own colours only, inside the picture, and starts
    // each label inside it.
    void everyExampleStaysInsideThePicture()
    {
        for (int t1 = 3; t1 <= 17; ++t1)
            for (int d1 = 4; d1 <= 9; ++d1)
                for (int t2 = t1 + 3; t2 <= t1 + 11; ++t2)
                    for (const int d2 : {d1, d1 + 2, d1 + 5})
                        for (const int t3 : {t2 + 2, t2 + 6}) {
                            const float count = d2 == d1 ? 3 : 1;
                            const ExampleState example = exampleOf(t1, d1, t2, d2, t3, count);
                            for (std::size_t step = 0; step < solutionStepCount; ++step)
                                checkInside(stepDrawn(example, step));
                            RecordingSurface worked;
                            drawWorkedGraph(example, worked, spanishText(","));
                            checkInside(worked);
                        }
    }

private:
    static void checkInside(const RecordingSurface& surface)
    {
        const auto inside = [](int x, int y) {
            return x >= 0 && x <= drawingWidth && y >= 0 && y <= drawingHeight;
        };
        for (const Line& line : linesOf(surface)) {
            QVERIFY(markColours.contains(line.colour));
            QVERIFY(inside(line.x1, line.y1) && inside(line.x2, line.y2));
        }
        for (const std::string& call : surface.calls) {
            if (!call.starts_with("move "))
                continue;
            int x = 0;
            int y = 0;
            char comma;
            std::istringstream(call.substr(5)) >> x >> comma >> y;
            QVERIFY2(inside(x, y), call.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestSolutionSteps)
#include "tst_solutionsteps.moc"
