#include "Drill.h"
#include "ExampleSolver.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "ProgressKeeper.h"
#include "ProgressStore.h"
#include "RecordingSurface.h"
#include "RecordingTextBox.h"
#include "ResultTexts.h"
#include "ScriptedRandomSource.h"
#include "SolutionSteps.h"
#include "TableCatalogue.h"
#include "TextFormats.h"

#include <QtTest>

namespace {

// A drill over recording boxes and surface, its examples scripted: t1 = 4, d1 = 6, t2 = 10,
// d2 = 9, t3 = 14 on every example, at rest on every third.
struct Fixture {
    RecordingBoxes boxes;
    RecordingSurface surface;
    ScriptedRandomSource* random = nullptr;
    Drill drill;

    explicit Fixture(std::string separator = ".", const Catalogue& catalogue = spanishCatalogue())
        : drill(scripted(random), surface, boxes.all(), TextFormat{catalogue, std::move(separator)})
    {
    }

private:
    static std::unique_ptr<RandomSource> scripted(ScriptedRandomSource*& kept)
    {
        auto source = std::make_unique<ScriptedRandomSource>(numbersFor(4, 6, 10, 9, 14));
        kept = source.get();
        return source;
    }
};

// A catalogue whose language changes while the drill holds it, as the window's does.
class SwitchedCatalogue final : public Catalogue {
public:
    std::string text(std::string_view msgid) const override { return current->text(msgid); }

    const Catalogue* current = &spanishCatalogue();
};

std::vector<std::string> drawingOf(const ExampleState& example, std::string_view separator)
{
    RecordingSurface surface;
    drawGraph(example, surface, spanishText(std::string(separator)));
    return surface.calls;
}

} // namespace

class TestDrill : public QObject {
    Q_OBJECT

private slots:
    void startsLoadedAndBlank()
    {
        Fixture f;
        QCOMPARE(f.drill.example().originX, distanceAxisX);
        QCOMPARE(f.drill.example().unitTwips, twipsPerUnit);
        QCOMPARE(f.drill.example().exampleCount, 0.0f);
        QCOMPARE(f.drill.example().t1, 0);
        QVERIFY(f.boxes.log.empty());
        QVERIFY(f.surface.calls.empty());
    }

    void newExampleBlanksClearsGeneratesDrawsAndDescribes_data()
    {
        QTest::addColumn<int>("examples");
        QTest::addColumn<QString>("separator");
        QTest::addRow("first, point") << 1 << ".";
        QTest::addRow("third, at rest, comma") << 3 << ",";
    }

    void newExampleBlanksClearsGeneratesDrawsAndDescribes()
    {
        QFETCH(int, examples);
        QFETCH(QString, separator);
        Fixture f(separator.toStdString());
        for (int n = 1; n <= examples; ++n) {
            f.boxes.log.clear();
            f.surface.calls.clear();
            f.drill.newExample();
        }

        const ExampleState& example = f.drill.example();
        QCOMPARE(example.exampleCount, static_cast<float>(examples));
        QCOMPARE(isRestExample(example), examples % 3 == 0);
        QCOMPARE(f.random->reseeds, examples);
        QCOMPARE(f.boxes.log, (std::vector<std::string>{"Text1:  ", "Text2:  ", "Text3:  "}));
        std::vector<std::string> expected{"clear"};
        for (const std::string& call : drawingOf(example, separator.toStdString()))
            expected.push_back(call);
        QCOMPARE(f.surface.calls, expected);
        QCOMPARE(
            f.surface.description, describeGraph(example, spanishText(separator.toStdString())));
    }

    void calculateBeforeAnyExampleDoesNothing()
    {
        Fixture f;
        f.boxes.text2.typed = "veloc 1 = 1.5";
        f.drill.calculate();
        QVERIFY(f.boxes.log.empty());
        QCOMPARE(f.drill.example().vel1, 0.0f);
    }

    void calculateWritesTheAnswersThenMarksWhatWasTyped()
    {
        Fixture f(",");
        f.drill.newExample();
        f.boxes.log.clear();
        f.boxes.text2.typed = "1,5\n0,4\n-2,25\n";
        f.drill.calculate();

        ExampleState solved = f.drill.example();
        QVERIFY(solveExample(solved));
        const ResultTexts texts = resultTextsOf(solved, spanishText(","));
        QCOMPARE(f.boxes.log,
            (std::vector<std::string>{"Text1: " + texts[Answer::TotalDistance],
                "Text2: " + texts[Answer::Velocities], "Text3: " + texts[Answer::DistancesAndTimes],
                "Text2: marked"}));
        QCOMPARE(f.boxes.text2.marks.size(), std::size_t{3});
        QVERIFY(f.boxes.text2.marks[0].right);
        QVERIFY(!f.boxes.text2.marks[1].right);
        QVERIFY(f.boxes.text2.marks[2].right);
    }

    // The graph's captions, its description and the answers all come in the language of
    // the catalogue the front end gave.
    void textsComeFromTheCatalogue()
    {
        const TableCatalogue english({{"t (s)", "time (s)"},
            {"Tramo 3: de %1 s a %2 s, vuelve al origen.", "Stage 3: back to the origin."},
            {"recorrido total= %1 m", "total distance= %1 m"}});
        Fixture f(",", english);
        f.drill.newExample();
        QVERIFY(std::count(f.surface.calls.begin(), f.surface.calls.end(), "print time (s)"));
        QVERIFY(f.surface.description.ends_with(" Stage 3: back to the origin."));
        f.drill.calculate();
        QCOMPARE(f.boxes.log.end()[-3], "Text1: total distance= 18,0 m");
        f.surface.calls.clear();
        f.drill.redraw();
        QVERIFY(std::count(f.surface.calls.begin(), f.surface.calls.end(), "print time (s)"));
    }

    // A change of language writes the graph, its description and the answers again; what
    // the student typed after "Calcula" stays.
    void retranslateWritesAgainWhatTheDrillWrote()
    {
        const TableCatalogue english({{"t (s)", "time (s)"},
            {"Tramo 3: de %1 s a %2 s, vuelve al origen.", "Stage 3: back to the origin."},
            {"recorrido total= %1 m", "total distance= %1 m"}, {"veloc %1 = %2", "vel %1 = %2"},
            {"Línea %1: correcta (tu respuesta: %2).", "Line %1: correct (your answer: %2)."}});
        SwitchedCatalogue catalogue;
        Fixture f(".", catalogue);
        f.drill.retranslate();
        QVERIFY(f.surface.calls.empty());
        QVERIFY(f.boxes.log.empty());

        f.drill.newExample();
        f.boxes.log.clear();
        f.surface.calls.clear();
        catalogue.current = &english;
        f.drill.retranslate();
        QCOMPARE(f.surface.calls.front(), "clear");
        QVERIFY(std::count(f.surface.calls.begin(), f.surface.calls.end(), "print time (s)"));
        QVERIFY(f.surface.description.ends_with(" Stage 3: back to the origin."));
        QVERIFY(f.boxes.log.empty());

        catalogue.current = &spanishCatalogue();
        f.boxes.text1.typed = "18";
        f.boxes.text2.typed = "0.4";
        f.drill.calculate();
        // The program's answers now fill the boxes; the student types into the velocities'
        // box again.
        f.boxes.text1.typed.clear();
        f.boxes.text2.typed = "mis velocidades";
        f.boxes.log.clear();
        catalogue.current = &english;
        f.drill.retranslate();
        ExampleState solved = f.drill.example();
        QVERIFY(solveExample(solved));
        const ResultTexts texts = resultTextsOf(solved, {english, "."});
        QCOMPARE(f.boxes.log,
            (std::vector<std::string>{"Text1: " + texts[Answer::TotalDistance],
                "Text3: " + texts[Answer::DistancesAndTimes], "Text1: marked"}));
        QCOMPARE(f.boxes.text1.summary, "Line 1: correct (your answer: 18).");

        // A new example forgets the answers.
        f.drill.newExample();
        f.boxes.log.clear();
        f.drill.retranslate();
        QVERIFY(f.boxes.log.empty());
    }

    void redrawDrawsTheCurrentExampleOnly()
    {
        Fixture f;
        f.drill.redraw();
        QVERIFY(f.surface.calls.empty());

        f.drill.newExample();
        f.surface.calls.clear();
        f.drill.redraw();
        QCOMPARE(f.surface.calls, drawingOf(f.drill.example(), "."));
        QCOMPARE(f.random->reseeds, 1);
    }

    // "Calcula" counts what the student typed in the progress the drill keeps, line by line,
    // and nothing when they typed nothing.
    void calculateCountsTypedLines()
    {
        struct : ProgressStore {
            Contents read() override { return {}; }
            bool write(std::string_view text) override
            {
                kept = text;
                return true;
            }
            void setAside() override { }
            std::string kept;
        } store;
        ProgressKeeper keeper(store, "2026-12-13");
        Fixture f;
        f.drill.keepProgressIn(&keeper);
        f.drill.newExample();
        f.drill.calculate();
        QVERIFY(store.kept.empty());
        f.drill.newExample();
        f.boxes.text1.typed = "18";
        f.boxes.text2.typed = "0.5\n0.6";
        f.drill.calculate();
        const Progress& progress = keeper.progress();
        QCOMPARE(progress.skills[static_cast<std::size_t>(Skill::TotalDistance)].right, 1u);
        QCOMPARE(progress.skills[static_cast<std::size_t>(Skill::VelocityAway)].right
                + progress.skills[static_cast<std::size_t>(Skill::VelocityAway)].wrong,
            2u);
        QCOMPARE(progress.skills[static_cast<std::size_t>(Skill::ReadingEnds)].recent.size(), 0u);
        QCOMPARE(store.kept, storedProgress(progress));
    }

    // The worked solution is drawn over the graph one step at a time, said to screen readers,
    // kept through a zoom and a change of language, and left by a new example.
    void solutionStepsOverTheGraph()
    {
        const TableCatalogue english({{"Paso %1 de %2", "Step %1 of %2"}, {"t (s)", "time (s)"}});
        SwitchedCatalogue catalogue;
        Fixture f(".", catalogue);
        f.drill.showSolutionStep(0);
        QVERIFY(f.surface.calls.empty());
        QVERIFY(!f.drill.solutionStep());

        f.drill.newExample();
        const std::string graphAlone = f.surface.description;
        std::vector<std::string> expected = {"clear"};
        for (const std::string& call : drawingOf(f.drill.example(), "."))
            expected.push_back(call);
        RecordingSurface marks;
        drawSolutionStep(f.drill.example(), 4, marks, spanishText());
        for (const std::string& call : marks.calls)
            expected.push_back(call);
        f.surface.calls.clear();
        f.drill.showSolutionStep(4);
        QCOMPARE(f.surface.calls, expected);
        QCOMPARE(f.surface.description,
            graphAlone + " Paso 5 de 10. "
                + solutionStepSentence(f.drill.example(), 4, spanishText()));

        f.surface.calls.clear();
        f.drill.redraw();
        QCOMPARE(f.surface.calls, std::vector(expected.begin() + 1, expected.end()));

        catalogue.current = &english;
        f.drill.retranslate();
        QVERIFY(f.surface.description.find(" Step 5 of 10. ") != std::string::npos);

        f.drill.showSolutionStep(std::nullopt);
        QCOMPARE(f.surface.description, graphAlone);
        f.drill.showSolutionStep(9);
        f.drill.newExample();
        QVERIFY(!f.drill.solutionStep());
        QVERIFY(f.surface.description.find("Step") == std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
