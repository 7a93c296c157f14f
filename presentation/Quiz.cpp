#include "Quiz.h"

#include "AnswerHeadings.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "FormatPicture.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "Placeholders.h"
#include "PngPictures.h"
#include "ResultTexts.h"
#include "SeededExamples.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The texts the student and the teacher see, whole, with numbered placeholders.
constexpr std::string_view categoryText
    // TRANSLATORS: the question bank's category in a Moodle quiz; %1 is the seed.
    = translatable("Gráficas distancia-tiempo, semilla %1");
// TRANSLATORS: a question's name in a Moodle quiz's question bank.
constexpr std::string_view questionNameText = translatable("Ejercicio %1 · semilla %2");
// The name the question's text gives its graph: a plain file name in every language, so
// that no word of a translation can break the picture's address.
constexpr std::string_view pictureFileText = "ejercicio-%1.png";
constexpr std::string_view instructionsText =
    // TRANSLATORS: a Moodle quiz question's instructions, over its graph.
    translatable("Lee la gráfica y calcula la velocidad de cada tramo, la distancia al origen y el "
                 "tiempo al final de cada tramo, y la distancia total recorrida. Los decimales "
                 "pueden llevar coma o punto.");
// TRANSLATORS: a line of a Moodle quiz question: %1 is the stage's number, %2 the blank
// for its velocity.
constexpr std::string_view velocityLineText = translatable("Tramo %1: %2 m/s");
constexpr std::string_view distanceAndTimeLineText =
    // TRANSLATORS: a line of a Moodle quiz question: %1 is the stage's number, %2 and %3
    // the blanks for the distance from the origin and the time at the end of the stage.
    translatable("Final del tramo %1: %2 m a los %3 s");
// TRANSLATORS: a line of a Moodle quiz question: %1 is the blank for the total distance.
constexpr std::string_view totalDistanceLineText = translatable("%1 m");
// TRANSLATORS: the feedback of a Moodle quiz's blank for a velocity; %1 is the right
// value as the window writes it.
constexpr std::string_view velocityFeedbackText = translatable("%1 m/s");
// TRANSLATORS: the feedback of a Moodle quiz's blank for a distance; %1 is the right
// value as the window writes it.
constexpr std::string_view distanceFeedbackText = translatable("%1 m");
// TRANSLATORS: the feedback of a Moodle quiz's blank for a time; %1 is the right value
// as the window writes it.
constexpr std::string_view timeFeedbackText = translatable("%1 s");

// Moodle's own fields: where categories of the course's question bank start, and the
// usual share of the mark a second try loses.
constexpr std::string_view categoryRoot = "$course$/top/";
constexpr char categoryLevel = '/';
constexpr std::string_view penalty = "0.3333333";
// A blank accepts what the window's judge of typed answers accepts: within 0.005.
constexpr std::string_view tolerance = "0.005";

std::string escapedForXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A category's name as one level: Moodle takes a doubled "/" as the character itself.
std::string categoryLevelName(std::string_view name)
{
    std::string level;
    for (const char c : name) {
        if (c == categoryLevel)
            level += categoryLevel;
        level += c;
    }
    return level;
}

// Text shown as HTML, each CR LF a line break.
std::string htmlLines(std::string_view text)
{
    std::string html = escapedForXml(text);
    for (std::size_t at; (at = html.find("\r\n")) != std::string::npos;)
        html.replace(at, 2, "<br>");
    return html;
}

// A blank's text ends at an unescaped "}" and its alternatives at "~" or "#"; the
// importer takes a backslash before them as the character itself.
std::string escapedForBlank(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// HTML as character data. Every text in it is escaped, '>' included, so no "]]>" can end
// the section early.
std::string cdata(std::string_view html)
{
    return "<![CDATA[" + std::string(html) + "]]>";
}

// The quotient of whole numbers (denominator > 0) in plain digits, '.' as the point
// whatever the locale: exact where it ends within ten decimals, otherwise cut at the
// tenth, far inside the tolerance.
std::string exactValue(int numerator, int denominator)
{
    constexpr int decimals = 10;
    int rest = std::abs(numerator);
    // Appended, not prefixed: GCC 12 at -O3 warns wrongly about "-" + std::string (-Wrestrict).
    std::string digits = numerator < 0 ? "-" : "";
    digits += std::to_string(rest / denominator);
    rest %= denominator;
    if (rest != 0)
        digits += '.';
    for (int place = 0; place < decimals && rest != 0; ++place) {
        rest *= 10;
        digits += static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
    return digits;
}

// A numerical blank worth one mark: the exact value is the one right answer, graded 100 %.
std::string numericalBlank(int numerator, int denominator, std::string_view feedback)
{
    return "{1:NUMERICAL:=" + exactValue(numerator, denominator) + ":" + std::string(tolerance)
        + "#" + escapedForBlank(escapedForXml(feedback)) + "}";
}

constexpr char base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? base64Digits[group >> (18 - 6 * k) & 0x3F] : '=';
    }
    return text;
}

class QuizWriter {
public:
    QuizWriter(const Quiz& quiz, PngPictures& pictures, const TextSink& out)
        : m_quiz(quiz)
        , m_pictures(pictures)
        , m_out(out)
        , m_seed(std::to_string(quiz.seed))
    {
    }

    void writeCategory()
    {
        m_out("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
        m_out("  <question type=\"category\">\n    <category>\n      <text>"
            + escapedForXml(std::string(categoryRoot)
                + categoryLevelName(fillPlaceholders(text(categoryText), {m_seed})))
            + "</text>\n    </category>\n  </question>\n");
    }

    void writeQuestion(int number, const ExampleState& example)
    {
        const std::string numberText = std::to_string(number);
        const std::string pictureFile = fillPlaceholders(pictureFileText, {numberText});
        drawGraph(example, m_pictures.startPicture(), m_quiz.decimalSeparator, *m_quiz.catalogue);
        const PngPictures::Picture picture = m_pictures.finishPicture();

        m_out("  <question type=\"cloze\">\n    <name>\n      <text>"
            + escapedForXml(fillPlaceholders(text(questionNameText), {numberText, m_seed}))
            + "</text>\n    </name>\n    <questiontext format=\"html\">\n      <text>"
            + cdata(questionHtml(example, pictureFile, picture)) + "</text>\n      <file name=\""
            + escapedForXml(pictureFile) + "\" path=\"/\" encoding=\"base64\">");
        m_out(base64(picture.png));
        m_out("</file>\n    </questiontext>\n    <generalfeedback format=\"html\">\n      <text>"
            + cdata(answersHtml(example)) + "</text>\n    </generalfeedback>\n    <penalty>"
            + std::string(penalty) + "</penalty>\n    <hidden>0</hidden>\n  </question>\n");
    }

    void finish() { m_out("</quiz>\n"); }

private:
    std::string text(std::string_view msgid) const { return m_quiz.catalogue->text(msgid); }

    // A value as the window's boxes write it.
    template <typename Value> std::string format(Value value, std::string_view picture) const
    {
        return formatPicture(value, picture, m_quiz.decimalSeparator);
    }

    // The graph, then the window's three headings, each over its blanks.
    std::string questionHtml(const ExampleState& example, const std::string& pictureFile,
        const PngPictures::Picture& picture) const
    {
        std::string html = "<p>" + escapedForXml(text(instructionsText))
            + "</p>\n<p><img src=\"@@PLUGINFILE@@/" + escapedForXml(pictureFile) + "\" alt=\""
            + escapedForXml(describeGraph(example, m_quiz.decimalSeparator, *m_quiz.catalogue))
            + "\" width=\"" + std::to_string(picture.width) + "\" height=\""
            + std::to_string(picture.height) + "\" style=\"max-width: 100%; height: auto;\"></p>\n";

        // The exact quotients for the blanks, the solved example's singles for what the
        // student reads, as the window shows them.
        const auto velocities = stageVelocities(example);
        const float shownVelocities[] = {example.vel1, example.vel2, example.vel3};
        html += "<p><strong>" + escapedForXml(text(velocitiesHeading)) + "</strong>";
        for (std::size_t stage = 0; stage < velocities.size(); ++stage) {
            const std::string blank
                = numericalBlank(velocities[stage].numerator, velocities[stage].denominator,
                    fillPlaceholders(text(velocityFeedbackText),
                        {format(shownVelocities[stage], velocityPicture)}));
            html += "<br>\n"
                + fillPlaceholders(
                    escapedForXml(text(velocityLineText)), {std::to_string(stage + 1), blank});
        }

        html += "</p>\n<p><strong>" + escapedForXml(text(distancesAndTimesHeading)) + "</strong>";
        const std::int16_t distances[] = {example.d1, example.d2, example.d3};
        const std::int16_t times[] = {example.t1, example.t2, example.t3};
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const std::string distance = numericalBlank(distances[stage], 1,
                fillPlaceholders(
                    text(distanceFeedbackText), {format(distances[stage], distancePicture)}));
            const std::string time = numericalBlank(times[stage], 1,
                fillPlaceholders(text(timeFeedbackText), {format(times[stage], timePicture)}));
            html += "<br>\n"
                + fillPlaceholders(escapedForXml(text(distanceAndTimeLineText)),
                    {std::to_string(stage + 1), distance, time});
        }

        const std::string total = numericalBlank(totalPath(example), 1,
            fillPlaceholders(
                text(distanceFeedbackText), {format(example.totalDistance, totalDistancePicture)}));
        html += "</p>\n<p><strong>" + escapedForXml(text(totalDistanceHeading)) + "</strong><br>\n"
            + fillPlaceholders(escapedForXml(text(totalDistanceLineText)), {total}) + "</p>";
        return html;
    }

    // The three answer texts exactly as the window's boxes show them, under their headings.
    std::string answersHtml(const ExampleState& example) const
    {
        const ResultTexts texts
            = resultTextsOf(example, m_quiz.decimalSeparator, *m_quiz.catalogue);
        std::string html;
        for (const auto& [heading, answers] : {std::pair{velocitiesHeading, &texts.velocities},
                 std::pair{distancesAndTimesHeading, &texts.distancesAndTimes},
                 std::pair{totalDistanceHeading, &texts.totalDistance}})
            html += "<p><strong>" + escapedForXml(text(heading)) + "</strong><br>\n"
                + htmlLines(*answers) + "</p>\n";
        return html;
    }

    const Quiz& m_quiz;
    PngPictures& m_pictures;
    const TextSink& m_out;
    const std::string m_seed;
};

} // namespace

bool writeQuiz(
    const Quiz& quiz, PngPictures& pictures, const TextSink& out, const QuestionProgress& progress)
{
    QuizWriter writer(quiz, pictures, out);
    writer.writeCategory();
    SeededExamples examples(quiz.seed);
    for (int n = 1; n <= quiz.questionCount; ++n) {
        writer.writeQuestion(n, examples.next());
        if (progress && !progress(n, quiz.questionCount))
            return false;
    }
    writer.finish();
    return true;
}
