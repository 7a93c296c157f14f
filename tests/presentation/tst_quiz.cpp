#include "ExampleGenerator.h"
#include "ExampleState.h"
#include "Examples.h"
#include "ExpectedAnswers.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "MistakeNotes.h"
#include "Mistakes.h"
#include "MoodleQuiz.h"
#include "Placeholders.h"
#include "PngPictures.h"
#include "Quiz.h"
#include "RecordingPageWriter.h"
#include "RecordingSurface.h"
#include "SeededExamples.h"
#include "SeededRandomSource.h"
#include "TableCatalogue.h"
#include "TextFormats.h"
#include "Worksheet.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Keeps each picture's drawing calls and hands out made-up bytes of varied lengths, so
// that every tail of the base64 encoding shows.
class RecordingPictures final : public PngPictures {
public:
    DrawingSurface& startPicture() override
    {
        surfaces.push_back(std::make_unique<RecordingSurface>());
        return *surfaces.back();
    }

    Picture finishPicture() override
    {
        std::string bytes = "\x89PNG\r\n\x1a\n" + std::to_string(surfaces.size());
        bytes.append(surfaces.size() % 3, '\xff');
        bytes.push_back('\0');
        pngs.push_back(bytes);
        return {bytes, 300 + int(surfaces.size()), 200};
    }

    std::vector<std::unique_ptr<RecordingSurface>> surfaces;
    std::vector<std::string> pngs;
};

QByteArray quizText(const Quiz& quiz, PngPictures& pictures, const QuestionProgress& progress = {},
    bool* finished = nullptr)
{
    std::string text;
    const bool done = writeQuiz(
        quiz, pictures, [&](std::string_view piece) { text += piece; }, progress);
    if (finished)
        *finished = done;
    return QByteArray::fromStdString(text);
}

QString shown(const std::string& text, const QString& separator)
{
    return QString::fromStdString(text).replace('.', separator);
}

// The lines of each box worked out in whole numbers, as the general feedback's HTML gives
// them under the box's text, with the decimal separator as HTML.
struct ExpectedWorking {
    QString velocities;
    QString distancesAndTimes;
    QString total;
};

ExpectedWorking expectedWorking(
    int t1, int d1, int t2, int d2, int t3, const QString& decimalSeparator)
{
    const int times[] = {0, t1, t2, t3};
    const int distances[] = {0, d1, d2, 0};
    QStringList velocities, ends;
    for (int stage = 1; stage <= 3; ++stage) {
        const int change = distances[stage] - distances[stage - 1];
        const int duration = times[stage] - times[stage - 1];
        velocities << QStringLiteral("La velocidad del tramo %1 es lo que cambia la distancia "
                                     "entre lo que dura el tramo: (%2 − %3) m / (%4 − %5) s = "
                                     "%6 m/s.")
                          .arg(stage)
                          .arg(distances[stage])
                          .arg(distances[stage - 1])
                          .arg(times[stage])
                          .arg(times[stage - 1])
                          .arg(shown(twoDecimals(change, duration), decimalSeparator));
        ends << QStringLiteral("Al final del tramo %1 el móvil está a %2 m del origen (eje "
                               "vertical) a los %3 s (eje horizontal).")
                    .arg(stage)
                    .arg(distances[stage])
                    .arg(times[stage]);
    }
    return {velocities.join("<br>\n"), ends.join("<br>\n"),
        QStringLiteral("La distancia total suma lo que recorre el móvil en cada tramo: %1 m + "
                       "%2 m + %3 m = %4 m.")
            .arg(d1)
            .arg(d2 - d1)
            .arg(d2)
            .arg(2 * d2)};
}

// A value worked out exactly, as the judge compares them; the denominator is positive.
struct Exact {
    long long numerator;
    long long denominator;

    double approximately() const { return double(numerator) / double(denominator); }
    bool operator<(const Exact& other) const
    {
        return numerator * other.denominator < other.numerator * denominator;
    }
    bool operator==(const Exact& other) const
    {
        return numerator * other.denominator == other.numerator * denominator;
    }
};

// Within the judge's tolerance, 1/200, of each other.
bool areClose(Exact a, Exact b)
{
    return std::llabs(a.numerator * b.denominator - b.numerator * a.denominator) * 200
        <= a.denominator * b.denominator;
}

Exact plusTolerance(Exact value, int sign)
{
    return {value.numerator * 200 + sign * value.denominator, value.denominator * 200};
}

Exact midway(Exact a, Exact b)
{
    return {a.numerator * b.denominator + b.numerator * a.denominator,
        2 * a.denominator * b.denominator};
}

} // namespace

class TestQuiz : public QObject {
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("separator");
        QTest::addRow("7, comma") << 7 << ",";
        QTest::addRow("3, point") << 3 << ".";
        // Characters that would end a blank, its feedback, a CDATA section or an attribute.
        QTest::addRow("odd separator") << 4 << "}#~\\<&\">]]>";
    }

    // Each question is the seed's example of its number, drawn by the graph renderer and
    // embedded as a file; its blanks follow the importer's patterns and hold the exact
    // answers; its general feedback holds the three boxes' texts.
    void layout()
    {
        QFETCH(int, questions);
        QFETCH(QString, separator);
        constexpr std::uint32_t seed = 424242;
        const std::string separatorText = separator.toStdString();
        RecordingPictures pictures;
        const QByteArray xml = quizText({questions, seed, spanishText(separatorText)}, pictures);

        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"));
        const QuizFile quiz = readQuiz(xml);
        QCOMPARE(quiz.error, QString());
        QCOMPARE(quiz.questions.size(), questions + 1);
        QCOMPARE(quiz.questions[0].type, "category");
        QCOMPARE(quiz.questions[0].name, "$course$/top/Gráficas distancia-tiempo, semilla 424242");
        QCOMPARE(int(pictures.surfaces.size()), questions);

        const std::vector<ExampleState> examples = examplesOf(seed, questions);
        QSet<QString> names;
        for (int n = 1; n <= questions; ++n) {
            const QuizQuestion& question = quiz.questions[n];
            const ExampleState& e = examples[std::size_t(n - 1)];
            QCOMPARE(question.type, "cloze");
            QCOMPARE(question.name, QStringLiteral("Ejercicio %1 · semilla 424242").arg(n));
            names.insert(question.name);

            // The graph: drawn as the window draws it, embedded whole, described for
            // screen readers.
            RecordingSurface expected;
            drawGraph(e, expected, spanishText(separatorText));
            QCOMPARE(pictures.surfaces[std::size_t(n - 1)]->calls, expected.calls);
            const QString file = QStringLiteral("ejercicio-%1.png").arg(n);
            QCOMPARE(question.files.keys(), QStringList{file});
            QCOMPARE(question.fileAttributes, QStringList{"/ base64"});
            QCOMPARE(
                question.files[file], QByteArray::fromStdString(pictures.pngs[std::size_t(n - 1)]));
            const QRegularExpression image(
                "<img src=\"@@PLUGINFILE@@/([^\"]*)\" alt=\"([^\"]*)\" width=\"([0-9]+)\" "
                "height=\"200\"[^>]*>");
            const auto found = image.match(question.text);
            QVERIFY(found.hasMatch());
            QCOMPARE(found.captured(1), file);
            QCOMPARE(found.captured(3), QString::number(300 + n));
            QCOMPARE(moodle::decodedHtml(found.captured(2)),
                QString::fromStdString(describeGraph(e, spanishText(separatorText))));

            // The window's headings, then the blanks in the order of the boxes' lines.
            qsizetype at = 0;
            for (const char* heading : {"Velocidad en cada tramo", "Distancia al origen y  tiempo",
                     "Distancia total recorrida"}) {
                at = question.text.indexOf(QStringLiteral("<strong>%1</strong>").arg(heading), at);
                QVERIFY2(at > found.capturedEnd(), heading);
            }
            // Every "{" opens a blank the importer reads: the velocities, the distance and
            // time at the end of each stage, the total.
            const QList<moodle::Blank> blanks = moodle::blanksOf(question.text);
            QCOMPARE(question.text.count(QRegularExpression("(?<!\\\\)\\{")), 10);
            const auto answers = expectedBlanks(e.t1, e.d1, e.t2, e.d2, e.t3);
            QCOMPARE(blanks.size(), int(answers.size()));
            for (int b = 0; b < blanks.size(); ++b) {
                const ExpectedBlank& answer = answers[std::size_t(b)];
                const QString mismatch = moodle::blankMismatch(blanks[b], answer.numerator,
                    answer.denominator, shown(answer.shown, separator));
                QVERIFY2(mismatch.isEmpty(),
                    qPrintable(QStringLiteral("exercise %1, blank %2: %3")
                                   .arg(n)
                                   .arg(b + 1)
                                   .arg(mismatch)));
            }

            // The general feedback: the three boxes as the window shows them, each followed
            // by its lines worked out.
            const ExpectedAnswers boxes = expectedAnswers(e.t1, e.d1, e.t2, e.d2, e.t3, "<br>");
            const ExpectedWorking working
                = expectedWorking(e.t1, e.d1, e.t2, e.d2, e.t3, escapedShown(".", separator));
            const QString feedback = "<p><strong>Velocidad en cada tramo</strong><br>\n"
                + escapedShown(boxes.text2, separator) + "</p>\n<p>" + working.velocities
                + "</p>\n<p><strong>Distancia al origen y  tiempo</strong><br>\n"
                + escapedShown(boxes.text3, separator) + "</p>\n<p>" + working.distancesAndTimes
                + "</p>\n<p><strong>Distancia total recorrida</strong><br>\n"
                + escapedShown(boxes.text1, separator) + "</p>\n<p>" + working.total + "</p>\n";
            QCOMPARE(question.generalFeedback, feedback);
        }
        QCOMPARE(names.size(), questions);
        QVERIFY(xml.endsWith("  </question>\n</quiz>\n"));
    }

    // Every text comes from the catalogue, placeholders in the translation's order; what a
    // translation holds that would end a blank, a category level or an element is escaped.
    void translated()
    {
        const TableCatalogue basque({
            {"Gráficas distancia-tiempo, semilla %1", "Grafikoak / %1 hazia"},
            {"Ejercicio %1 · semilla %2", "%2 hazia · %1. ariketa"},
            {"Lee la gráfica y calcula la velocidad de cada tramo, la distancia al origen y el "
             "tiempo al final de cada tramo, y la distancia total recorrida. Los decimales "
             "pueden llevar coma o punto.",
                "Irakurri <grafikoa> & kalkulatu"},
            {"Tramo %1: %2 m/s", "%2 m/s: %1. tartea"},
            {"Final del tramo %1: %2 m a los %3 s", "%1. tartearen amaiera: %3 s, %2 m"},
            {"%1 m/s", "~%1} m/s#"},
            {"%1 m", "%1 metro"},
            {"%1 s", "%1 segundo"},
            {"Velocidad en cada tramo", "Abiadura <tarteka>"},
            {"Distancia total recorrida", "Ibilbidea"},
            {"recorrido total= %1 m", "ibilbide osoa= %1 m"},
            {"t (s)", "denbora (s)"},
            {"Tramo 1: de 0 s a %1 s, se aleja del origen hasta %2 m.", "1. tartea: %1 s, %2 m."},
        });
        constexpr std::uint32_t seed = 5;
        RecordingPictures pictures;
        const QuizFile quiz = readQuiz(quizText({2, seed, {basque, ","}}, pictures));
        QCOMPARE(quiz.error, QString());
        QCOMPARE(quiz.questions.size(), 3);
        QCOMPARE(quiz.questions[0].name, "$course$/top/Grafikoak // 5 hazia");

        const std::vector<ExampleState> examples = examplesOf(seed, 2);
        for (int n = 1; n <= 2; ++n) {
            const QuizQuestion& question = quiz.questions[n];
            const ExampleState& e = examples[std::size_t(n - 1)];
            QCOMPARE(question.name, QStringLiteral("5 hazia · %1. ariketa").arg(n));
            RecordingSurface expected;
            drawGraph(e, expected, {basque, ","});
            QCOMPARE(pictures.surfaces[std::size_t(n - 1)]->calls, expected.calls);
            QVERIFY(question.text.startsWith("<p>Irakurri &lt;grafikoa&gt; &amp; kalkulatu</p>"));
            QVERIFY(question.text.contains(
                "alt=\"" + QString::fromStdString(describeGraph(e, {basque, ","})) + "\""));
            QVERIFY(question.text.contains(
                "<p><strong>Abiadura &lt;tarteka&gt;</strong><br>\n{1:NUMERICAL:="));
            QVERIFY(question.text.contains(" m/s: 3. tartea</p>"));
            // The distance's and time's blanks swapped, and the total's line translated.
            QVERIFY(question.text.contains(
                QRegularExpression(" s, \\{1:NUMERICAL:=0:0.005#0,00 metro[^}]*\\} m</p>\n"
                                   "<p><strong>Ibilbidea</strong><br>\n\\{")));
            QVERIFY(question.text.contains(QRegularExpression("\\} metro</p>$")));
            // The importer ends a feedback at a bare "~" or "}" and keeps the backslash of
            // most escapes: the translation's "~", "}" and "#" are character references.
            QVERIFY(question.text.contains("&#126;0,"));
            QVERIFY(question.text.contains("&#125; m/s&#35;~%0%"));

            const QList<moodle::Blank> blanks = moodle::blanksOf(question.text);
            // The blanks in the translation's order: each stage's time before its distance.
            auto answers = expectedBlanks(e.t1, e.d1, e.t2, e.d2, e.t3);
            for (const std::size_t distance : {3u, 5u, 7u})
                std::swap(answers[distance], answers[distance + 1]);
            QCOMPARE(blanks.size(), int(answers.size()));
            for (int b = 0; b < blanks.size(); ++b) {
                const ExpectedBlank& answer = answers[std::size_t(b)];
                // The value as shown, then its unit in the translation.
                QString value = shown(answer.shown, ",");
                const QString unit = value.mid(value.lastIndexOf(' '));
                value.chop(unit.size());
                const QString feedback = unit == " m/s" ? "~" + value + "} m/s#"
                    : unit == " m"                      ? value + " metro"
                                                        : value + " segundo";
                const QString mismatch = moodle::blankMismatch(
                    blanks[b], answer.numerator, answer.denominator, feedback);
                QVERIFY2(mismatch.isEmpty(),
                    qPrintable(QStringLiteral("exercise %1, blank %2: %3")
                                   .arg(n)
                                   .arg(b + 1)
                                   .arg(mismatch)));
            }
            QVERIFY(question.generalFeedback.startsWith(
                "<p><strong>Abiadura &lt;tarteka&gt;</strong>"));
            QVERIFY(question.generalFeedback.contains(
                "<p><strong>Ibilbidea</strong><br>\nibilbide osoa= "));
        }
    }

    void mistakesDiagnosedAsTheWindowDoes_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("separator");
        QTest::addRow("the largest quiz") << 7u << SeededExamples::largestCount << ",";
        QTest::addRow("another seed, '.'") << 20261213u << SeededExamples::largestCount << ".";
    }

    // Each blank answers every typed value as the window's notes do: right within the
    // tolerance, else with the sentences of the very mistakes the window names for it, else
    // with nothing. The number line is probed inside each piece that the tolerances around
    // the right value and the mistakes' values cut it into, where Moodle's rounding cannot
    // tip the answer, and at each mistake's own value, which is named with that mistake.
    void mistakesDiagnosedAsTheWindowDoes()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(int, questions);
        QFETCH(QString, separator);
        const TextFormat format = spanishText(separator.toStdString());
        RecordingPictures pictures;
        const QuizFile quiz = readQuiz(quizText({questions, seed, format}, pictures));
        QCOMPARE(quiz.error, QString());
        SeededExamples examples(seed);
        int alternatives = 0;
        int shared = 0; // alternatives naming more than one mistake
        for (int n = 1; n <= questions; ++n) {
            const ExampleState& e = examples.next();
            const QList<moodle::Blank> blanks = moodle::blanksOf(quiz.questions[n].text);
            int b = 0;
            for (const Answer answer : answersFromTheTop()) {
                const auto lines = describe(answer).lineValues(e, format);
                for (std::size_t line = 0; line < lines.size(); ++line) {
                    const std::vector<MistakenValues> mistakes = mistakesOf(answer, e, line);
                    for (std::size_t place = 0; place < lines[line].size(); ++place, ++b) {
                        const moodle::Blank& blank = blanks[b];
                        const AnswerValue& value = lines[line][place];
                        const Exact right{value.numerator, value.denominator};
                        const QString where
                            = QStringLiteral("exercise %1, blank %2: ").arg(n).arg(b + 1);
                        const QString mismatch
                            = moodle::blankMismatch(blank, value.numerator, value.denominator,
                                QString::fromStdString(
                                    fillPlaceholders(format.text(value.withUnit), {value.shown})));
                        QVERIFY2(mismatch.isEmpty(), qPrintable(where + mismatch));

                        // The mistakes this blank can show, in the window's order.
                        std::vector<std::pair<Exact, QString>> named;
                        for (const MistakenValues& mistake : mistakes) {
                            const Quotient q = mistake.values[place];
                            const Exact wrong{q.numerator, q.denominator};
                            if (!areClose(wrong, right))
                                named.push_back({wrong,
                                    QString::fromStdString(mistakeSentence(
                                        answer, e, line, mistake.mistake, format))});
                        }
                        // What Moodle answers a typed value with, and what the window says.
                        const auto moodleSays = [&](Exact typed) {
                            const int i = moodle::matchingAlternative(blank, typed.approximately());
                            return i < 0 ? QString()
                                : i == 0 ? QStringLiteral("right")
                                         : moodle::shownFeedback(blank.alternatives[i]);
                        };
                        const auto windowSays = [&](Exact typed) {
                            if (areClose(typed, right))
                                return QStringLiteral("right");
                            QStringList sentences;
                            for (const auto& [wrong, sentence] : named)
                                if (areClose(typed, wrong))
                                    sentences << sentence;
                            return sentences.join(' ');
                        };

                        std::vector<Exact> edges{plusTolerance(right, -1), plusTolerance(right, 1)};
                        for (const auto& [wrong, sentence] : named) {
                            edges.push_back(plusTolerance(wrong, -1));
                            edges.push_back(plusTolerance(wrong, 1));
                            const QString said = moodleSays(wrong);
                            QVERIFY2(said == "right" || said.contains(sentence),
                                qPrintable(where + sentence + " answered with " + said));
                        }
                        std::sort(edges.begin(), edges.end());
                        QSet<int> used;
                        for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
                            if (edges[k] == edges[k + 1])
                                continue;
                            const Exact typed = midway(edges[k], edges[k + 1]);
                            QCOMPARE(moodleSays(typed), windowSays(typed));
                            used.insert(moodle::matchingAlternative(blank, typed.approximately()));
                        }
                        // Every wrong answer is one the window gives somewhere, each value
                        // listed once.
                        QSet<QString> values;
                        for (int i = 1; i < blank.alternatives.size(); ++i) {
                            QVERIFY2(used.contains(i), qPrintable(where + "an answer never given"));
                            values.insert(blank.alternatives[i].answer);
                            const QString feedback = moodle::shownFeedback(blank.alternatives[i]);
                            shared += std::count_if(named.begin(), named.end(), [&](const auto& m) {
                                return feedback.contains(m.second);
                            }) > 1;
                        }
                        QCOMPARE(values.size(), blank.alternatives.size() - 1);
                        alternatives += int(blank.alternatives.size()) - 1;
                    }
                }
            }
            QCOMPARE(b, blanks.size());
        }
        // The sweep meets the cases that matter: mistakes named alone and together.
        QVERIFY(alternatives > questions);
        QVERIFY(shared > 0);
    }

    // Question K of a seed's quiz shows the graph of exercise K of that seed's worksheet.
    void sameExercisesAsTheWorksheet()
    {
        RecordingPageWriter pages;
        QVERIFY(writeWorksheet({7, 31, spanishText(",")}, pages));
        std::vector<std::vector<std::string>> sheetGraphs;
        for (const auto& page : pages.pages)
            for (const auto& graph : page.graphs)
                sheetGraphs.push_back(graph->surface.calls);
        RecordingPictures pictures;
        quizText({7, 31, spanishText(",")}, pictures);
        std::vector<std::vector<std::string>> quizGraphs;
        for (const auto& surface : pictures.surfaces)
            quizGraphs.push_back(surface->calls);
        QCOMPARE(quizGraphs.size(), std::size_t(7));
        QCOMPARE(quizGraphs, sheetGraphs);
    }

    void largestQuizHasUniqueNames()
    {
        RecordingPictures pictures;
        const QuizFile quiz
            = readQuiz(quizText({SeededExamples::largestCount, 7, spanishText()}, pictures));
        QCOMPARE(quiz.error, QString());
        QSet<QString> names, files;
        for (const QuizQuestion& question : quiz.questions) {
            names.insert(question.name);
            for (const QString& file : question.files.keys())
                files.insert(file);
        }
        QCOMPARE(names.size(), SeededExamples::largestCount + 1);
        QCOMPARE(files.size(), SeededExamples::largestCount);
    }

    void sameSeedSameText()
    {
        RecordingPictures first, second, other;
        const QByteArray text = quizText({5, 99, spanishText()}, first);
        QCOMPARE(quizText({5, 99, spanishText()}, second), text);
        QVERIFY(quizText({5, 100, spanishText()}, other) != text);
    }

    void progressCanStop()
    {
        RecordingPictures pictures;
        QList<int> reports;
        bool finished = true;
        const QByteArray text = quizText(
            {5, 9, spanishText()}, pictures,
            [&](int done, int count) {
                reports << done;
                return count == 5 && done < 2;
            },
            &finished);
        QVERIFY(!finished);
        QCOMPARE(reports, (QList<int>{1, 2}));
        QCOMPARE(int(pictures.pngs.size()), 2);
        QVERIFY(!text.contains("</quiz>"));
    }

    void progressCountsEveryQuestion()
    {
        RecordingPictures pictures;
        QList<int> reports;
        bool finished = false;
        quizText(
            {3, 9, spanishText()}, pictures,
            [&](int done, int) {
                reports << done;
                return true;
            },
            &finished);
        QVERIFY(finished);
        QCOMPARE(reports, (QList<int>{1, 2, 3}));
    }

private:
    static QString escapedShown(const std::string& text, const QString& separator)
    {
        QString escaped = separator;
        escaped.replace("&", "&amp;")
            .replace("<", "&lt;")
            .replace(">", "&gt;")
            .replace("\"", "&quot;");
        return QString::fromStdString(text).replace('.', escaped);
    }
};

QTEST_APPLESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
