#include "AnswerReader.h"
#include "Examples.h"
#include "MistakeNotes.h"
#include "TextFormats.h"

#include <QtTest>

namespace {

// The numbers of a line as the reader gives them, each read on its own.
std::vector<TypedNumber> typed(const QStringList& numbers)
{
    std::vector<TypedNumber> read;
    const Quantity asked[] = {Quantity::Unsaid};
    for (const QString& number : numbers)
        read.push_back(readLine(number.toStdString(), asked).answer.at(0));
    return read;
}

// The ends a student read, stage by stage, each "distance time", or empty where the
// student read none.
EndReadings readingsOf(const QStringList& ends)
{
    EndReadings readings;
    for (qsizetype stage = 0; stage < ends.size(); ++stage) {
        const QStringList pair = ends[stage].split(' ', Qt::SkipEmptyParts);
        if (!pair.isEmpty())
            readings[std::size_t(stage)]
                = EndReading{typed({pair[0]}).at(0), typed({pair[1]}).at(0)};
    }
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
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("explanation");
        const auto velocities = static_cast<int>(Answer::Velocities);
        const auto ends = static_cast<int>(Answer::DistancesAndTimes);
        const auto totalDistance = static_cast<int>(Answer::TotalDistance);

        QTest::addRow("distance over the end time")
            << velocities << 1 << QStringList{"0.9"} << QStringList{}
            << "Has dividido la distancia al origen entre el tiempo final (9 m / 10 s). "
                + velocity2;
        QTest::addRow("change over the end time")
            << velocities << 1 << QStringList{"0.3"} << QStringList{}
            << "Has dividido lo que cambia la distancia entre el tiempo final (3 m / 10 s), no entre lo que "
               "dura el tramo. "
                + velocity2;
        QTest::addRow("time over distance")
            << velocities << 1 << QStringList{"2"} << QStringList{}
            << "Has dividido el tiempo entre la distancia (6 s / 3 m): la velocidad es la distancia entre el "
               "tiempo. "
                + velocity2;
        QTest::addRow("no known mistake")
            << velocities << 1 << QStringList{"0.7"} << QStringList{} << velocity2;
        // Right for the student's own readings of the ends, though not for the graph's.
        QTest::addRow("own readings, stage 2")
            << velocities << 1 << QStringList{"0,67"} << QStringList{"6 4", "10 10"}
            << "Tu método es bueno: con tus lecturas, (10 − 6) m / (10 − 4) s = 0,67 m/s. Lo que falla es la "
               "lectura de la gráfica. "
                + velocity2;
        QTest::addRow("own readings, stage 1 from the origin")
            << velocities << 0 << QStringList{"1.25"} << QStringList{"5 4"}
            << "Tu método es bueno: con tus lecturas, (5 − 0) m / (4 − 0) s = 1.25 m/s. Lo que falla es la "
               "lectura de la gráfica. La velocidad del tramo 1 es lo que cambia la distancia entre lo que "
               "dura el tramo: (6 − 0) m / (4 − 0) s = 1,50 m/s.";
        QTest::addRow("own readings that do not give it")
            << velocities << 1 << QStringList{"0.9"} << QStringList{"6 4", "10 10"}
            << "Has dividido la distancia al origen entre el tiempo final (9 m / 10 s). "
                + velocity2;
        QTest::addRow("own readings of no duration")
            << velocities << 1 << QStringList{"0.7"} << QStringList{"6 4", "10 4"} << velocity2;
        QTest::addRow("own readings of stage 2 only")
            << velocities << 1 << QStringList{"0.7"} << QStringList{"", "10 10"} << velocity2;
        QTest::addRow("own readings, the way back, as a fraction")
            << velocities << 2 << QStringList{"-8/4"} << QStringList{"6 4", "8 10", "0 14"}
            << "Tu método es bueno: con tus lecturas, (0 − 8) m / (14 − 10) s = -8/4 m/s. Lo que falla es "
               "la lectura de la gráfica. La velocidad del tramo 3 es lo que cambia la distancia entre lo que "
               "dura el tramo: (0 − 9) m / (14 − 10) s = -2,25 m/s.";
        QTest::addRow("own readings of one point twice")
            << velocities << 1 << QStringList{"0.7"} << QStringList{"6 4", "6 4"} << velocity2;
        QTest::addRow("own readings, no velocity read")
            << velocities << 1 << QStringList{} << QStringList{"6 4", "10 10"} << velocity2;
        QTest::addRow("own readings, an unreadable velocity")
            << velocities << 1 << QStringList{"1.2.3"} << QStringList{"6 4", "10 10"} << velocity2;
        QTest::addRow("own readings, the stage's end not read")
            << velocities << 1 << QStringList{"0.7"} << QStringList{"6 4"} << velocity2;
        QTest::addRow("change for the distance")
            << ends << 1 << QStringList{"3", "10"} << QStringList{}
            << "Has dado lo que avanza el móvil en el tramo (3 m), no su distancia al origen. "
                + end2;
        QTest::addRow("swapped") << ends << 1 << QStringList{"10", "9"} << QStringList{}
                                 << "Has cambiado la distancia por el tiempo. " + end2;
        QTest::addRow("final distance for the total")
            << totalDistance << 0 << QStringList{"0"} << QStringList{}
            << "Has dado la distancia al origen al final (0 m), no el camino recorrido. " + total;
        QTest::addRow("end distances added")
            << totalDistance << 0 << QStringList{"15"} << QStringList{}
            << "Has sumado las distancias al origen del final de cada tramo, no lo que recorre el móvil en "
               "cada uno. "
                + total;
    }

    void explanations()
    {
        QFETCH(int, answer);
        QFETCH(int, line);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, readings);
        QFETCH(QString, explanation);
        const auto which = static_cast<Answer>(answer);
        const ExampleState example = exampleOf(4, 6, 10, 9, 14);
        const auto at = static_cast<std::size_t>(line);
        const std::vector<Mistake> mistakes
            = namedMistakes(which, example, at, typed(numbers), readingsOf(readings));
        const std::string explained = wrongLineExplanation(
            which, example, at, typed(numbers), readingsOf(readings), mistakes, spanishText(","));
        QCOMPARE(QString::fromStdString(explained), explanation);
    }
};

QTEST_APPLESS_MAIN(TestMistakeNotes)
#include "tst_mistakenotes.moc"
