#include "MistakeNotes.h"

#include "ExampleSolver.h"
#include "ExampleState.h"
#include "Mistakes.h"
#include "Placeholders.h"
#include "StageNumbers.h"

#include "AnswerJudge.h"

#include <cmath>
#include <cstdlib>

namespace {

std::string sentence(
    const TextFormat& format, std::string_view msgid, std::span<const std::string_view> values)
{
    return fillPlaceholders(format.text(msgid), values);
}

std::string velocityMistake(Mistake mistake, const StageNumbers& stage, const TextFormat& format)
{
    switch (mistake) {
    case Mistake::DistanceOverEndTime: {
        const std::string_view values[] = {stage.endDistance, stage.endTime};
        // TRANSLATORS: a velocity's mistake; %1 the distance from the origin at the end of the
        // stage, %2 the time there.
        return sentence(format,
            translatable(
                "Has dividido la distancia al origen entre el tiempo final (%1 m / %2 s)."),
            values);
    }
    case Mistake::ChangeOverEndTime: {
        const std::string_view values[] = {stage.change, stage.endTime};
        // TRANSLATORS: a velocity's mistake; %1 the change of distance in the stage, %2 the
        // time at its end.
        return sentence(format,
            translatable(
                "Has dividido lo que cambia la distancia entre el tiempo final (%1 m / %2 s), no entre lo que dura el tramo."),
            values);
    }
    case Mistake::TimeOverDistance: {
        const std::string_view values[] = {stage.duration, stage.change};
        // TRANSLATORS: a velocity's mistake; %1 the stage's duration, %2 its change of distance.
        return sentence(format,
            translatable(
                "Has dividido el tiempo entre la distancia (%1 s / %2 m): la velocidad es la distancia entre el tiempo."),
            values);
    }
    case Mistake::SignLost:
        // TRANSLATORS: a velocity's mistake, on the way back.
        return format.text(
            "Falta el signo menos: en este tramo el móvil vuelve hacia el origen, su distancia "
            "baja y su velocidad es negativa.");
    default: {
        const std::string_view values[] = {stage.velocity};
        // TRANSLATORS: a velocity's mistake; %1 the right velocity as the window writes it.
        return sentence(format,
            translatable("Has redondeado demasiado pronto: con dos decimales es %1 m/s."), values);
    }
    }
}

std::string distanceAndTimeMistake(
    Mistake mistake, const StageNumbers& stage, const TextFormat& format)
{
    switch (mistake) {
    case Mistake::ChangeForDistance: {
        const std::string_view values[] = {stage.change};
        // TRANSLATORS: a mistake in the distance at the end of a stage; %1 what the stage moved.
        return sentence(format,
            translatable(
                "Has dado lo que avanza el móvil en el tramo (%1 m), no su distancia al origen."),
            values);
    }
    case Mistake::PathForDistance: {
        const std::string_view values[] = {stage.startDistance, stage.startDistance};
        // TRANSLATORS: a mistake in the distance at the end of stage 3; %1 the farthest
        // distance, the way out and the way back.
        return sentence(format,
            translatable(
                "Has dado el camino recorrido (%1 m de ida y %2 m de vuelta), pero al final el móvil ha vuelto "
                "al origen: está a 0 m."),
            values);
    }
    case Mistake::DurationForTime: {
        const std::string_view values[] = {stage.duration};
        // TRANSLATORS: a mistake in the time at the end of a stage; %1 the stage's duration.
        return sentence(format,
            translatable("Has dado lo que dura el tramo (%1 s), no el tiempo del reloj al acabar."),
            values);
    }
    default:
        // TRANSLATORS: a mistake in the distance and time at the end of a stage.
        return format.text("Has cambiado la distancia por el tiempo.");
    }
}

std::string totalDistanceMistake(
    Mistake mistake, const ExampleState& solved, const TextFormat& format)
{
    switch (mistake) {
    case Mistake::FinalDistanceForTotal:
        // TRANSLATORS: a mistake in the total distance.
        return format.text(
            "Has dado la distancia al origen al final (0 m), no el camino recorrido.");
    case Mistake::FarthestPointForTotal: {
        const std::string farthest = std::to_string(solved.d2);
        const std::string_view values[] = {farthest};
        // TRANSLATORS: a mistake in the total distance; %1 the farthest distance reached.
        return sentence(format,
            translatable(
                "Has contado solo la ida hasta el punto más lejano (%1 m): falta la vuelta."),
            values);
    }
    default:
        // TRANSLATORS: a mistake in the total distance.
        return format.text(
            "Has sumado las distancias al origen del final de cada tramo, no lo que recorre "
            "el móvil en cada uno.");
    }
}

std::string velocityWorking(const StageNumbers& stage, const TextFormat& format)
{
    const std::string_view values[] = {stage.number, stage.endDistance, stage.startDistance,
        stage.endTime, stage.startTime, stage.velocity};
    // TRANSLATORS: the working of a stage's velocity; %1 the stage, %2 and %3 the distances
    // at its end and start, %4 and %5 the times at its end and start, %6 the velocity.
    return sentence(format,
        translatable(
            "La velocidad del tramo %1 es lo que cambia la distancia entre lo que dura el tramo: "
            "(%2 − %3) m / (%4 − %5) s = %6 m/s."),
        values);
}

std::string distanceAndTimeWorking(const StageNumbers& stage, const TextFormat& format)
{
    const std::string_view values[] = {stage.number, stage.endDistance, stage.endTime};
    // TRANSLATORS: the working of the distance and time at the end of stage %1: %2 metres
    // from the origin, %3 seconds.
    return sentence(format,
        translatable(
            "Al final del tramo %1 el móvil está a %2 m del origen (eje vertical) a los %3 s (eje horizontal)."),
        values);
}

std::string totalDistanceWorking(const ExampleState& solved, const TextFormat& format)
{
    const PathNumbers paths = pathNumbers(solved);
    const std::string_view values[] = {paths[0], paths[1], paths[2], paths[3]};
    // TRANSLATORS: the working of the total distance; %1, %2 and %3 what each stage travels,
    // %4 their sum.
    return sentence(format,
        translatable(
            "La distancia total suma lo que recorre el móvil en cada tramo: %1 m + %2 m + %3 m = %4 m."),
        values);
}

// A typed number's value, near enough to tell whether a velocity follows from readings.
double approximately(const TypedNumber& number)
{
    // "0" before the point where the student left it out, and after it where they wrote none.
    const std::string decimal = "0" + number.whole + "." + number.decimals + "0";
    double value = std::strtod(decimal.c_str(), nullptr);
    if (number.form == TypedNumber::Form::Fraction)
        value /= std::strtod(number.denominator.c_str(), nullptr);
    return number.negative ? -value : value;
}

// A number as the student typed it; the origin, which nobody types, as 0.
std::string asTyped(const TypedNumber& number)
{
    if (number.written.empty())
        return "0";
    return number.written;
}

// The student's own readings of a stage's ends.
struct StageReadings {
    EndReading start;
    EndReading end;
};

// The student's readings of the stage's ends when their velocity follows from them; none
// when it does not, or they typed no such readings. The start of stage 1 is the origin at
// 0 s, which nobody types.
std::optional<StageReadings> followedReadings(
    const std::vector<TypedNumber>& typed, const EndReadings& readings, std::size_t stage)
{
    const std::optional<EndReading>& end = readings[stage];
    std::optional<EndReading> start = EndReading{};
    if (stage > 0)
        start = readings[stage - 1];
    if (!end || !start || typed.empty() || typed[0].form == TypedNumber::Form::Unreadable)
        return std::nullopt;
    const double duration = approximately(end->time) - approximately(start->time);
    const double velocity
        = (approximately(end->distance) - approximately(start->distance)) / duration;
    // Within the judge's tolerance, and a hair more for the rounding of doubles.
    if (!(std::abs(approximately(typed[0]) - velocity) <= 1.0 / toleranceDenominator + 1e-9))
        return std::nullopt;
    return StageReadings{*start, *end};
}

// The sentence saying the student's velocity follows from their own readings: the method
// is right, the reading is not.
std::string ownReadingsSentence(
    const StageReadings& own, const TypedNumber& velocity, const TextFormat& format)
{
    const std::string endDistance = asTyped(own.end.distance);
    const std::string startDistance = asTyped(own.start.distance);
    const std::string endTime = asTyped(own.end.time);
    const std::string startTime = asTyped(own.start.time);
    const std::string velocityTyped = asTyped(velocity);
    const std::string_view views[]
        = {endDistance, startDistance, endTime, startTime, velocityTyped};
    // TRANSLATORS: a velocity right for the student's own readings of the stage's ends (%1 and
    // %2 the distances at its end and start, %3 and %4 the times, %5 their velocity) but
    // wrong for the graph.
    return sentence(format,
        translatable(
            "Tu método es bueno: con tus lecturas, (%1 − %2) m / (%3 − %4) s = %5 m/s. Lo que "
            "falla es la lectura de la gráfica."),
        views);
}

} // namespace

std::vector<MistakenValues> mistakesOf(Answer answer, const ExampleState& example, std::size_t line)
{
    switch (answer) {
    case Answer::TotalDistance:
        return totalDistanceMistakes(example);
    case Answer::Velocities:
        return velocityMistakes(example, line);
    default:
        return distanceAndTimeMistakes(example, line);
    }
}

std::string mistakeSentence(Answer answer, const ExampleState& example, std::size_t line,
    Mistake mistake, const TextFormat& format)
{
    switch (answer) {
    case Answer::TotalDistance:
        return totalDistanceMistake(mistake, example, format);
    case Answer::Velocities:
        return velocityMistake(mistake, stageNumbers(example, line, format), format);
    default:
        return distanceAndTimeMistake(mistake, stageNumbers(example, line, format), format);
    }
}

std::string workedAnswer(
    Answer answer, const ExampleState& example, std::size_t line, const TextFormat& format)
{
    switch (answer) {
    case Answer::TotalDistance:
        return totalDistanceWorking(example, format);
    case Answer::Velocities:
        return velocityWorking(stageNumbers(example, line, format), format);
    default:
        return distanceAndTimeWorking(stageNumbers(example, line, format), format);
    }
}

std::vector<Mistake> namedMistakes(Answer answer, const ExampleState& example, std::size_t line,
    const std::vector<TypedNumber>& typed, const EndReadings& readings)
{
    std::optional<StageReadings> own;
    if (answer == Answer::Velocities)
        own = followedReadings(typed, readings, line);
    if (own)
        return {};
    return mistakesMade(typed, mistakesOf(answer, example, line));
}

std::string wrongLineExplanation(Answer answer, const ExampleState& example, std::size_t line,
    const std::vector<TypedNumber>& typed, const EndReadings& readings,
    const std::vector<Mistake>& mistakes, const TextFormat& format)
{
    std::string explanation;
    const auto add = [&](const std::string& part) {
        if (!explanation.empty())
            explanation += ' ';
        explanation += part;
    };
    std::optional<StageReadings> own;
    if (answer == Answer::Velocities)
        own = followedReadings(typed, readings, line);
    if (own) {
        add(ownReadingsSentence(*own, typed[0], format));
    } else {
        for (const Mistake mistake : mistakes)
            add(mistakeSentence(answer, example, line, mistake, format));
    }
    add(workedAnswer(answer, example, line, format));
    return explanation;
}
