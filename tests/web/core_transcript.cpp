// Runs the drill through the examples of a table of worksheet seeds and writes
// down everything a front end gets from it: the drawing calls, the graph's description,
// the answer texts, and the marks and summaries of a few kinds of typed answers. Built
// natively and for WebAssembly, the two transcripts must be the same byte for byte.
// It also checks that the core judges its own answers right and numbers far off wrong,
// and exits 1 when it does not.

#include "AnswerMarks.h"
#include "Drill.h"
#include "RecordingSurface.h"
#include "RecordingTextBox.h"
#include "ResultTexts.h"
#include "SeededRandomSource.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t seeds[]
    = {SeededRandomSource::smallestSeed, 2, 17, 2026, 123'456'789, SeededRandomSource::largestSeed};
// Enough for four examples at rest, every third one being so.
constexpr int exercisesPerSeed = 12;
constexpr std::string_view separators[] = {".", ","};

std::string lf(std::string text)
{
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

struct TypedCase {
    std::string_view name;
    TypedAnswers typed;
};

// What a student might type: the answers themselves, numbers no example has, the answers with the
// other decimal separator and a label, and text that holds no number.
std::vector<TypedCase> typedCases(const ResultTexts& answers, std::string_view separator)
{
    const std::string_view other = separator == "." ? "," : ".";
    const auto swapped = [&](std::string text) {
        for (std::size_t at; (at = text.find(separator)) != std::string::npos;)
            text.replace(at, separator.size(), other);
        return "respuesta: " + text;
    };
    return {
        {"answers",
            {lf(answers[Answer::TotalDistance]), lf(answers[Answer::Velocities]),
                lf(answers[Answer::DistancesAndTimes])}},
        {"far off", {"99", "99\n99\n99", "99 m; 99 s\n99 m; 99 s\n99 m; 99 s"}},
        {"other separator",
            {swapped(lf(answers[Answer::TotalDistance])), swapped(lf(answers[Answer::Velocities])),
                swapped(lf(answers[Answer::DistancesAndTimes]))}},
        {"no number", {"no lo sé", "v1 = ?\n\n8/0", "\u00bd m"}},
    };
}

void writeMarks(std::ostream& out, const RecordingTextBox& box, std::string_view name)
{
    out << name << " summary: " << box.summary << '\n';
    for (const LineMark& mark : box.marks)
        out << name << " line " << mark.line << (mark.right ? " right: " : " wrong: ") << mark.note
            << '\n';
}

bool allMarked(const RecordingTextBox& box, bool right)
{
    for (const LineMark& mark : box.marks)
        if (mark.right != right)
            return false;
    return !box.marks.empty();
}

} // namespace

int main()
{
    int failures = 0;
    for (const std::string_view separator : separators) {
        for (const std::uint32_t seed : seeds) {
            RecordingSurface surface;
            RecordingBoxes boxes;
            Drill drill(std::make_unique<SeededRandomSource>(seed), surface, boxes.all(),
                {spanishCatalogue(), std::string(separator)});
            for (int exercise = 1; exercise <= exercisesPerSeed; ++exercise) {
                std::cout << "seed " << seed << " exercise " << exercise << " separator "
                          << separator << '\n';
                surface.calls.clear();
                drill.newExample();
                for (const std::string& call : surface.calls)
                    std::cout << call << '\n';
                std::cout << "description: " << surface.description << '\n';

                // Nothing typed first: the answers, unmarked.
                boxes.log.clear();
                boxes.text1.typed = boxes.text2.typed = boxes.text3.typed = "";
                drill.calculate();
                std::cout << "typed nothing\n";
                for (const std::string& entry : boxes.log)
                    std::cout << entry << '\n';

                const ResultTexts answers = resultTextsOf(drill.example(), drill.textFormat());
                for (const TypedCase& typedCase : typedCases(answers, separator)) {
                    boxes.log.clear();
                    boxes.text1.typed = typedCase.typed[Answer::TotalDistance];
                    boxes.text2.typed = typedCase.typed[Answer::Velocities];
                    boxes.text3.typed = typedCase.typed[Answer::DistancesAndTimes];
                    drill.calculate();
                    std::cout << "typed " << typedCase.name << '\n';
                    for (const std::string& entry : boxes.log)
                        std::cout << entry << '\n';
                    writeMarks(std::cout, boxes.text1, "Text1");
                    writeMarks(std::cout, boxes.text2, "Text2");
                    writeMarks(std::cout, boxes.text3, "Text3");

                    const bool expectRight = typedCase.name == "answers";
                    if ((expectRight || typedCase.name == "far off")
                        && !(allMarked(boxes.text1, expectRight)
                            && allMarked(boxes.text2, expectRight)
                            && allMarked(boxes.text3, expectRight))) {
                        std::cerr << "seed " << seed << " exercise " << exercise << ": typed "
                                  << typedCase.name << " misjudged\n";
                        ++failures;
                    }
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
