// The page's one way into the core: the drill behind the two buttons and its worked
// solution, the student's progress and its keeper, and the drawing surface, answer boxes,
// catalogue and progress store as the page implements them in JavaScript, with the limits
// of a worksheet's link and the room in an answer box.

#include "AnswerBoxRoom.h"
#include "Catalogue.h"
#include "DrawingSurface.h"
#include "Drill.h"
#include "Progress.h"
#include "ProgressKeeper.h"
#include "ProgressStore.h"
#include "SeededExamples.h"
#include "SeededRandomSource.h"
#include "SolutionSteps.h"
#include "TextBox.h"

#include <emscripten/bind.h>

#include <memory>
#include <optional>
#include <string>

using emscripten::val;

namespace {

// A colour crosses to JavaScript as one number, 0xRRGGBB; the surface's own foreground
// colour, which the core never names, as -1.
constexpr int foregroundColour = -1;

int packed(Rgb colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

// A DrawingSurface whose calls go to a JavaScript object with the same methods.
class JsSurface final : public emscripten::wrapper<DrawingSurface> {
public:
    EMSCRIPTEN_WRAPPER(JsSurface);

    void clearSurface() override { call<void>("clearSurface"); }

    void drawLine(float x1, float y1, float x2, float y2, std::optional<Rgb> colour) override
    {
        call<void>("drawLine", x1, y1, x2, y2, colour ? packed(*colour) : foregroundColour);
    }

    void moveTo(float x, float y) override { call<void>("moveTo", x, y); }

    void plotPoint(float x, float y, Rgb colour) override
    {
        call<void>("plotPoint", x, y, packed(colour));
    }

    void printAtCurrent(std::string_view text) override
    {
        call<void>("printAtCurrent", std::string(text));
    }

    void setDescription(std::string_view text) override
    {
        call<void>("setDescription", std::string(text));
    }
};

// A TextBox whose calls go to a JavaScript object with the same methods; the marks
// arrive as an array of {line, right, note}.
class JsTextBox final : public emscripten::wrapper<TextBox> {
public:
    EMSCRIPTEN_WRAPPER(JsTextBox);

    void setText(std::string_view text) override { call<void>("setText", std::string(text)); }

    std::string typedText() const override { return call<std::string>("typedText"); }

    void markLines(const std::vector<LineMark>& marks, std::string_view summary) override
    {
        val list = val::array();
        for (const LineMark& mark : marks) {
            val entry = val::object();
            entry.set("line", mark.line);
            entry.set("right", mark.right);
            entry.set("note", mark.note);
            list.call<void>("push", entry);
        }
        call<void>("markLines", list, std::string(summary));
    }
};

// A Catalogue whose texts come from a JavaScript object holding the chosen language's,
// so that the page can change language under a running drill.
class JsCatalogue final : public emscripten::wrapper<Catalogue> {
public:
    EMSCRIPTEN_WRAPPER(JsCatalogue);

    std::string text(std::string_view msgid) const override
    {
        return call<std::string>("text", std::string(msgid));
    }
};

// A ProgressStore whose calls go to a JavaScript object with the same methods; read()
// gives {state, text}, its state one of StoredState's.
class JsProgressStore final : public emscripten::wrapper<ProgressStore> {
public:
    EMSCRIPTEN_WRAPPER(JsProgressStore);

    Contents read() override { return call<Contents>("read"); }

    bool write(std::string_view text) override { return call<bool>("write", std::string(text)); }

    void setAside() override { call<void>("setAside"); }
};

// The progress as "Mi progreso" shows it, in the drill's language: {rows, mostMade, since},
// each row {name, right, wrong, recentAttempts, recentRight, percent (null before any
// attempt), levelName}.
val shownProgress(const ProgressKeeper& keeper, const Drill& drill)
{
    const ProgressView view = progressView(keeper.progress(), drill.textFormat());
    val rows = val::array();
    for (const ProgressRow& row : view.rows) {
        val shown = val::object();
        shown.set("name", row.name);
        shown.set("right", row.right);
        shown.set("wrong", row.wrong);
        shown.set("recentAttempts", row.recentAttempts);
        shown.set("recentRight", row.recentRight);
        shown.set("percent", row.percent ? val(*row.percent) : val::null());
        shown.set("levelName", row.levelName);
        rows.call<void>("push", shown);
    }
    val mostMade = val::array();
    for (const std::string& sentence : view.mostMade)
        mostMade.call<void>("push", sentence);
    val shown = val::object();
    shown.set("rows", rows);
    shown.set("mostMade", mostMade);
    shown.set("since", view.since);
    return shown;
}

std::string shownProgressCsv(const ProgressKeeper& keeper, const Drill& drill)
{
    return progressCsv(keeper.progress(), drill.textFormat());
}

// What the student should be told about the store, once, in the drill's language; empty
// for nothing.
std::string takeProgressNotice(ProgressKeeper& keeper, const Drill& drill)
{
    const auto notice = keeper.takeNotice();
    return notice ? noticeText(*notice, drill.textFormat()) : std::string();
}

// The drill of a worksheet: its n-th new example is the sheet's n-th exercise. With a
// seed from the clock, it is the everyday drill: SplitMix64 makes an example in a
// fraction of the time that reseeding a Mersenne Twister takes in WebAssembly.
Drill* sheetDrill(DrawingSurface* surface, TextBox* text1, TextBox* text2, TextBox* text3,
    std::string decimalSeparator, const Catalogue* catalogue, std::uint32_t seed)
{
    AnswerBoxes boxes;
    boxes[Answer::TotalDistance] = text1;
    boxes[Answer::Velocities] = text2;
    boxes[Answer::DistancesAndTimes] = text3;
    return new Drill(std::make_unique<SeededRandomSource>(seed), *surface, boxes,
        TextFormat{*catalogue, std::move(decimalSeparator)});
}

// A step of the worked solution crosses as a number; one outside the solution's steps, -1
// say, as none.
void showSolutionStep(Drill& drill, int step)
{
    const bool inSolution = step >= 0 && static_cast<std::size_t>(step) < solutionStepCount;
    drill.showSolutionStep(
        inSolution ? std::optional<std::size_t>(static_cast<std::size_t>(step)) : std::nullopt);
}

// The heading and the sentence of the step shown, in the drill's language; empty while
// none is.
std::string shownStepHeading(const Drill& drill)
{
    const auto& step = drill.solutionStep();
    return step ? solutionStepHeading(*step, drill.textFormat()) : std::string();
}

std::string shownStepSentence(const Drill& drill)
{
    const auto& step = drill.solutionStep();
    return step ? solutionStepSentence(drill.example(), *step, drill.textFormat()) : std::string();
}

// JavaScript's strings cross as UTF-16, as the box counts them.
FittedInsertion fitted(const std::u16string& boxText, std::size_t selectionStart,
    std::size_t selectionEnd, const std::u16string& inserted)
{
    return fittedInsertion(boxText, selectionStart, selectionEnd, inserted);
}

} // namespace

EMSCRIPTEN_BINDINGS(distancia_tiempo)
{
    using emscripten::allow_raw_pointers;

    emscripten::class_<DrawingSurface>("DrawingSurface").allow_subclass<JsSurface>("JsSurface");
    emscripten::class_<TextBox>("TextBox").allow_subclass<JsTextBox>("JsTextBox");
    emscripten::class_<Catalogue>("Catalogue").allow_subclass<JsCatalogue>("JsCatalogue");
    emscripten::class_<ProgressStore>("ProgressStore").allow_subclass<JsProgressStore>("JsProgressStore");

    emscripten::enum_<ProgressStore::Contents::State>("StoredState")
        .value("Nothing", ProgressStore::Contents::State::Nothing)
        .value("Read", ProgressStore::Contents::State::Read)
        .value("Unreadable", ProgressStore::Contents::State::Unreadable);
    emscripten::value_object<ProgressStore::Contents>("StoredContents")
        .field("state", &ProgressStore::Contents::state)
        .field("text", &ProgressStore::Contents::text);

    // Read from its store once made; the store must last as long.
    emscripten::class_<ProgressKeeper>("ProgressKeeper")
        .constructor<ProgressStore&, std::string>()
        .function("startAgain", &ProgressKeeper::startAgain);
    emscripten::function("shownProgress", &shownProgress);
    emscripten::function("progressCsv", &shownProgressCsv);
    emscripten::function("takeProgressNotice", &takeProgressNotice);

    emscripten::class_<Drill>("Drill")
        .class_function("forSheet", &sheetDrill, allow_raw_pointers())
        .function("newExample", &Drill::newExample)
        .function("calculate", &Drill::calculate)
        .function("keepProgressIn", &Drill::keepProgressIn, allow_raw_pointers())
        .function("redraw", &Drill::redraw)
        .function("retranslate", &Drill::retranslate)
        .function("showSolutionStep", &showSolutionStep)
        .function("shownStepHeading", &shownStepHeading)
        .function("shownStepSentence", &shownStepSentence);

    emscripten::function("seedFromClock", &SeededRandomSource::seedFromClock);
    emscripten::constant("smallestSeed", SeededRandomSource::smallestSeed);
    emscripten::constant("largestSeed", SeededRandomSource::largestSeed);
    emscripten::constant("largestExerciseCount", SeededExamples::largestCount);
    emscripten::constant("solutionStepCount", solutionStepCount);

    emscripten::value_object<FittedInsertion>("FittedInsertion")
        .field("text", &FittedInsertion::text)
        .field("cut", &FittedInsertion::cut);
    emscripten::function("fittedInsertion", &fitted);
    emscripten::function("textCutNote", &textCutNote);
}
