#include "ResultTexts.h"

#include "ExampleState.h"
#include "FormatPicture.h"
#include "Placeholders.h"
#include "TextBox.h"

#include <string>

namespace {

std::string threeLines(
    const std::string& first, const std::string& second, const std::string& third)
{
    constexpr std::string_view lineBreak = "\r\n";
    return first + std::string(lineBreak) + second + std::string(lineBreak) + third;
}

} // namespace

// The labels are short on purpose, as each line must fit its box; only the first line of
// a box names its unit.
ResultTexts resultTextsOf(
    const ExampleState& example, std::string_view decimalSeparator, const Catalogue& catalogue)
{
    const auto format = [decimalSeparator](auto value, std::string_view picture) {
        return formatPicture(value, picture, decimalSeparator);
    };
    ResultTexts texts;

    // TRANSLATORS: the total distance travelled, in metres; keep it short.
    texts.totalDistance = fillPlaceholders(catalogue.text("recorrido total= %1 m"),
        {format(example.totalDistance, totalDistancePicture)});

    // TRANSLATORS: "veloc" is short for velocity; %1 is the stage, %2 its velocity in m/s.
    const std::string velocityWithUnit = catalogue.text("veloc %1 = %2 m/s");
    // TRANSLATORS: as "veloc %1 = %2 m/s", without the unit.
    const std::string velocity = catalogue.text("veloc %1 = %2");
    texts.velocities = threeLines(
        fillPlaceholders(velocityWithUnit, {"1", format(example.vel1, velocityPicture)}),
        fillPlaceholders(velocity, {"2", format(example.vel2, velocityPicture)}),
        fillPlaceholders(velocity, {"3", format(example.vel3, velocityPicture)}));

    // TRANSLATORS: "distan" is short for the distance from the origin at the end of stage
    // %1; %2 is that distance in metres, %3 the time in seconds.
    const std::string distanceWithUnits = catalogue.text("distan %1= %2 m ; t= %3 s");
    // TRANSLATORS: as "distan %1= %2 m ; t= %3 s", without the time's unit.
    const std::string distance = catalogue.text("distan %1= %2 m ; t= %3");
    const auto distanceLine = [&](const std::string& sentence, const char* stage,
                                  std::int16_t metres, std::int16_t seconds) {
        return fillPlaceholders(
            sentence, {stage, format(metres, distancePicture), format(seconds, timePicture)});
    };
    texts.distancesAndTimes
        = threeLines(distanceLine(distanceWithUnits, "1", example.d1, example.t1),
            distanceLine(distance, "2", example.d2, example.t2),
            distanceLine(distance, "3", example.d3, example.t3));
    return texts;
}

void buildResultTexts(const ExampleState& example, TextBox& text1, TextBox& text2, TextBox& text3,
    std::string_view decimalSeparator, const Catalogue& catalogue)
{
    const ResultTexts texts = resultTextsOf(example, decimalSeparator, catalogue);
    text1.setText(texts.totalDistance);
    text2.setText(texts.velocities);
    text3.setText(texts.distancesAndTimes);
}
