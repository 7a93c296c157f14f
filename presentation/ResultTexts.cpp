#include "ResultTexts.h"

#include "ExampleState.h"
#include "FormatPicture.h"
#include "TextBox.h"

#include <string>

namespace {

constexpr std::string_view lineBreak = "\r\n";

} // namespace

ResultTexts resultTextsOf(const ExampleState& example, std::string_view decimalSeparator)
{
    const auto format = [decimalSeparator](auto value, std::string_view picture) {
        return formatPicture(value, picture, decimalSeparator);
    };
    ResultTexts texts;

    texts.totalDistance = "recorrido total= " + format(example.totalDistance, "#.0") + " m";

    texts.velocities = "veloc 1 = " + format(example.vel1, "#0.00") + " m/s"
        + std::string(lineBreak) + "veloc 2 = " + format(example.vel2, "#0.00")
        + std::string(lineBreak) + "veloc 3 = " + format(example.vel3, "#0.00");

    const auto distanceLine = [&](std::string_view label, std::int16_t distance,
                                  std::int16_t time) {
        return std::string(label) + format(distance, "#0.00") + " m " + "; t= " + format(time, "#");
    };
    texts.distancesAndTimes = distanceLine("distan 1= ", example.d1, example.t1) + " s"
        + std::string(lineBreak) + distanceLine("distan 2= ", example.d2, example.t2)
        + std::string(lineBreak) + distanceLine("distan 3= ", example.d3, example.t3);
    return texts;
}

void buildResultTexts(const ExampleState& example, TextBox& text1, TextBox& text2, TextBox& text3,
    std::string_view decimalSeparator)
{
    const ResultTexts texts = resultTextsOf(example, decimalSeparator);
    text1.setText(texts.totalDistance);
    text2.setText(texts.velocities);
    text3.setText(texts.distancesAndTimes);
}
