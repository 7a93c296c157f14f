#include "Quiz.h"

#include "AnswerJudge.h"
#include "Answers.h"
#include "ExampleState.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "Placeholders.h"
#include "PngPictures.h"
#include "SeededExamples.h"

#include <cstdlib>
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
// Moodle's own fields: where categories of the course's question bank start, and the
// usual share of the mark a second try loses.
constexpr std::string_view categoryRoot = "$course$/top/";
constexpr char categoryLevel = '/';
constexpr std::string_view penalty = "0.3333333";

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
    // A blank accepts what the window's judge of typed answers accepts.
    return "{1:NUMERICAL:=" + exactValue(numerator, denominator) + ":"
        + exactValue(1, toleranceDenominator) + "#" + escapedForBlank(escapedForXml(feedback))
        + "}";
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
        drawGraph(example, m_pictures.startPicture(), m_quiz.format);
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
    std::string text(std::string_view msgid) const { return m_quiz.format.text(msgid); }

    // The graph, then the window's three headings, each over its lines of blanks.
    std::string questionHtml(const ExampleState& example, const std::string& pictureFile,
        const PngPictures::Picture& picture) const
    {
        std::string html = "<p>" + escapedForXml(text(instructionsText))
            + "</p>\n<p><img src=\"@@PLUGINFILE@@/" + escapedForXml(pictureFile) + "\" alt=\""
            + escapedForXml(describeGraph(example, m_quiz.format)) + "\" width=\""
            + std::to_string(picture.width) + "\" height=\"" + std::to_string(picture.height)
            + "\" style=\"max-width: 100%; height: auto;\"></p>\n";
        for (const Answer answer : answersFromTheTop()) {
            const AnswerDescription& description = describe(answer);
            html += "<p><strong>" + escapedForXml(text(description.heading)) + "</strong>";
            const std::string line = escapedForXml(text(description.quizLine));
            const auto lines = description.lineValues(example, m_quiz.format);
            for (std::size_t stage = 0; stage < lines.size(); ++stage) {
                std::vector<std::string> placeholders;
                if (lines.size() > 1)
                    placeholders.push_back(std::to_string(stage + 1));
                for (const AnswerValue& value : lines[stage])
                    placeholders.push_back(numericalBlank(value.numerator, value.denominator,
                        fillPlaceholders(text(value.withUnit), {value.shown})));
                const std::vector<std::string_view> values(
                    placeholders.begin(), placeholders.end());
                html += "<br>\n";
                html += fillPlaceholders(line, values);
            }
            html += "</p>\n";
        }
        html.pop_back();
        return html;
    }

    // The three answer texts exactly as the window's boxes show them, under their headings.
    std::string answersHtml(const ExampleState& example) const
    {
        std::string html;
        for (const Answer answer : answersFromTheTop()) {
            const AnswerDescription& description = describe(answer);
            html += "<p><strong>" + escapedForXml(text(description.heading)) + "</strong><br>\n"
                + htmlLines(description.text(example, m_quiz.format)) + "</p>\n";
        }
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
