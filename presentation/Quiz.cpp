#include "Quiz.h"

#include "AnswerJudge.h"
#include "Answers.h"
#include "ExampleState.h"
#include "GraphDescription.h"
#include "GraphRenderer.h"
#include "MistakeNotes.h"
#include "Mistakes.h"
#include "Placeholders.h"
#include "PngPictures.h"
#include "SeededExamples.h"

#include <algorithm>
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

// A blank's feedback as the importer wants it. The importer decodes the feedback's
// character references once and stores the result as HTML, so the HTML is escaped twice;
// a feedback ends at a bare "~" or "}", and the importer keeps the backslash of any escape
// but "\}" and "\#", so these characters, the backslash and the "#" are written as
// character references, which it decodes after it has found where the feedback ends.
std::string blankFeedback(std::string_view text)
{
    std::string encoded;
    for (const char c : escapedForXml(text)) {
        switch (c) {
        case '&':
            encoded += "&amp;";
            break;
        case '~':
        case '}':
        case '#':
        case '\\':
            encoded += "&#" + std::to_string(static_cast<int>(c)) + ";";
            break;
        default:
            encoded += c;
        }
    }
    return encoded;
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
std::string exactValue(long long numerator, long long denominator)
{
    constexpr int decimals = 10;
    long long rest = std::llabs(numerator);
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

// A value worked out from the example's whole numbers, exactly; wide enough for the sums of
// products of two of them. The denominator is positive.
struct Exact {
    long long numerator;
    long long denominator;
};

bool isBelow(Exact a, Exact b)
{
    return a.numerator * b.denominator < b.numerator * a.denominator;
}

// Whether a and b are more than `tolerances` times the judge's tolerance apart.
bool areFartherApart(Exact a, Exact b, int tolerances)
{
    return std::llabs(b.numerator * a.denominator - a.numerator * b.denominator)
        * toleranceDenominator
        > tolerances * a.denominator * b.denominator;
}

// The value `tolerances` times the judge's tolerance above `value` (below, for a negative).
Exact shifted(Exact value, int tolerances)
{
    return {value.numerator * toleranceDenominator + tolerances * value.denominator,
        value.denominator * toleranceDenominator};
}

// A value a mistake of the line gives for a blank, with the mistake's place in the line's
// list, the window's order of naming them.
struct MistakenValue {
    Exact value;
    std::size_t mistake;
};

// A value and the mistakes that all give it, named together wherever they are named.
struct MistakenPoint {
    Exact value;
    std::vector<std::size_t> mistakes;
};

// A wrong answer the blank diagnoses: the values within `tolerance` of `value` are those,
// and the only ones, for which the window names all of `mistakes`.
struct Diagnosis {
    Exact value;
    Exact tolerance;
    std::vector<std::size_t> mistakes;
};

// The window names every mistake whose value lies within the tolerance of the typed one.
// With the values in order, the mistakes named together are a run of neighbours, named
// wherever the typed value is within the tolerance of the run's both ends: from the last
// one's value less the tolerance to the first one's plus it. A blank takes the first of
// its answers that holds the typed value, so the runs are listed longest first, and each
// answers only where no longer run is named. A run is listed where it is named on its own
// somewhere: past the reach of the neighbour before it and short of the one after it.
std::vector<Diagnosis> diagnoses(std::vector<MistakenValue> values)
{
    std::stable_sort(values.begin(), values.end(),
        [](const MistakenValue& a, const MistakenValue& b) { return isBelow(a.value, b.value); });
    std::vector<MistakenPoint> points;
    for (const MistakenValue& value : values) {
        if (!points.empty() && !isBelow(points.back().value, value.value))
            points.back().mistakes.push_back(value.mistake);
        else
            points.push_back({value.value, {value.mistake}});
    }
    const std::size_t count = points.size();
    std::vector<Diagnosis> found;
    for (std::size_t length = count; length > 0; --length) {
        for (std::size_t first = 0; first + length <= count; ++first) {
            const std::size_t last = first + length - 1;
            const Exact low = points[first].value;
            const Exact high = points[last].value;
            // At the ends, a neighbour out of reach.
            const Exact before = first > 0 ? points[first - 1].value : shifted(low, -2);
            const Exact after = last + 1 < count ? points[last + 1].value : shifted(high, 2);
            const Exact from = std::max(shifted(high, -1), shifted(before, 1), isBelow);
            const Exact to = std::min(shifted(low, 1), shifted(after, -1), isBelow);
            if (isBelow(to, from))
                continue;
            // Midway between the run's ends, the tolerance less half their distance.
            const long long common = low.denominator * high.denominator;
            const long long spread
                = high.numerator * low.denominator - low.numerator * high.denominator;
            Diagnosis diagnosis{
                {low.numerator * high.denominator + high.numerator * low.denominator, 2 * common},
                {common - spread * toleranceDenominator / 2, common * toleranceDenominator}, {}};
            for (std::size_t k = first; k <= last; ++k)
                diagnosis.mistakes.insert(
                    diagnosis.mistakes.end(), points[k].mistakes.begin(), points[k].mistakes.end());
            std::sort(diagnosis.mistakes.begin(), diagnosis.mistakes.end());
            found.push_back(diagnosis);
        }
    }
    return found;
}

// A numerical blank in plain digits with '.': its value and the values within its tolerance.
std::string blankAnswer(Exact value, Exact tolerance)
{
    return exactValue(value.numerator, value.denominator) + ":"
        + exactValue(tolerance.numerator, tolerance.denominator);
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
                const std::vector<MistakenValues> mistakes = mistakesOf(answer, example, stage);
                for (std::size_t place = 0; place < lines[stage].size(); ++place)
                    placeholders.push_back(numericalBlank(
                        answer, example, stage, lines[stage][place], place, mistakes));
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

    // A numerical blank worth one mark: the exact value is the one right answer, graded
    // 100 %, and comes first, as the window judges a line right before it looks for
    // mistakes; then, at 0 %, the values of the mistakes the window can name for it, each
    // with the window's sentences. `place` is the blank's value in the answer line.
    std::string numericalBlank(Answer answer, const ExampleState& example, std::size_t stage,
        const AnswerValue& right, std::size_t place,
        const std::vector<MistakenValues>& mistakes) const
    {
        const Exact rightValue{right.numerator, right.denominator};
        std::vector<MistakenValue> wrong;
        for (std::size_t k = 0; k < mistakes.size(); ++k) {
            const Quotient value = mistakes[k].values[place];
            const Exact mistaken{value.numerator, value.denominator};
            // A mistake in the line's other value leaves this one right.
            if (areFartherApart(mistaken, rightValue, 1))
                wrong.push_back({mistaken, k});
        }
        // A blank accepts what the window's judge of typed answers accepts.
        std::string blank = "{1:NUMERICAL:=" + blankAnswer(rightValue, {1, toleranceDenominator})
            + "#" + blankFeedback(fillPlaceholders(text(right.withUnit), {right.shown}));
        for (const Diagnosis& diagnosis : diagnoses(wrong)) {
            std::string sentences;
            for (const std::size_t k : diagnosis.mistakes) {
                if (!sentences.empty())
                    sentences += ' ';
                sentences
                    += mistakeSentence(answer, example, stage, mistakes[k].mistake, m_quiz.format);
            }
            blank += "~%0%" + blankAnswer(diagnosis.value, diagnosis.tolerance) + "#"
                + blankFeedback(sentences);
        }
        return blank + "}";
    }

    // The three answer texts exactly as the window's boxes show them, under their headings,
    // each followed by its lines worked out as the window's notes work them.
    std::string answersHtml(const ExampleState& example) const
    {
        std::string html;
        for (const Answer answer : answersFromTheTop()) {
            const AnswerDescription& description = describe(answer);
            html += "<p><strong>" + escapedForXml(text(description.heading)) + "</strong><br>\n"
                + htmlLines(description.text(example, m_quiz.format)) + "</p>\n<p>";
            for (std::size_t line = 0; line < description.lines; ++line) {
                if (line > 0)
                    html += "<br>\n";
                html += escapedForXml(workedAnswer(answer, example, line, m_quiz.format));
            }
            html += "</p>\n";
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
