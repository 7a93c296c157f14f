#include "ExampleGenerator.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "Examples.h"
#include "ExpectedAnswers.h"
#include "GraphRenderer.h"
#include "RecordingPageWriter.h"
#include "SeededRandomSource.h"
#include "SolutionSteps.h"
#include "TableCatalogue.h"
#include "TextFormats.h"
#include "Worksheet.h"

#include <QtTest>

namespace {

constexpr PageWriter::PageSize a4{11906, 16838};
constexpr PageWriter::PageSize letter{12240, 15840};

std::vector<std::string> textsOf(const RecordingPageWriter::Page& page)
{
    std::vector<std::string> texts;
    for (const auto& text : page.texts)
        texts.push_back(text.text);
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<int>("exercises");
        QTest::addColumn<bool>("isLetter");
        QTest::addColumn<int>("exercisePages");
        QTest::addColumn<int>("keyPages");
        QTest::addRow("1 on A4") << 1 << false << 1 << 1;
        QTest::addRow("3 on A4") << 3 << false << 1 << 1;
        QTest::addRow("4 on A4") << 4 << false << 2 << 1;
        QTest::addRow("17 on A4: the key's first page full") << 17 << false << 6 << 1;
        QTest::addRow("18 on A4") << 18 << false << 6 << 2;
        QTest::addRow("16 on Letter: the key's first page full") << 16 << true << 6 << 1;
        QTest::addRow("17 on Letter") << 17 << true << 6 << 2;
        QTest::addRow("1000 on A4") << 1000 << false << 334 << 59;
    }

    // Each exercise is the seed's example of its number, drawn by the graph renderer, with
    // room for its answers; the key that follows holds each example's answer texts; every
    // page's footer names the seed and the page.
    void pages()
    {
        QFETCH(int, exercises);
        QFETCH(bool, isLetter);
        QFETCH(int, exercisePages);
        QFETCH(int, keyPages);
        const PageWriter::PageSize size = isLetter ? letter : a4;
        RecordingPageWriter pages(size);
        QVERIFY(writeWorksheet({exercises, 987654321, spanishText(",")}, pages));

        const int pageCount = exercisePages + keyPages;
        QCOMPARE(int(pages.pages.size()), pageCount);
        const std::vector<ExampleState> examples = examplesOf(987654321, exercises);
        int graphs = 0;
        for (int p = 0; p < pageCount; ++p) {
            const auto& page = pages.pages[std::size_t(p)];
            const std::string footer = "Hoja de ejercicios · semilla 987654321 · página "
                + std::to_string(p + 1) + " de " + std::to_string(pageCount);
            QCOMPARE(page.texts.back().text, footer);
            for (const auto& text : page.texts) {
                QVERIFY(text.x >= 0 && text.y >= 0 && text.y < size.height);
            }
            for (const auto& graph : page.graphs) {
                QVERIFY(graph->x + graph->width <= size.width);
                QVERIFY(graph->y + graph->height <= size.height - 720);
                QCOMPARE(graph->width, graphPictureWidth);
                RecordingSurface expected;
                drawGraph(examples[std::size_t(graphs)], expected, spanishText(","));
                QCOMPARE(graph->surface.calls, expected.calls);
                ++graphs;
            }
            // Lines to answer on under each graph; a rule under the key's headings.
            QCOMPARE(int(page.rules.size()), p < exercisePages ? int(page.graphs.size()) * 7 : 1);
        }
        QCOMPARE(graphs, exercises);

        // The key, row by row, against answers worked out in whole numbers: the number,
        // then the lines of the three boxes side by side, each box's lines in a column.
        int row = 0;
        for (int p = exercisePages; p < pageCount; ++p) {
            auto texts = pages.pages[std::size_t(p)].texts;
            texts.pop_back(); // the footer
            std::size_t next = 0;
            if (p == exercisePages)
                QCOMPARE(texts.at(next++).text, "Soluciones");
            const int headerY = texts.at(next).y;
            std::vector<int> columns;
            for (const char* heading : {"Ejercicio", "Velocidad en cada tramo",
                     "Distancia al origen y  tiempo", "Distancia total recorrida"}) {
                QCOMPARE(texts.at(next).text, heading);
                QCOMPARE(texts.at(next).y, headerY);
                columns.push_back(texts.at(next++).x);
            }
            QVERIFY(std::is_sorted(columns.begin(), columns.end()));
            QVERIFY(columns.back() < size.width - 1440);
            // The rule under the headings spans the table, from margin to margin.
            const auto& rule = pages.pages[std::size_t(p)].rules.front();
            QCOMPARE(rule.y1, rule.y2);
            QVERIFY(rule.y1 > headerY && rule.y1 < texts.at(next).y);
            QCOMPARE(rule.x1, columns.front());
            QCOMPARE(rule.x2, size.width - columns.front());
            for (; next < texts.size(); ++row) {
                const ExampleState& e = examples[std::size_t(row)];
                const ExpectedAnswers answers = expectedAnswers(e.t1, e.d1, e.t2, e.d2, e.t3, "\n");
                const int top = texts.at(next).y;
                QVERIFY(top > headerY);
                QCOMPARE(texts.at(next).x, columns[0]);
                QCOMPARE(texts.at(next++).text, std::to_string(row + 1));
                const std::string* boxes[] = {&answers.text2, &answers.text3, &answers.text1};
                for (std::size_t column = 0; column < 3; ++column) {
                    std::string shown;
                    int y = top;
                    for (int line = 0; line < (column < 2 ? 3 : 1); ++line) {
                        const auto& text = texts.at(next++);
                        QCOMPARE(text.x, columns[column + 1]);
                        QCOMPARE(text.y, y);
                        y += 240;
                        shown += (line ? "\n" : "") + text.text;
                    }
                    std::string expected = *boxes[column];
                    std::replace(expected.begin(), expected.end(), '.', ',');
                    QCOMPARE(shown, expected);
                }
            }
            QVERIFY(texts.back().y + 240 <= size.height - 1440);
        }
        QCOMPARE(row, exercises);
    }

    void firstPageTitle()
    {
        RecordingPageWriter pages;
        QVERIFY(writeWorksheet({2, 5, spanishText()}, pages));
        const auto texts = textsOf(pages.pages.front());
        QCOMPARE(texts.front(), "Gráficas distancia/tiempo: hoja de ejercicios");
        for (const char* heading : {"Ejercicio 1", "Ejercicio 2", "Velocidad en cada tramo",
                 "Distancia al origen y  tiempo", "Distancia total recorrida"})
            QVERIFY2(contains(texts, heading), heading);
    }

    // Every text of the sheet in the catalogue's language: its numbers where the
    // translation puts them, the instructions on the lines it breaks them into.
    void textsInTheCataloguesLanguage()
    {
        const TableCatalogue basque({
            {"Gráficas distancia/tiempo: hoja de ejercicios", "Ariketa-orria"},
            {"Lee cada gráfica y calcula la velocidad de cada tramo, la distancia al origen y\n"
             "el tiempo al final de cada tramo, y la distancia total recorrida.",
                "Lehena\nbigarrena"},
            {"Ejercicio %1", "%1. ariketa"},
            {"Ejercicio", "Ariketa"},
            {"Velocidad en cada tramo", "Abiadura"},
            {"Soluciones", "Soluzioak"},
            {"Hoja de ejercicios · semilla %1 · página %2 de %3", "%2/%3 · %1"},
            {"recorrido total= %1 m", "ibilbide osoa= %1 m"},
            {"t (s)", "denbora (s)"},
        });
        RecordingPageWriter pages;
        QVERIFY(writeWorksheet({1, 5, {basque, ","}}, pages));
        QCOMPARE(pages.pages.size(), std::size_t{2});
        const auto sheet = textsOf(pages.pages[0]);
        QCOMPARE(std::vector<std::string>(sheet.begin(), sheet.begin() + 5),
            (std::vector<std::string>{
                "Ariketa-orria", "Lehena", "bigarrena", "1. ariketa", "Abiadura"}));
        QCOMPARE(sheet.back(), "1/2 · 5");
        const auto& graph = pages.pages[0].graphs.front()->surface.calls;
        QVERIFY(std::count(graph.begin(), graph.end(), "print denbora (s)"));
        const auto key = textsOf(pages.pages[1]);
        QCOMPARE(key.front(), "Soluzioak");
        QCOMPARE(key[1], "Ariketa");
        QCOMPARE(key[2], "Abiadura");
        QVERIFY(std::any_of(key.begin(), key.end(),
            [](const std::string& text) { return text.starts_with("ibilbide osoa= "); }));
        QCOMPARE(key.back(), "2/2 · 5");
    }

    void answerRulesEndInsideTheMargins_data()
    {
        QTest::addColumn<bool>("isLetter");
        QTest::addRow("A4") << false;
        QTest::addRow("Letter") << true;
    }

    // Each rule runs level, right of its exercise's graph and above the next exercise, and
    // ends inside the right margin, as wide as the left one where the headings start.
    void answerRulesEndInsideTheMargins()
    {
        QFETCH(bool, isLetter);
        const PageWriter::PageSize size = isLetter ? letter : a4;
        RecordingPageWriter pages(size);
        QVERIFY(writeWorksheet({3, 5, spanishText(",")}, pages));
        const auto& page = pages.pages.front();
        const int margin = page.texts.front().x;
        QVERIFY(margin > 0);
        QCOMPARE(int(page.rules.size()), 3 * 7);
        for (std::size_t r = 0; r < page.rules.size(); ++r) {
            const auto& rule = page.rules[r];
            const auto& graph = *page.graphs[r / 7];
            QCOMPARE(rule.y1, rule.y2);
            QVERIFY(rule.x1 > graph.x + graph.width);
            QVERIFY(rule.x1 < rule.x2);
            QVERIFY2(rule.x2 <= size.width - margin, qPrintable(QString::number(rule.x2)));
            QVERIFY(rule.y1 > graph.y);
            if (r / 7 + 1 < page.graphs.size()) // above the next exercise's heading
                QVERIFY(rule.y1
                    < page.graphs[r / 7 + 1]->y - pages.lineHeight(PageWriter::TextStyle::Heading));
        }
    }

    // Every third exercise is at rest, as in the window: stage 2 runs level.
    void restExamples()
    {
        const auto examples = examplesOf(31, 9);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(
                examples[std::size_t(n - 1)].d2 == examples[std::size_t(n - 1)].d1, n % 3 == 0);
    }

    void solutions_data()
    {
        QTest::addColumn<int>("exercises");
        QTest::addColumn<bool>("isLetter");
        QTest::addColumn<int>("sheetPages");
        QTest::addRow("1 on A4") << 1 << false << 2;
        QTest::addRow("5 on Letter") << 5 << true << 3;
        QTest::addRow("20 on A4") << 20 << false << 9;
    }

    // After the key, each exercise worked out: its graph with the three stages' run, rise
    // and velocity marked as "Cómo se resuelve" marks them, then every step in words, each
    // from a new line and within the margins; the footer counts these pages too.
    void solutions()
    {
        QFETCH(int, exercises);
        QFETCH(bool, isLetter);
        QFETCH(int, sheetPages);
        const PageWriter::PageSize size = isLetter ? letter : a4;
        RecordingPageWriter pages(size);
        QVERIFY(writeWorksheet({exercises, 4242, spanishText(","), true}, pages));
        RecordingPageWriter plain(size);
        QVERIFY(writeWorksheet({exercises, 4242, spanishText(",")}, plain));
        QCOMPARE(int(plain.pages.size()), sheetPages);
        for (std::size_t p = 0; p < plain.pages.size(); ++p)
            QCOMPARE(textsOf(pages.pages[p]).front(), textsOf(plain.pages[p]).front());

        const std::vector<ExampleState> examples = examplesOf(4242, exercises);
        const int pageCount = int(pages.pages.size());
        QVERIFY(pageCount > sheetPages);
        QCOMPARE(textsOf(pages.pages[std::size_t(sheetPages)]).front(), "Soluciones paso a paso");
        std::size_t worked = 0;
        for (int p = sheetPages; p < pageCount; ++p) {
            const auto& page = pages.pages[std::size_t(p)];
            QCOMPARE(page.texts.back().text,
                "Hoja de ejercicios · semilla 4242 · página " + std::to_string(p + 1) + " de "
                    + std::to_string(pageCount));
            const int footerY = page.texts.back().y;
            for (std::size_t g = 0; g < page.graphs.size(); ++g, ++worked) {
                const auto& graph = page.graphs[g];
                const ExampleState& example = examples.at(worked);
                RecordingSurface expected;
                drawGraph(example, expected, spanishText(","));
                drawWorkedGraph(example, expected, spanishText(","));
                QCOMPARE(graph->surface.calls, expected.calls);
                // Under the graph, down to the next exercise or the footer: the steps'
                // words, whole once the lines are joined again, each line within the margins.
                const int end = g + 1 < page.graphs.size() ? page.graphs[g + 1]->y : footerY;
                std::string words;
                for (const auto& text : page.texts) {
                    if (text.y <= graph->y + graph->height || text.y >= end)
                        continue;
                    QCOMPARE(text.x, 1440);
                    QVERIFY(pages.textWidth(text.text, text.style) <= size.width - 2 * 1440);
                    QVERIFY(text.y + 240 <= footerY);
                    words += (words.empty() ? "" : " ") + text.text;
                }
                std::string sentences;
                for (std::size_t step = 0; step < solutionStepCount; ++step)
                    sentences += (step ? " " : "")
                        + solutionStepSentence(example, step, spanishText(","));
                QCOMPARE(words, sentences);
            }
        }
        QCOMPARE(int(worked), exercises);
    }

    void progressCanStop_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("withSolutions");
        // 7 pages of exercises and 2 of the key, then those of the worked solutions.
        QTest::addRow("among the exercises") << 2 << false;
        QTest::addRow("in the key") << 8 << false;
        QTest::addRow("in the worked solutions") << 12 << true;
    }

    void progressCanStop()
    {
        QFETCH(int, stopAfter);
        QFETCH(bool, withSolutions);
        RecordingPageWriter all;
        QVERIFY(writeWorksheet({20, 5, spanishText(), withSolutions}, all));
        const int pageCount = int(all.pages.size());
        QVERIFY(pageCount > stopAfter);
        RecordingPageWriter pages;
        std::vector<int> reports;
        const bool finished = writeWorksheet(
            {20, 5, spanishText(), withSolutions}, pages, [&](int done, int total) {
                reports.push_back(done);
                return total == pageCount && done < stopAfter;
            });
        QVERIFY(!finished);
        QCOMPARE(int(reports.size()), stopAfter);
        QCOMPARE(reports.back(), stopAfter);
        QCOMPARE(int(pages.pages.size()), stopAfter);
    }

    void progressCountsEveryPage()
    {
        RecordingPageWriter all;
        int calls = 0;
        QVERIFY(writeWorksheet({20, 5, spanishText()}, all, [&](int done, int total) {
            ++calls;
            return done <= total;
        }));
        QCOMPARE(calls, 9);
    }
};

QTEST_APPLESS_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
