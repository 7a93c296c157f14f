#include "Answers.h"

#include "AnswerHeadings.h"
#include "ExampleSolver.h"
#include "ExampleState.h"
#include "FormatPicture.h"
#include "Placeholders.h"
#include "WindowDesign.h"

#include <algorithm>
#include <cstdint>

namespace {

// The format pictures the boxes write their numbers with.
constexpr std::string_view totalDistancePicture = "#.0";
constexpr std::string_view velocityPicture = "#0.00";
constexpr std::string_view distancePicture = "#0.00";
constexpr std::string_view timePicture = "#";

// TRANSLATORS: a velocity with its unit; %1 is the value as the window writes it.
constexpr std::string_view velocityWithUnit = translatable("%1 m/s");
// TRANSLATORS: a distance with its unit; %1 is the value as the window writes it.
constexpr std::string_view distanceWithUnit = translatable("%1 m");
// TRANSLATORS: a time with its unit; %1 is the value as the window writes it.
constexpr std::string_view timeWithUnit = translatable("%1 s");

constexpr std::string_view lineBreak = "\r\n";

std::string threeLines(
    const std::string& first, const std::string& second, const std::string& third)
{
    return first + std::string(lineBreak) + second + std::string(lineBreak) + third;
}

// The labels are short on purpose, as each line must fit its box; only the first line of
// a box names its unit.
std::string totalDistanceText(const ExampleState& solved, const TextFormat& format)
{
    // TRANSLATORS: the total distance travelled, in metres; keep it short.
    return fillPlaceholders(format.text("recorrido total= %1 m"),
        {formatPicture(solved.totalDistance, totalDistancePicture, format.decimalSeparator)});
}

std::string velocitiesText(const ExampleState& solved, const TextFormat& format)
{
    // TRANSLATORS: "veloc" is short for velocity; %1 is the stage, %2 its velocity in m/s.
    const std::string withUnit = format.text("veloc %1 = %2 m/s");
    // TRANSLATORS: as "veloc %1 = %2 m/s", without the unit.
    const std::string plain = format.text("veloc %1 = %2");
    const auto line = [&](const std::string& sentence, const char* stage, float velocity) {
        return fillPlaceholders(
            sentence, {stage, formatPicture(velocity, velocityPicture, format.decimalSeparator)});
    };
    return threeLines(line(withUnit, "1", solved.vel1), line(plain, "2", solved.vel2),
        line(plain, "3", solved.vel3));
}

std::string distancesAndTimesText(const ExampleState& solved, const TextFormat& format)
{
    // TRANSLATORS: "distan" is short for the distance from the origin at the end of stage
    // %1; %2 is that distance in metres, %3 the time in seconds.
    const std::string withUnits = format.text("distan %1= %2 m ; t= %3 s");
    // TRANSLATORS: as "distan %1= %2 m ; t= %3 s", without the time's unit.
    const std::string plain = format.text("distan %1= %2 m ; t= %3");
    const auto line = [&](const std::string& sentence, const char* stage, std::int16_t metres,
                          std::int16_t seconds) {
        return fillPlaceholders(sentence,
            {stage, formatPicture(metres, distancePicture, format.decimalSeparator),
                formatPicture(seconds, timePicture, format.decimalSeparator)});
    };
    return threeLines(line(withUnits, "1", solved.d1, solved.t1),
        line(plain, "2", solved.d2, solved.t2), line(plain, "3", solved.d3, solved.t3));
}

AnswerValue whole(
    int value, std::string_view picture, std::string_view withUnit, const TextFormat& format)
{
    return {value, 1,
        formatPicture(static_cast<std::int16_t>(value), picture, format.decimalSeparator),
        withUnit};
}

// Built a value at a time, as a list of values would leave a cleanup path no example takes.
std::vector<AnswerLine> totalDistanceValues(const ExampleState& solved, const TextFormat& format)
{
    std::vector<AnswerLine> lines(1);
    lines[0].push_back(AnswerValue{totalPath(solved), 1,
        formatPicture(solved.totalDistance, totalDistancePicture, format.decimalSeparator),
        distanceWithUnit});
    return lines;
}

// The exact quotients, and the solved example's singles as the window shows them.
std::vector<AnswerLine> velocityValues(const ExampleState& solved, const TextFormat& format)
{
    const auto exact = stageVelocities(solved);
    const float shown[] = {solved.vel1, solved.vel2, solved.vel3};
    std::vector<AnswerLine> lines(exact.size());
    for (std::size_t stage = 0; stage < exact.size(); ++stage)
        lines[stage].push_back(AnswerValue{exact[stage].numerator, exact[stage].denominator,
            formatPicture(shown[stage], velocityPicture, format.decimalSeparator),
            velocityWithUnit});
    return lines;
}

std::vector<AnswerLine> distanceAndTimeValues(const ExampleState& solved, const TextFormat& format)
{
    const std::int16_t distances[] = {solved.d1, solved.d2, solved.d3};
    const std::int16_t times[] = {solved.t1, solved.t2, solved.t3};
    std::vector<AnswerLine> lines(std::size(times));
    for (std::size_t stage = 0; stage < lines.size(); ++stage) {
        lines[stage].push_back(whole(distances[stage], distancePicture, distanceWithUnit, format));
        lines[stage].push_back(whole(times[stage], timePicture, timeWithUnit, format));
    }
    return lines;
}

const AnswerDescription descriptions[] = {
    {
        "Text1",
        totalDistanceHeading,
        1,
        totalDistanceText,
        totalDistanceValues,
        judgeTotalDistance,
        {
            // TRANSLATORS: a note on the student's line; %1 what was read from it, %2 its
            // number in their text.
            translatable("Correcta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "distancia total."),
            translatable("Incorrecta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "distancia total."),
        },
        // TRANSLATORS: a line of a Moodle quiz question: %1 is the blank for the total
        // distance.
        translatable("%1 m"),
    },
    {
        "Text2",
        velocitiesHeading,
        3,
        velocitiesText,
        velocityValues,
        judgeVelocities,
        {
            // TRANSLATORS: a note on the student's line; %1 what was read from it, %2 its
            // number in their text, %3 the stage.
            translatable("Correcta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "velocidad del tramo %3."),
            translatable("Incorrecta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "velocidad del tramo %3."),
        },
        // TRANSLATORS: a line of a Moodle quiz question: %1 is the stage's number, %2 the
        // blank for its velocity.
        translatable("Tramo %1: %2 m/s"),
    },
    {
        "Text3",
        distancesAndTimesHeading,
        3,
        distancesAndTimesText,
        distanceAndTimeValues,
        judgeDistancesAndTimes,
        {
            // TRANSLATORS: a note on the student's line; %1 what was read from it, %2 its
            // number in their text, %3 the stage.
            translatable("Correcta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "distancia y el tiempo al final del tramo %3."),
            translatable("Incorrecta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
                         "distancia y el tiempo al final del tramo %3."),
        },
        // TRANSLATORS: a line of a Moodle quiz question: %1 is the stage's number, %2 and
        // %3 the blanks for the distance from the origin and the time at the end of the
        // stage.
        translatable("Final del tramo %1: %2 m a los %3 s"),
    },
};

// Where the heading of an answer's box stands on the window.
int headingTop(Answer answer)
{
    const auto heads
        = [&](const ControlDesign& control) { return control.heads == describe(answer).box; };
    return std::find_if(std::begin(windowControls), std::end(windowControls), heads)->place.top;
}

} // namespace

const AnswerDescription& describe(Answer answer)
{
    return descriptions[static_cast<std::size_t>(answer)];
}

std::array<Answer, 3> answersFromTheTop()
{
    std::array<Answer, 3> answers = allAnswers;
    std::sort(answers.begin(), answers.end(),
        [](Answer a, Answer b) { return headingTop(a) < headingTop(b); });
    return answers;
}
