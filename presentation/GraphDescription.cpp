#include "GraphDescription.h"

#include "ExampleState.h"
#include "FormatPicture.h"
#include "GraphRenderer.h"
#include "Placeholders.h"

std::string describeGraph(const ExampleState& example, const TextFormat& format)
{
    // The same pictures as the tick values, so the description reads like the graph.
    const auto seconds = [&](std::int16_t time) {
        return formatPicture(time, timeTickPicture, format.decimalSeparator);
    };
    const auto metres = [&](std::int16_t distance) {
        return formatPicture(distance, distanceTickPicture, format.decimalSeparator);
    };

    const std::string stage1 = fillPlaceholders(
        // TRANSLATORS: the graph read aloud for a screen reader, one sentence a stage.
        format.text("Tramo 1: de 0 s a %1 s, se aleja del origen hasta %2 m."),
        {seconds(example.t1), metres(example.d1)});
    std::string stage2;
    if (isRestExample(example))
        stage2 = fillPlaceholders(
            // TRANSLATORS: stage 2 when the body stays at rest at distance %3.
            format.text("Tramo 2: de %1 s a %2 s, en reposo a %3 m."),
            {seconds(example.t1), seconds(example.t2), metres(example.d1)});
    else
        stage2 = fillPlaceholders(
            // TRANSLATORS: stage 2 when the body moves further away, from %3 to %4.
            format.text("Tramo 2: de %1 s a %2 s, se aleja de %3 m a %4 m."),
            {seconds(example.t1), seconds(example.t2), metres(example.d1), metres(example.d2)});
    const std::string stage3
        = fillPlaceholders(format.text("Tramo 3: de %1 s a %2 s, vuelve al origen."),
            {seconds(example.t2), seconds(example.t3)});
    return stage1 + " " + stage2 + " " + stage3;
}
