/*
 * Tests markTypedAnswers, which reads what was typed into the three answer boxes and marks each
 * answer against one fixed example. Text1 holds the total distance, Text2 the velocities and Text3
 * the distances and times at each stage's end. Boxes always marks the same example, with a chosen
 * separator and catalogue, and records a mark per answer and a summary per box. The helpers
 * rebuild the example's Spanish notes and worked solutions, so the rows can state whole expected
 * texts briefly. The rows cover both separators, fractions, unreadable, short, long and
 * control-character input, named mistakes and blank input, and a last test uses a catalogue that
 * reorders the placeholders.
 */
#include "AnswerMarks.h"
#include "Examples.h"
#include "RecordingTextBox.h"
#include "TableCatalogue.h"

#include <QtTest>

namespace {

struct Boxes : RecordingBoxes {
    // By default the separator is a point and the catalogue is Spanish. Every call marks the
    // worked example described in the comment on the tests.
    void mark(const TypedAnswers& typed, std::string_view separator = ".",
        const Catalogue& catalogue = spanishCatalogue())
    {
        markTypedAnswers(exampleOf(4, 6, 10, 9, 14), typed, all(),
            TextFormat{catalogue, std::string(separator)});
    }
};

// The marks as "line:R:note" or "line:W:note", one a line.
QStringList marksOf(const RecordingTextBox& box)
{
    QStringList marks;
    for (const LineMark& mark : box.marks)
        marks << QString::number(mark.line) + (mark.right ? ":R:" : ":W:")
                + QString::fromStdString(mark.note);
    return marks;
}

// The note of a mark, from its start ("0:R:C" for "Correcta", "0:W:Inc" for
// "Incorrecta"), on a line of the velocities or the total.
QString velocityNote(const QString& start, const QString& answer, int typedLine, int stage,
    const QString& explanation = {})
{
    // start supplies "C" or "Inc", and the optional explanation is appended after the comparison
    // sentence.
    return start + "orrecta. Tu respuesta: " + answer + " (línea " + QString::number(typedLine)
        + " de tu texto), comparada con la velocidad del tramo " + QString::number(stage) + "."
        + explanation;
}

QString totalNote(const QString& start, const QString& answer, const QString& explanation = {})
{
    return start + "orrecta. Tu respuesta: " + answer
        + " (línea 1 de tu texto), comparada con la distancia total." + explanation;
}

// The worked answers of the example, as a wrong line's note ends.
QString velocityWorking(int stage, const QString& velocity)
{
    // These workings use the minus sign U+2212. The velocity is passed in as text, so the same
    // working serves "0.50" and "0,50".
    const QString ends[]
        = {"(6 − 0) m / (4 − 0) s", "(9 − 6) m / (10 − 4) s", "(0 − 9) m / (14 − 10) s"};
    return " La velocidad del tramo " + QString::number(stage)
        + " es lo que cambia la distancia entre lo que dura el tramo: " + ends[stage - 1] + " = "
        + velocity + " m/s.";
}

QString endWorking(int stage)
{
    const QString ends[] = {"6 m del origen (eje vertical) a los 4 s",
        "9 m del origen (eje vertical) a los 10 s", "0 m del origen (eje vertical) a los 14 s"};
    // Each stage's end is given as a distance on the vertical axis and a time on the horizontal
    // axis.
    return " Al final del tramo " + QString::number(stage) + " el móvil está a " + ends[stage - 1]
        + " (eje horizontal).";
}

// The third stage goes back the 9 m from 9 to 0, so the path totals 6 + 3 + 9 = 18 m.
const QString totalWorking
    = " La distancia total suma lo que recorre el móvil en cada tramo: 6 m + 3 m + 9 m = 18 m.";

} // namespace

class TestAnswerMarks : public QObject {
    Q_OBJECT

private slots:
    // The worked example: velocities 1.5, 0.5, -2.25; total 18; ends 6 m 4 s, 9 m 10 s, 0 m 14 s.
    void notesAndSummaries_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("summary");

        QTest::addRow("velocities under a point")
            << "Text2"
            << "veloc 1 = 1,5\n\nv2 = 0.4"
            << "."
            << QStringList{"0:R:Correcta. Tu respuesta: 1.5 (línea 1 de tu texto), comparada con la "
                           "velocidad del tramo 1.",
                   "1:W:Incorrecta. Tu respuesta: 0.4 (línea 3 de tu texto), comparada con la "
                   "velocidad del tramo 2."
                       + velocityWorking(2, "0.50")}
            << "Línea 1: correcta (tu respuesta: 1.5). Línea 2: incorrecta (tu respuesta: 0.4)."
                + velocityWorking(2, "0.50");
        // Under a comma separator, "1.6" is read and shown as "1,6". The typed minus U+2212 in
        // "−2.25" is shown as a plain "-".
        QTest::addRow("velocities under a comma")
            << "Text2"
            << "1.6\n0,5\n\u22122.25"
            << ","
            << QStringList{velocityNote("0:W:Inc", "1,6", 1, 1, velocityWorking(1, "1,50")),
                   velocityNote("1:R:C", "0,5", 2, 2), velocityNote("2:R:C", "-2,25", 3, 3)}
            << "Línea 1: incorrecta (tu respuesta: 1,6)." + velocityWorking(1, "1,50")
                + " Línea 2: correcta (tu respuesta: 0,5). Línea 3: correcta (tu respuesta: -2,25).";
        // The fraction 3/2 counts as 1.5 and is shown as typed.
        QTest::addRow("fraction") << "Text2"
                                  << "3/2"
                                  << "," << QStringList{velocityNote("0:R:C", "3/2", 1, 1)}
                                  << "Línea 1: correcta (tu respuesta: 3/2).";
        // Labels such as "d =" and units are skipped, and a bare "9,5 10" reads as a distance then
        // a time. Both are shown as "m; s".
        QTest::addRow("distances and times")
            << "Text3"
            << "d = 6 m, t = 4 s\n9,5 10"
            << ","
            << QStringList{"0:R:Correcta. Tu respuesta: 6 m; 4 s (línea 1 de tu texto), comparada "
                           "con la distancia y el tiempo al final del tramo 1.",
                   "1:W:Incorrecta. Tu respuesta: 9,5 m; 10 s (línea 2 de tu texto), comparada "
                   "con la distancia y el tiempo al final del tramo 2."
                       + endWorking(2)}
            << "Línea 1: correcta (tu respuesta: 6 m; 4 s). "
               "Línea 2: incorrecta (tu respuesta: 9,5 m; 10 s)."
                + endWorking(2);
        // The unit is left out of the answer shown.
        QTest::addRow("total") << "Text1"
                               << "18 m"
                               << "." << QStringList{totalNote("0:R:C", "18")}
                               << "Línea 1: correcta (tu respuesta: 18).";
        // What cannot be read is shown as typed, on one line and cut short.
        QTest::addRow("no number")
            << "Text1"
            << "no lo sé"
            << "." << QStringList{totalNote("0:W:Inc", "no lo sé", totalWorking)}
            << "Línea 1: incorrecta (tu respuesta: no lo sé)." + totalWorking;
        QTest::addRow("unreadable number")
            << "Text1"
            << "t = 1.2.3"
            << "." << QStringList{totalNote("0:W:Inc", "t = 1.2.3", totalWorking)}
            << "Línea 1: incorrecta (tu respuesta: t = 1.2.3)." + totalWorking;
        // A single number where a distance and a time are needed is wrong, and it is shown as
        // typed.
        QTest::addRow("too few numbers")
            << "Text3"
            << "6 m"
            << "."
            << QStringList{"0:W:Incorrecta. Tu respuesta: 6 m (línea 1 de tu texto), comparada con la "
                           "distancia y el tiempo al final del tramo 1."
                   + endWorking(1)}
            << "Línea 1: incorrecta (tu respuesta: 6 m)." + endWorking(1);
        // Each control character, tab and DEL alike, is shown as a space, so "no\x01s\t\x7f"
        // becomes "no s  ".
        QTest::addRow("control characters")
            << "Text1"
            << "no\x01s\t\x7f"
            << "." << QStringList{totalNote("0:W:Inc", "no s  ", totalWorking)}
            << "Línea 1: incorrecta (tu respuesta: no s  )." + totalWorking;
        // The cut counts characters, not UTF-8 bytes: 50 á become 40 followed by an ellipsis,
        // U+2026.
        QTest::addRow("long line") << "Text1" << QString(50, QChar(0x00E1)) << "."
                                   << QStringList{totalNote("0:W:Inc",
                                          QString(40, QChar(0x00E1)) + QChar(0x2026), totalWorking)}
                                   << "Línea 1: incorrecta (tu respuesta: "
                + QString(40, QChar(0x00E1)) + QChar(0x2026) + ")." + totalWorking;
        // Sixty nines are marked wrong and shown cut the same way as a long text.
        QTest::addRow("long number")
            << "Text1" << QString(60, '9') << "."
            << QStringList{totalNote("0:W:Inc", QString(40, '9') + QChar(0x2026), totalWorking)}
            << "Línea 1: incorrecta (tu respuesta: " + QString(40, '9') + QChar(0x2026) + ")."
                + totalWorking;
        // Numbers are shown as read, in the regional separator.
        QTest::addRow("no leading zero, power of ten")
            << "Text2"
            << "Velocidades:\n,56e1\n\n-2,25 m s-1"
            << ","
            << QStringList{velocityNote("0:W:Inc", "5,6", 2, 1, velocityWorking(1, "1,50")),
                   velocityNote("2:R:C", "-2,25", 4, 3)}
            << "Línea 1: incorrecta (tu respuesta: 5,6)." + velocityWorking(1, "1,50")
                + " Línea 3: correcta (tu respuesta: -2,25).";
        QTest::addRow("no leading zero, then unreadable")
            << "Text2"
            << ",5\n1.2.3"
            << ","
            << QStringList{velocityNote("0:W:Inc", "0,5", 1, 1, velocityWorking(1, "1,50")),
                   velocityNote("1:W:Inc", "1.2.3", 2, 2, velocityWorking(2, "0,50"))}
            << "Línea 1: incorrecta (tu respuesta: 0,5)." + velocityWorking(1, "1,50")
                + " Línea 2: incorrecta (tu respuesta: 1.2.3)." + velocityWorking(2, "0,50");
        // A wrong value that a known mistake gives is named, before the working.
        QTest::addRow("distance over the end time")
            << "Text2"
            << "v2 = 0.9"
            << "."
            << QStringList{velocityNote("1:W:Inc", "0.9", 1, 2,
                   " Has dividido la distancia al origen entre el tiempo final (9 m / 10 s)."
                       + velocityWorking(2, "0.50"))}
            << "Línea 2: incorrecta (tu respuesta: 0.9). Has dividido la distancia al origen entre el "
               "tiempo final (9 m / 10 s)."
                + velocityWorking(2, "0.50");
        QTest::addRow("sign lost, rounded too early")
            << "Text2"
            << "v3 = 2.25\nv1 = 2"
            << "."
            << QStringList{velocityNote("0:W:Inc", "2", 2, 1,
                               " Has redondeado demasiado pronto: con dos decimales es 1.50 m/s."
                                   + velocityWorking(1, "1.50")),
                   velocityNote("2:W:Inc", "2.25", 1, 3,
                       " Falta el signo menos: en este tramo el móvil vuelve hacia el origen, su "
                       "distancia baja y su velocidad es negativa."
                           + velocityWorking(3, "-2.25"))}
            << "Línea 1: incorrecta (tu respuesta: 2). Has redondeado demasiado pronto: con dos "
               "decimales es 1.50 m/s."
                + velocityWorking(1, "1.50")
                + " Línea 3: incorrecta (tu respuesta: 2.25). Falta el signo menos: en este tramo el "
                  "móvil vuelve hacia el origen, su distancia baja y su velocidad es negativa."
                + velocityWorking(3, "-2.25");
        QTest::addRow("the farthest point for the total")
            << "Text1"
            << "9"
            << "."
            << QStringList{totalNote("0:W:Inc", "9",
                   " Has contado solo la ida hasta el punto más lejano (9 m): falta la vuelta."
                       + totalWorking)}
            << "Línea 1: incorrecta (tu respuesta: 9). Has contado solo la ida hasta el punto más "
               "lejano (9 m): falta la vuelta."
                + totalWorking;
        QTest::addRow("duration for the time, path for the distance")
            << "Text3"
            << "d2 = 9 m, t2 = 6 s\nd3 = 18 m, t3 = 14 s"
            << "."
            << QStringList{"1:W:Incorrecta. Tu respuesta: 9 m; 6 s (línea 1 de tu texto), comparada con "
                           "la distancia y el tiempo al final del tramo 2. Has dado lo que dura el tramo "
                           "(6 s), no el tiempo del reloj al acabar."
                       + endWorking(2),
                   "2:W:Incorrecta. Tu respuesta: 18 m; 14 s (línea 2 de tu texto), comparada con la "
                   "distancia y el tiempo al final del tramo 3. Has dado el camino recorrido (9 m de ida "
                   "y 9 m de vuelta), pero al final el móvil ha vuelto al origen: está a 0 m."
                       + endWorking(3)}
            << "Línea 2: incorrecta (tu respuesta: 9 m; 6 s). Has dado lo que dura el tramo (6 s), no "
               "el tiempo del reloj al acabar."
                + endWorking(2)
                + " Línea 3: incorrecta (tu respuesta: 18 m; 14 s). Has dado el camino recorrido (9 m "
                  "de ida y 9 m de vuelta), pero al final el móvil ha vuelto al origen: está a 0 m."
                + endWorking(3);
        // What cannot be read whole is no reading of the ends either.
        QTest::addRow("distances and times unreadable")
            << "Text3"
            << "1.2.3 m, 4 s\n9 m, 1.2.3 s\n5 m"
            << "."
            << QStringList{"0:W:Incorrecta. Tu respuesta: 1.2.3 m, 4 s (línea 1 de tu texto), comparada con "
                           "la distancia y el tiempo al final del tramo 1."
                       + endWorking(1),
                   "1:W:Incorrecta. Tu respuesta: 9 m, 1.2.3 s (línea 2 de tu texto), comparada con la "
                   "distancia y el tiempo al final del tramo 2."
                       + endWorking(2),
                   "2:W:Incorrecta. Tu respuesta: 5 m (línea 3 de tu texto), comparada con la distancia y "
                   "el tiempo al final del tramo 3."
                       + endWorking(3)}
            << "Línea 1: incorrecta (tu respuesta: 1.2.3 m, 4 s)." + endWorking(1)
                + " Línea 2: incorrecta (tu respuesta: 9 m, 1.2.3 s)." + endWorking(2)
                + " Línea 3: incorrecta (tu respuesta: 5 m)." + endWorking(3);
        // Blank input gives no marks and an empty summary, while the box is still logged as
        // marked.
        QTest::addRow("blank") << "Text2"
                               << " \n\t"
                               << "." << QStringList() << "";
    }

    void notesAndSummaries()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, separator);
        QFETCH(QStringList, marks);
        QFETCH(QString, summary);
        Boxes boxes;
        TypedAnswers answers;
        // Only the answer for the row's box is set, and the other two stay absent.
        answers[box == "Text1"   ? Answer::TotalDistance
                : box == "Text2" ? Answer::Velocities
                                 : Answer::DistancesAndTimes]
            = typed.toStdString();
        boxes.mark(answers, separator.toStdString());

        // Only the box the student typed into is marked.
        QCOMPARE(boxes.log, std::vector<std::string>{box.toStdString() + ": marked"});
        const RecordingTextBox& marked = box == "Text1" ? boxes.text1
            : box == "Text2"                            ? boxes.text2
                                                        : boxes.text3;
        QCOMPARE(marksOf(marked), marks);
        QCOMPARE(QString::fromStdString(marked.summary), summary);
    }

    void nothingTypedMarksNothing()
    {
        Boxes boxes;
        // With no answer typed, no box is marked, so nothing is logged.
        boxes.mark({});
        QVERIFY(boxes.log.empty());
    }

    // Each box's notes and summaries are whole sentences of the catalogue, their numbers
    // put where the translation puts them.
    void notesAndSummariesInTheCataloguesLanguage()
    {
        // Keys cover only the sentences this case produces. Each translation moves the numbered
        // placeholders, so the output shows whether every argument lands in its own place.
        const TableCatalogue basqueOrder({
            {"Incorrecta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la "
             "distancia total.",
                "total wrong: %2 / %1"},
            {"Incorrecta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la velocidad "
             "del tramo %3.",
                "%3. v wrong: %2 / %1"},
            {"Correcta. Tu respuesta: %1 (línea %2 de tu texto), comparada con la distancia y "
             "el tiempo al final del tramo %3.",
                "%3. end ok: %2 / %1"},
            {"Línea %1: correcta (tu respuesta: %2).", "%1. right: %2"},
            {"Línea %1: incorrecta (tu respuesta: %2).", "%1. wrong: %2"},
            {"La distancia total suma lo que recorre el móvil en cada tramo: %1 m + %2 m + %3 m = "
             "%4 m.",
                "%4 = %1+%2+%3"},
            {"La velocidad del tramo %1 es lo que cambia la distancia entre lo que dura el tramo: "
             "(%2 − %3) m / (%4 − %5) s = %6 m/s.",
                "v%1 = %6 = (%2-%3)/(%4-%5)"},
            {"Has dividido la distancia al origen entre el tiempo final (%1 m / %2 s).",
                "d/t: %2 %1"},
        });
        Boxes boxes;
        boxes.mark({"no lo sé", "\n\n0", "6 4"}, ",", basqueOrder);

        // The line number comes before the answer, and the total's working "%4 = %1+%2+%3" gives
        // "18 = 6+3+9", joined to the note by a space.
        QCOMPARE(marksOf(boxes.text1), QStringList{"0:W:total wrong: 1 / no lo sé 18 = 6+3+9"});
        QCOMPARE(boxes.text1.summary, "1. wrong: no lo sé 18 = 6+3+9");
        // The 0 answers stage 3, so its mark line is 2. It equals 0 m / 14 s, the distance over
        // the end time, shown as "14 0", and the working uses the comma in "-2,25".
        QCOMPARE(marksOf(boxes.text2),
            QStringList{"2:W:3. v wrong: 3 / 0 d/t: 14 0 v3 = -2,25 = (0-9)/(14-10)"});
        QCOMPARE(boxes.text2.summary, "3. wrong: 0 d/t: 14 0 v3 = -2,25 = (0-9)/(14-10)");
        // "6 4" reads as 6 m at 4 s, which is right for stage 1, so its note uses the "Correcta"
        // sentence.
        QCOMPARE(marksOf(boxes.text3), QStringList{"0:R:1. end ok: 1 / 6 m; 4 s"});
        QCOMPARE(boxes.text3.summary, "1. right: 6 m; 4 s");
    }
};

QTEST_APPLESS_MAIN(TestAnswerMarks)
#include "tst_answermarks.moc"
