/*
 * Qt Test cases for the answer judge. The closeEnough rows check isCloseEnough against an exact
 * fraction: each typed string first goes through readLine with one velocity asked, so judging sees
 * exactly what the reader produced. The boxes, studentForms and restExample cases build an
 * ExampleState with exampleOf and run judgeTotalDistance, judgeVelocities or
 * judgeDistancesAndTimes on typed text. Each result is reduced by marksOf to one letter per answer
 * line. Each _data slot declares columns that the slot of the same name reads back with QFETCH, so
 * column names and types must match on both sides.
 */
#include "AnswerJudge.h"
#include "Examples.h"

#include <QtTest>

namespace {

// The single quantity asked when a test string is read, so each string is read as a velocity
// answer.
const std::array velocity{Quantity::Velocity};

// Reads the string as one velocity line and returns its only number. qFatal ends the whole test
// program, so a row that reads as no number, or as several, stops the run instead of failing one
// row.
TypedNumber onlyNumber(const std::string& written)
{
    // Only the answer part of the LineReading is kept; its label and holdsNumber are not needed
    // here.
    const auto numbers = readLine(written, velocity).answer;
    if (numbers.size() != 1)
        qFatal("no number in %s", written.c_str());
    return numbers.front();
}

// The marks of a box as one letter a line: R right, W wrong, - nothing typed.
QString marksOf(const std::vector<LineVerdict>& verdicts)
{
    // The verdicts come in answer-line order, so the string's n-th letter is the n-th answer line;
    // any mark other than Right or Wrong prints as '-'.
    QString marks;
    for (const LineVerdict& verdict : verdicts)
        marks += verdict.mark == LineVerdict::Mark::Right ? 'R'
            : verdict.mark == LineVerdict::Mark::Wrong    ? 'W'
                                                          : '-';
    return marks;
}

} // namespace

class TestAnswerJudge : public QObject {
    Q_OBJECT

private slots:
    // The expected value is numerator/denominator, and the rows pin the tolerance at 0.005
    // inclusive. For 4/17 ≈ 0.23529, 0.24 is 0.0047 away and right, while 0.23 is 0.0053 away and
    // wrong. For -8/3 ≈ -2.66667, -2.67 is right, while -2.6717 is 0.00503 away and wrong.
    void closeEnough_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<bool>("right");

        // Exactly 0.005 away is still right, on either side; a trace more is not.
        QTest::addRow("1.505 for 3/2") << "1.505" << 3 << 2 << true;
        QTest::addRow("1.495 for 3/2") << "1.495" << 3 << 2 << true;
        // These long decimals differ from the bound only in the 26th digit, which a double cannot
        // hold, so the rows hold only if the comparison is exact.
        QTest::addRow("1.5050...01 for 3/2") << "1.50500000000000000000000001" << 3 << 2 << false;
        QTest::addRow("1.4949...9 for 3/2") << "1.49499999999999999999999999" << 3 << 2 << false;
        QTest::addRow("1.50499...9 for 3/2") << "1.50499999999999999999999999" << 3 << 2 << true;
        QTest::addRow("-2.245 for -9/4") << "-2.245" << -9 << 4 << true;
        QTest::addRow("-2.255 for -9/4") << "-2.255" << -9 << 4 << true;
        QTest::addRow("-2.2551 for -9/4") << "-2.2551" << -9 << 4 << false;
        // Repeating quotients, rounded as students round them.
        QTest::addRow("0.24 for 4/17") << "0.24" << 4 << 17 << true;
        QTest::addRow("0.235 for 4/17") << "0.235" << 4 << 17 << true;
        QTest::addRow("0.23 for 4/17") << "0.23" << 4 << 17 << false;
        QTest::addRow("0.2 for 4/17") << "0.2" << 4 << 17 << false;
        QTest::addRow("-2.67 for -8/3") << "-2.67" << -8 << 3 << true;
        QTest::addRow("-2.6717 for -8/3") << "-2.6717" << -8 << 3 << false;
        QTest::addRow("1.67 for 5/3") << "1.67" << 5 << 3 << true;
        QTest::addRow("1.6 for 5/3") << "1.6" << 5 << 3 << false;
        // The sign counts; zero has none.
        QTest::addRow("2.25 for -9/4") << "2.25" << -9 << 4 << false;
        QTest::addRow("-1.5 for 3/2") << "-1.5" << 3 << 2 << false;
        // "-0" and "-0.005" are right for 0 because a zero carries no sign; 0.0051 is just past
        // the tolerance.
        QTest::addRow("-0 for 0") << "-0" << 0 << 1 << true;
        QTest::addRow("-0.005 for 0") << "-0.005" << 0 << 1 << true;
        QTest::addRow("0.0051 for 0") << "0.0051" << 0 << 1 << false;
        // Fractions count as their value.
        QTest::addRow("3/2 for 3/2") << "3/2" << 3 << 2 << true;
        QTest::addRow("-8/3 for -8/3") << "-8/3" << -8 << 3 << true;
        // Fractions are compared by value: 301/200 = 1.505 sits exactly on the bound and is right,
        // while 302/200 = 1.51 is wrong.
        QTest::addRow("6/4 for 3/2") << "6/4" << 3 << 2 << true;
        QTest::addRow("301/200 for 3/2") << "301/200" << 3 << 2 << true;
        QTest::addRow("302/200 for 3/2") << "302/200" << 3 << 2 << false;
        QTest::addRow("0/5 for 0") << "0/5" << 0 << 1 << true;
        // Whole answers, written with or without decimals.
        QTest::addRow("18 for 18") << "18" << 18 << 1 << true;
        // A comma is read as the decimal mark, and a leading zero is accepted.
        QTest::addRow("18,00 for 18") << "18,00" << 18 << 1 << true;
        QTest::addRow("018 for 18") << "018" << 18 << 1 << true;
        QTest::addRow("17.99 for 18") << "17.99" << 18 << 1 << false;
        // Numbers far too long for any machine type are judged just the same.
        QTest::addRow("400 nines") << std::string(400, '9').c_str() << 7 << 1 << false;
        QTest::addRow("7 and 400 zeros")
            << ("7." + std::string(400, '0')).c_str() << 7 << 1 << true;
        QTest::addRow("3 and 400 zeros over 2")
            << ("3" + std::string(400, '0') + "/2" + std::string(400, '0')).c_str() << 3 << 2
            << true;
        // "1.2.3" reads as one unreadable number, which onlyNumber accepts, and an unreadable
        // number is never right.
        QTest::addRow("unreadable") << "1.2.3" << 1 << 1 << false;
    }

    void closeEnough()
    {
        QFETCH(QString, typed);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(bool, right);
        // toStdString gives UTF-8, the encoding the reader is fed.
        const TypedNumber number = onlyNumber(typed.toStdString());
        QCOMPARE(isCloseEnough(number, numerator, denominator), right);
    }

    // The worked example: velocities 1.5, 0.5, -2.25; total 18; ends at 6 m 4 s, 9 m 10 s
    // and 0 m 14 s.
    void boxes_data()
    {
        // The box column chooses the judge: "total", "velocities", and any other value means the
        // ends box of distances and times.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marks");

        // Words, "=" and a unit around the number do not stop it being judged.
        QTest::addRow("total right") << "total"
                                     << "recorrido total = 18 m"
                                     << "R";
        QTest::addRow("total wrong") << "total"
                                     << "9"
                                     << "W";
        // The total box has a single answer line, so lines typed after the first answer are not
        // judged.
        QTest::addRow("total with extra lines") << "total"
                                                << "18\n5\n7"
                                                << "R";
        // Whitespace alone is not typed ('-'), while words without a number on the next row count
        // as a wrong answer.
        QTest::addRow("total nothing") << "total"
                                       << "  \n\t"
                                       << "-";
        QTest::addRow("total words only") << "total"
                                          << "no lo sé"
                                          << "W";

        QTest::addRow("velocities all right") << "velocities"
                                              << "veloc 1 = 1.5\nveloc 2 = 0,50\nveloc 3 = -2.25"
                                              << "RRR";
        QTest::addRow("velocities mixed") << "velocities"
                                          << "1.5\n0.6\n2.25"
                                          << "RWW";
        QTest::addRow("velocities first only") << "velocities"
                                               << "3/2"
                                               << "R--";
        QTest::addRow("velocities blank lines skipped") << "velocities"
                                                        << "\n\n1.5\n\n-1\n"
                                                        << "RW-";
        // 1e400 is beyond the reader's power range, so it is unreadable and marked wrong.
        QTest::addRow("velocities 1e400") << "velocities"
                                          << "1e400"
                                          << "W--";

        // Velocities follow from the ends: 6/4 = 1.5, (9-6)/(10-4) = 0.5 and (0-9)/(14-10) =
        // -2.25, which gives a total of 6+3+9 = 18.
        QTest::addRow("ends all right") << "ends"
                                        << "d1 = 6 m; t = 4 s\n9 10\ndistan 3= 0.00 m ; t= 14"
                                        << "RRR";
        // An ends line needs both its distance and its time right: "6 5" has the right distance
        // but the wrong time, so it is W.
        QTest::addRow("ends time wrong") << "ends"
                                         << "6 5\n9 10"
                                         << "WR-";
        QTest::addRow("ends distance wrong") << "ends"
                                             << "7 4"
                                             << "W--";
        // Without units the numbers are taken as distance then time, so swapping them is wrong.
        QTest::addRow("ends swapped") << "ends"
                                      << "4 6"
                                      << "W--";
        // A single number per ends line is not enough for either part.
        QTest::addRow("ends one number") << "ends"
                                         << "6\n10\n14"
                                         << "WWW";
        QTest::addRow("ends labels") << "ends"
                                     << "d1=6 t=4\nd2=9 t=10\nd3=0 t=14"
                                     << "RRR";
        // The digits of labels are no answer.
        QTest::addRow("ends labelled indices") << "ends"
                                               << "d1=6 t1=4"
                                               << "R--";
        QTest::addRow("ends labelled, second only") << "ends"
                                                    << "d2 = 9 m; t2 = 10 s"
                                                    << "-R-";
    }

    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, marks);
        // Per the example comment above, the arguments are t1, d1, t2, d2, t3: ends at 6 m 4 s, 9
        // m 10 s and 0 m 14 s.
        const ExampleState example = exampleOf(4, 6, 10, 9, 14);
        const std::string text = typed.toStdString();
        // Any box name other than "total" or "velocities" goes to judgeDistancesAndTimes.
        const auto verdicts = box == "total" ? judgeTotalDistance(example, text)
            : box == "velocities"            ? judgeVelocities(example, text)
                                             : judgeDistancesAndTimes(example, text);
        QCOMPARE(marksOf(verdicts), marks);
    }

    // Right answers as students write them, for an example with velocities 9/16 = 0.5625,
    // 7/8 = 0.875 and -1, ending at 9 m 16 s, 16 m 24 s and 0 m 40 s.
    void studentForms_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marks");
        // Each line carries its own stage index in both labels.
        QTest::addRow("labels with digits") << "ends"
                                            << "d1 = 9 m; t1 = 16 s\nd2 = 16 m; t2 = 24 s\n"
                                               "d3 = 0 m; t3 = 40 s"
                                            << "RRR";
        // The units identify which number is which even when the time comes first.
        QTest::addRow("time first") << "ends"
                                    << "t = 16 s, d = 9 m"
                                    << "R--";
        QTest::addRow("first skipped") << "velocities"
                                       << "\n0,875\n-1"
                                       << "-RR";
        QTest::addRow("heading") << "velocities"
                                 << "Velocidades:\n0,56\n0,88\n-1"
                                 << "RRR";
        // 0.56 is 0.0025 from 0.5625 and 0.88 is exactly 0.005 from 0.875, so both are right under
        // the inclusive bound.
        QTest::addRow("no leading zero, apostrophe") << "velocities"
                                                     << ",56\n0'88\n-1"
                                                     << "RRR";
        QTest::addRow("fraction, power of ten") << "velocities"
                                                << "5,625e-01\n7 / 8\n-1e0"
                                                << "RRR";
        QTest::addRow("units with powers") << "velocities"
                                           << "0,56 m s-1\n0,88 m/s\n\u22121 m\u00b7s\u207b\u00b9"
                                           << "RRR";
        // 0.57 is 0.0075 off, 0.86 is 0.015 off, and 1 has the wrong sign; all stay wrong despite
        // the accepted forms.
        QTest::addRow("wrong stays wrong") << "velocities"
                                           << ",57\n0'86\n1 m s-1"
                                           << "WWW";
        QTest::addRow("minus apart") << "velocities"
                                     << "0,56\n0,88\n- 1\n"
                                     << "RRR";
        QTest::addRow("en dash apart") << "velocities"
                                       << "0,56\n0,88\nv3 = \u2013 1 m/s"
                                       << "RRR";
        // A minus apart from the digits, or an en dash, still signs the number, so these
        // velocities have the wrong sign.
        QTest::addRow("wrong sign stays wrong") << "velocities"
                                                << "- 0,56\n\u20130,88\n1"
                                                << "WWW";
        QTest::addRow("label on the last line only") << "velocities"
                                                     << "0,88\nv3 = -1"
                                                     << "-RR";
        // Three numbers listed on one line answer the three answer lines in turn.
        QTest::addRow("velocities on one line") << "velocities"
                                                << "0.56, 0.88, -1"
                                                << "RRR";
        QTest::addRow("ends on six lines") << "ends"
                                           << "d1 = 9 m\nt1 = 16 s\nd2 = 16 m\nt2 = 24 s\n"
                                              "d3 = 0 m\nt3 = 40 s"
                                           << "RRR";
        QTest::addRow("ends in Basque") << "ends"
                                        << "16 segundotan 9 metrora\n24 segundotan 16 metrora\n"
                                           "40 segundotan 0 metrora"
                                        << "RRR";
    }

    void studentForms()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, marks);
        // t1=16, d1=9, t2=24, d2=16, t3=40: the velocities are 9/16, (16-9)/(24-16) = 7/8 and
        // (0-16)/(40-24) = -1.
        const ExampleState example = exampleOf(16, 9, 24, 16, 40);
        const std::string text = typed.toStdString();
        QCOMPARE(marksOf(box == "velocities" ? judgeVelocities(example, text)
                                             : judgeDistancesAndTimes(example, text)),
            marks);
    }

    // A rest example: stage 2 has velocity 0, and the second end repeats the first distance.
    void restExample()
    {
        // Velocities are 8/4 = 2, (8-8)/(9-4) = 0 and -8/(13-9) = -2. The total is 8+0+8 = 16,
        // which counts the return as distance.
        const ExampleState example = exampleOf(4, 8, 9, 8, 13, 3);
        QCOMPARE(marksOf(judgeVelocities(example, "2\n0\n-2")), "RRR");
        // "-0.00" is right for the resting stage because a zero has no sign.
        QCOMPARE(marksOf(judgeVelocities(example, "2\n-0.00\n-2")), "RRR");
        QCOMPARE(marksOf(judgeTotalDistance(example, "16")), "R");
        QCOMPARE(marksOf(judgeDistancesAndTimes(example, "8 4\n8 9\n0 13")), "RRR");
    }

    void verdictKeepsWhatWasRead()
    {
        const auto verdicts
            = judgeDistancesAndTimes(exampleOf(4, 6, 10, 9, 14), "\n d = 6 m, t = 5 s");
        QCOMPARE(verdicts.size(), 3u);
        QCOMPARE(verdicts[0].typedLine, "");
        // typedLineNumber counts from 1, so 0 means no typed line answers this answer line.
        QCOMPARE(verdicts[0].typedLineNumber, 0u);
        QCOMPARE(verdicts[0].mark, LineVerdict::Mark::NotTyped);
        QCOMPARE(verdicts[1].typedLine, " d = 6 m, t = 5 s");
        QCOMPARE(verdicts[1].typedLineNumber, 2u);
        // The verdict keeps the numbers as read, even though the time 5 is wrong (it should be 4);
        // "5" is the text as typed.
        QCOMPARE(verdicts[1].expectedNumbers, 2u);
        QCOMPARE(verdicts[1].numbers.size(), 2u);
        QCOMPARE(verdicts[1].numbers[1].written, "5");
    }
};

// No QApplication is made. The .moc include is needed because a Q_OBJECT class is declared in this
// .cpp file.
QTEST_APPLESS_MAIN(TestAnswerJudge)
#include "tst_answerjudge.moc"
