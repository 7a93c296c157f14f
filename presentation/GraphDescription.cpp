#include "GraphDescription.h"

#include "ExampleState.h"
#include "FormatPicture.h"
#include "GraphRenderer.h"

std::string describeGraph(const ExampleState& example, std::string_view decimalSeparator)
{
    // The same pictures as the tick values, so the description reads like the graph.
    const auto seconds = [&](std::int16_t time) {
        return formatPicture(time, timeTickPicture, decimalSeparator) + " s";
    };
    const auto metres = [&](std::int16_t distance) {
        return formatPicture(distance, distanceTickPicture, decimalSeparator) + " m";
    };

    std::string stage2 = "Tramo 2: de " + seconds(example.t1) + " a " + seconds(example.t2);
    if (isRestExample(example))
        stage2 += ", en reposo a " + metres(example.d1) + ".";
    else
        stage2 += ", se aleja de " + metres(example.d1) + " a " + metres(example.d2) + ".";

    return "Tramo 1: de 0 s a " + seconds(example.t1) + ", se aleja del origen hasta "
        + metres(example.d1) + ". " + stage2 + " Tramo 3: de " + seconds(example.t2) + " a "
        + seconds(example.t3) + ", vuelve al origen.";
}
