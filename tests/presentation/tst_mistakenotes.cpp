#include "AnswerReader.h"
#include "Examples.h"
#include "MistakeNotes.h"
#include "TextFormats.h"

#include <QtTest>

Q_DECLARE_METATYPE(EndReadings)
Q_DECLARE_METATYPE(std::vector<TypedNumber>)

namespace {

// The numbers of a line as the reader gives them, from plain decimals.
std::vector<TypedNumber> typed(std::initializer_list<const char*> numbers)
{
    std::vector<TypedNumber> read;
    const Quantity asked[] = {Quantity::Unsaid};
    for (const char* number : numbers)
        read.push_back(readLine(number, asked).answer.at(0));
    return read;
}

// The ends a student read, stage by stage, as they typed them.
EndReadings readingsOf(std::initializer_list<std::pair<const char*, const char*>> ends)
{
    EndReadings readings;
    std::size_t stage = 0;
    for (const auto& [distance, time] : ends)
        readings[stage++] = EndReading{typed({distance}).at(0), typed({time}).at(0)};
    return readings;
}

const QString velocity2
    = "La velocidad del tramo 2 es lo que cambia la distancia entre lo que dura el tramo: "
      "(9 − 6) m / (10 − 4) s = 0,50 m/s.";
const QString end2
    = "Al final del tramo 2 el móvil está a 9 m del origen (eje vertical) a los 10 s (eje "
      "horizontal).";
const QString total
    = "La distancia total suma lo que recorre el móvil en cada tramo: 6 m + 3 m + 9 m = 18 m.";

} // namespace

class TestMistakeNotes : public QObject {
    Q_OBJECT

private slots:
    // The worked example: ends 6 m at 4 s, 9 m at 10 s, 0 m at 14 s. Each known mistake
    // is named in its sentence with the example's numbers, then the answer is worked out.
    void explanations_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("line");
        QTest::addColumn<std::vector<TypedNumber>>("numbers");
        QTest::addColumn<EndReadings>("readings");
        QTest::addColumn<QString>("explanation");
        const auto velocities = static_cast<int>(Answer::Velocities);
        const auto ends = static_cast<int>(Answer::DistancesAndTimes);
        const auto totalDistance = static_cast<int>(Answer::TotalDistance);

        QTest::addRow("distance over the end time")
            << velocities << 1 << typed({"0.9"}) << EndReadings{}
            << "Has dividido la distancia al origen entre el tiempo final (9 m / 10 s). "
                + velocity2;
        QTest::addRow("change over the end time")
            << velocities << 1 << typed({"0.3"}) << EndReadings{}
            << "Has dividido lo que cambia la distancia entre el tiempo final (3 m / 10 s), no entre lo que "
               "dura el tramo. "
                + velocity2;
        QTest::addRow("time over distance")
            << velocities << 1 << typed({"2"}) << EndReadings{}
            << "Has dividido el tiempo entre la distancia (6 s / 3 m): la velocidad es la distancia entre el "
               "tiempo. "
                + velocity2;
        QTest::addRow("no known mistake")
            << velocities << 1 << typed({"0.7"}) << EndReadings{} << velocity2;
        // Right for the student's own readings of the ends, though not for the graph's.
        QTest::addRow("own readings, stage 2")
            << velocities << 1 << typed({"0,67"}) << readingsOf({{"6", "4"}, {"10", "10"}})
            << "Tu método es bueno: con tus lecturas, (10 − 6) m / (10 − 4) s = 0,67 m/s. Lo que falla es la "
               "lectura de la gráfica. "
                + velocity2;
        QTest::addRow("own readings, stage 1 from the origin")
            << velocities << 0 << typed({"1.25"}) << readingsOf({{"5", "4"}})
            << "Tu método es bueno: con tus lecturas, (5 − 0) m / (4 − 0) s = 1.25 m/s. Lo que falla es la "
               "lectura de la gráfica. La velocidad del tramo 1 es lo que cambia la distancia entre lo que "
               "dura el tramo: (6 − 0) m / (4 − 0) s = 1,50 m/s.";
        QTest::addRow("own readings that do not give it")
            << velocities << 1 << typed({"0.9"}) << readingsOf({{"6", "4"}, {"10", "10"}})
            << "Has dividido la distancia al origen entre el tiempo final (9 m / 10 s). "
                + velocity2;
        QTest::addRow("own readings of no duration")
            << velocities << 1 << typed({"0.7"}) << readingsOf({{"6", "4"}, {"10", "4"}})
            << velocity2;
        QTest::addRow("own readings of stage 2 only")
            << velocities << 1 << typed({"0.7"})
            << EndReadings{{std::nullopt, EndReading{typed({"10"})[0], typed({"10"})[0]},
                   std::nullopt}}
            << velocity2;
        QTest::addRow("change for the distance")
            << ends << 1 << typed({"3", "10"}) << EndReadings{}
            << "Has dado lo que avanza el móvil en el tramo (3 m), no su distancia al origen. "
                + end2;
        QTest::addRow("swapped") << ends << 1 << typed({"10", "9"}) << EndReadings{}
                                 << "Has cambiado la distancia por el tiempo. " + end2;
        QTest::addRow("final distance for the total")
            << totalDistance << 0 << typed({"0"}) << EndReadings{}
            << "Has dado la distancia al origen al final (0 m), no el camino recorrido. " + total;
        QTest::addRow("end distances added")
            << totalDistance << 0 << typed({"15"}) << EndReadings{}
            << "Has sumado las distancias al origen del final de cada tramo, no lo que recorre el móvil en "
               "cada uno. "
                + total;
    }

    void explanations()
    {
        QFETCH(int, answer);
        QFETCH(int, line);
        QFETCH(std::vector<TypedNumber>, numbers);
        QFETCH(EndReadings, readings);
        QFETCH(QString, explanation);
        const std::string explained
            = wrongLineExplanation(static_cast<Answer>(answer), exampleOf(4, 6, 10, 9, 14),
                static_cast<std::size_t>(line), numbers, readings, spanishText(","));
        QCOMPARE(QString::fromStdString(explained), explanation);
    }
};

QTEST_APPLESS_MAIN(TestMistakeNotes)
#include "tst_mistakenotes.moc"
