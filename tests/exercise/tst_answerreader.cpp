#include "AnswerReader.h"

#include <QtTest>

namespace {

const std::array velocity{Quantity::Velocity};
const std::array distanceAndTime{Quantity::Distance, Quantity::Time};

std::span<const Quantity> askedOf(int count)
{
    return count == 1 ? std::span<const Quantity>(velocity) : distanceAndTime;
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A number as the reader understood it: "-1.5", "3/2", "?" for one that cannot be read,
// with ":v", ":d" or ":t" when it says it is a velocity, a distance or a time.
QString shown(const TypedNumber& number)
{
    const QString sign = number.negative ? "-" : "";
    QString text;
    switch (number.form) {
    case TypedNumber::Form::Decimal:
        text = sign + QString::fromStdString(number.whole)
            + (number.decimals.empty() ? "" : "." + QString::fromStdString(number.decimals));
        break;
    case TypedNumber::Form::Fraction:
        text = sign + QString::fromStdString(number.whole) + "/"
            + QString::fromStdString(number.denominator);
        break;
    case TypedNumber::Form::Unreadable:
        text = "?";
        break;
    }
    const char* said[] = {"", ":v", ":d", ":t"};
    return text + said[static_cast<int>(number.quantity)];
}

// The answer read from a line for one velocity (count 1) or a distance and a time
// (count 2), "|" between the numbers.
QString readOf(std::string_view line, int count)
{
    QStringList read;
    for (const TypedNumber& number : readLine(line, askedOf(count)).answer)
        read << shown(number);
    return read.join('|');
}

} // namespace

class TestAnswerReader : public QObject {
    Q_OBJECT

private slots:
    void readLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("read");

        // Labels with indices in front of the answer.
        QTest::addRow("veloc 1 = 1.5") << QByteArray("veloc 1 = 1.5") << 1 << "1.5:v";
        QTest::addRow("v3: -2,25 m/s") << QByteArray("v3: -2,25 m/s") << 1 << "-2.25:v";
        QTest::addRow("d1 = 6 m; t = 4 s") << QByteArray("d1 = 6 m; t = 4 s") << 2 << "6:d|4:t";
        QTest::addRow("answer text itself")
            << QByteArray("distan 2= 9.00 m ; t= 10") << 2 << "9.00:d|10:t";
        QTest::addRow("d1 = 8 m; t1 = 7 s") << QByteArray("d1 = 8 m; t1 = 7 s") << 2 << "8:d|7:t";
        QTest::addRow("d1=6 t1=4") << QByteArray("d1=6 t1=4") << 2 << "6:d|4:t";
        QTest::addRow("tramo 2: 0,5") << QByteArray("tramo 2: 0,5") << 1 << "0.5";
        QTest::addRow("upper case") << QByteArray("V2 = 0,5 M/S") << 1 << "0.5:v";
        QTest::addRow("label of digits only") << QByteArray("d5") << 1 << "";
        QTest::addRow("label of any letters") << QByteArray("x1 = 4") << 1 << "4";
        QTest::addRow("label in any script") << QByteArray("\u00e9"
                                                           "5 \u0434"
                                                           "2")
                                             << 1 << "";
        QTest::addRow("cut letter") << QByteArray("\xe4\xb8") << 1 << "";
        // Digits glued to a label but written as a number are the number.
        QTest::addRow("v1.5") << QByteArray("v1.5") << 1 << "1.5:v";
        QTest::addRow("d5m") << QByteArray("d5m") << 2 << "5:d";
        QTest::addRow("t-1") << QByteArray("t-1") << 2 << "-1:t";
        QTest::addRow("t1e1") << QByteArray("t1e1") << 2 << "10:t";
        // A label word and digits apart are a label only before ":" or "=".
        QTest::addRow("v 2") << QByteArray("v 2") << 1 << "2:v";
        QTest::addRow("stage after the answer") << QByteArray("1,5 (tramo 1)") << 1 << "1.5";
        QTest::addRow("stage, no colon") << QByteArray("Tramo 2 0,5") << 1 << "0.5";
        QTest::addRow("v 2 x") << QByteArray("v 2 x") << 1 << "2:v";
        QTest::addRow("v x 2 =") << QByteArray("v x 2 =") << 1 << "2";
        QTest::addRow("total 2 =") << QByteArray("total 2 = 18") << 1 << "18";
        QTest::addRow("v 2 m/s") << QByteArray("v 2 m/s") << 1 << "2:v";
        // The units, or the label before a number, say what it is.
        QTest::addRow("time first") << QByteArray("t = 7 s, d = 8 m") << 2 << "8:d|7:t";
        QTest::addRow("time first by labels") << QByteArray("t: 7, d: 8") << 2 << "8:d|7:t";
        QTest::addRow("units in words") << QByteArray("8 metros en 7 segundos") << 2 << "8:d|7:t";
        QTest::addRow("one unit") << QByteArray("8, 7 s") << 2 << "8|7:t";
        QTest::addRow("label far from number") << QByteArray("t es 7") << 2 << "7";
        QTest::addRow("velocity of distance over time")
            << QByteArray("6 m / 4 s = 1,5") << 1 << "1.5";
        QTest::addRow("distance in a velocity line") << QByteArray("1,5 m") << 1 << "";
        QTest::addRow("velocity in a distance line") << QByteArray("1,5 m/s 7 s") << 2 << "7:t";
        QTest::addRow("m s-1") << QByteArray("0,56 m s-1") << 1 << "0.56:v";
        QTest::addRow("m s^-1") << QByteArray("0,56 m s^-1") << 1 << "0.56:v";
        QTest::addRow("m/ s") << QByteArray("0,56 m/ s") << 1 << "0.56:v";
        QTest::addRow("m/seg") << QByteArray("0,56 m/seg") << 1 << "0.56:v";
        QTest::addRow("m\u00b7s\u207b\u00b9")
            << QByteArray("0,56 m\u00b7s\u207b\u00b9") << 1 << "0.56:v";
        QTest::addRow("m s\u22121") << QByteArray("0,56 m s\u22121") << 1 << "0.56:v";
        QTest::addRow("ms-1") << QByteArray("0,56 ms-1") << 1 << "0.56:v";
        QTest::addRow("ms\u207b\u00b9") << QByteArray("0,56 ms\u207b\u00b9") << 1 << "0.56:v";
        QTest::addRow("metros/segundo") << QByteArray("0,56 metros/segundo") << 1 << "0.56:v";
        QTest::addRow("m s without power") << QByteArray("0,56 m s") << 2 << "0.56:d";
        QTest::addRow("m s-2") << QByteArray("0,56 m s-2") << 2 << "0.56:d|-2";
        QTest::addRow("m s-1 then words") << QByteArray("0,56 m s-1 en 3") << 1 << "0.56:v";
        QTest::addRow("m s- at the end") << QByteArray("0,56 m s-") << 2 << "0.56:d";
        QTest::addRow("m s-12") << QByteArray("0,56 m s-12") << 2 << "0.56:d|-12";
        QTest::addRow("m then words") << QByteArray("8 m t 7") << 2 << "8:d|7:t";
        QTest::addRow("m at the end") << QByteArray("8 m") << 2 << "8:d";
        QTest::addRow("ms alone") << QByteArray("5 ms 7") << 1 << "7";
        QTest::addRow("not a compound unit") << QByteArray("5 mx-1 xs-1 tt-1") << 2 << "-1|-1";
        QTest::addRow("unit after a blank") << QByteArray("5 x") << 1 << "5";

        // Signs: "-", "+" and U+2212, right in front of the digits.
        QTest::addRow("plus") << QByteArray("+3") << 1 << "3";
        QTest::addRow("minus sign U+2212") << QByteArray("v = \u22122.5") << 1 << "-2.5:v";
        QTest::addRow("sign apart from digits") << QByteArray("- 2") << 1 << "2";
        QTest::addRow("dash between numbers") << QByteArray("3-2") << 2 << "3|2";
        QTest::addRow("--5") << QByteArray("--5") << 1 << "?";
        QTest::addRow("+-5") << QByteArray("+-5") << 1 << "?";
        QTest::addRow("-0") << QByteArray("-0") << 1 << "-0";

        // Decimal marks and fractions.
        QTest::addRow("comma") << QByteArray("0,24") << 1 << "0.24";
        QTest::addRow("no leading zero") << QByteArray(",56") << 1 << ".56";
        QTest::addRow("-.5") << QByteArray("-.5") << 1 << "-.5";
        QTest::addRow("apostrophe") << QByteArray("0'88") << 1 << "0.88";
        QTest::addRow("typographic apostrophe") << QByteArray("0\u201988") << 1 << "0.88";
        QTest::addRow("quoted") << QByteArray("'1.5'") << 1 << "1.5";
        QTest::addRow("apostrophe after a mark") << QByteArray("5.'5") << 2 << "5|5";
        QTest::addRow("apostrophe then a letter") << QByteArray("5'a") << 1 << "5";
        QTest::addRow("full stop after") << QByteArray("es 6.") << 1 << "6";
        QTest::addRow("comma after") << QByteArray("6, 4") << 2 << "6|4";
        QTest::addRow("fraction") << QByteArray("v = 3/2 m/s") << 1 << "3/2:v";
        QTest::addRow("fraction with blanks") << QByteArray("7 / 8") << 1 << "7/8";
        QTest::addRow("negative fraction") << QByteArray("-8/3") << 1 << "-8/3";
        QTest::addRow("slash at end") << QByteArray("3/") << 1 << "3";
        QTest::addRow("slash before a word") << QByteArray("3 / x") << 1 << "3";
        QTest::addRow("1.2.3") << QByteArray("1.2.3") << 1 << "?";
        QTest::addRow("1..5") << QByteArray("1..5") << 1 << "?";
        QTest::addRow("1,000.5") << QByteArray("1,000.5") << 1 << "?";
        QTest::addRow("3/0") << QByteArray("3/0") << 1 << "?";
        QTest::addRow("1/2/3") << QByteArray("1/2/3") << 1 << "?";
        QTest::addRow("1.5/2") << QByteArray("1.5/2") << 1 << "?";
        QTest::addRow("lone separators") << QByteArray(". , / .. ,,") << 1 << "";
        QTest::addRow("unreadable then readable") << QByteArray("1.2.3 4") << 2 << "?|4";

        // Powers of ten move the decimal mark, exactly.
        QTest::addRow("5,625e-01") << QByteArray("5,625e-01") << 1 << ".5625";
        QTest::addRow("1.5e2") << QByteArray("1.5E+2") << 1 << "150";
        QTest::addRow("-3e-3") << QByteArray("-3e\u22123") << 1 << "-.003";
        QTest::addRow("1e100") << QByteArray("1e100") << 1 << "1" + QString(100, '0');
        QTest::addRow("1e101") << QByteArray("1e101") << 1 << "?";
        QTest::addRow("1e400") << QByteArray("1e400") << 1 << "?";
        QTest::addRow("huge exponent") << "1e-" + QByteArray(1000, '9') << 1 << "?";
        QTest::addRow("e without digits") << QByteArray("3e 4") << 2 << "3|4";
        QTest::addRow("e at the end") << QByteArray("3e") << 1 << "3";
        QTest::addRow("e then a sign only") << QByteArray("3e-") << 1 << "3";
        QTest::addRow("fraction takes no power") << QByteArray("3/2e1") << 2 << "3/2";

        // Things that are not numbers only separate them.
        QTest::addRow("none") << QByteArray("no sé") << 1 << "";
        QTest::addRow("NaN") << QByteArray("NaN") << 1 << "";
        QTest::addRow("inf") << QByteArray("-inf") << 1 << "";
        QTest::addRow("0x1A") << QByteArray("0x1A") << 1 << "0";
        QTest::addRow("one asked of two") << QByteArray("6 4") << 1 << "4";
        QTest::addRow("two asked of one") << QByteArray("4") << 2 << "4";
        QTest::addRow("control characters") << QByteArray("\x01"
                                                          "1\x00"
                                                          "5\x7f",
            5) << 2 << "1|5";
        QTest::addRow("no-break space") << QByteArray("1\u00a05") << 2 << "1|5";
        QTest::addRow("right-to-left text")
            << QByteArray("\u0627\u0644\u0633\u0631\u0639\u0629 2.5 \u202e7") << 2 << "2.5|7";
        QTest::addRow("Arabic-Indic digits") << QByteArray("\u0661\u066b\u0665") << 1 << "";
        QTest::addRow("emoji") << QByteArray("\U0001F680 1,5 \U0001F600") << 1 << "1.5";
        QTest::addRow("full-width digits") << QByteArray("\uFF11") << 1 << "";
        QTest::addRow("400 digits") << QByteArray(400, '9') << 1 << QString(400, '9');
        QTest::addRow("400 decimals")
            << "1." + QByteArray(400, '0') << 1 << "1." + QString(400, '0');
    }

    void readLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, count);
        QFETCH(QString, read);
        QCOMPARE(readOf(viewOf(line), count), read);
    }

    void writtenAsTyped()
    {
        const auto answer
            = ::readLine("a \u22121,5 y +2 o 7 / 8 e 5,6e-01", distanceAndTime).answer;
        QCOMPARE(answer.size(), 2u);
        QCOMPARE(answer[0].written, "7 / 8");
        QCOMPARE(answer[1].written, "5,6e-01");
        const auto signs = ::readLine("a \u22121,5 y +2", distanceAndTime).answer;
        QCOMPARE(signs[0].written, "\u22121,5");
        QCOMPARE(signs[1].written, "+2");
    }

    void labelsNameTheLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("holdsNumber");
        QTest::addColumn<int>("label");
        QTest::addRow("v2 = 0,5") << QByteArray("v2 = 0,5") << true << 2;
        QTest::addRow("d1 t1") << QByteArray("d1 = 8 m; t1 = 7 s") << true << 1;
        QTest::addRow("disagree") << QByteArray("d1 = 8 m; t2 = 7 s") << true << 0;
        QTest::addRow("disagree then agree") << QByteArray("d1 t2 v2 7") << true << 0;
        QTest::addRow("heading") << QByteArray("Tramo 3:") << false << 3;
        QTest::addRow("no label") << QByteArray("1,5") << true << 0;
        QTest::addRow("words only") << QByteArray("Velocidades:") << false << 0;
        QTest::addRow("large") << QByteArray("t123456789012345678901234567890 7") << true << 1000;
    }

    void labelsNameTheLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, holdsNumber);
        QFETCH(int, label);
        const LineReading reading = ::readLine(viewOf(line), distanceAndTime);
        QCOMPARE(reading.holdsNumber, holdsNumber);
        QCOMPARE(reading.label, static_cast<std::size_t>(label));
    }

    // Which typed line, counted from 1, answers each of three answer lines ("-" for none).
    void readAnswers_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("lines");
        QTest::addRow("empty") << QByteArray() << "-|-|-";
        QTest::addRow("blanks only") << QByteArray(" \t\r\n \v\f\n") << "-|-|-";
        QTest::addRow("in order") << QByteArray("1\n2\n3") << "1|2|3";
        QTest::addRow("blank lines between, all typed") << QByteArray("1\n\n2\n\n3\n") << "1|3|5";
        QTest::addRow("first skipped") << QByteArray("\n0.5\n-2.25") << "-|2|3";
        QTest::addRow("middle skipped") << QByteArray("1.5\n \n-2.25") << "1|-|3";
        QTest::addRow("heading") << QByteArray("Velocidades:\n1.5\n0.5\n-2.25") << "2|3|4";
        QTest::addRow("heading, first skipped")
            << QByteArray("Velocidades:\n\n0.5\n-2.25") << "-|3|4";
        QTest::addRow("places too far, in order") << QByteArray("\n\n1.5\n\n-1\n") << "3|5|-";
        QTest::addRow("labels place") << QByteArray("v3 = -2.25\nv1 = 1.5") << "2|-|1";
        QTest::addRow("labels repeated, in order") << QByteArray("v1 = 1\nv1 = 2") << "1|2|-";
        QTest::addRow("label too large") << QByteArray("\nv4 = 1") << "-|2|-";
        QTest::addRow("one unlabelled") << QByteArray("v3 = 1\n2") << "1|2|-";
        QTest::addRow("more than asked") << QByteArray("1\n2\n3\n4\n5") << "1|2|3";
        QTest::addRow("CR LF") << QByteArray("1\r\n2\r\n") << "1|2|-";
        QTest::addRow("words only answer") << QByteArray("\nno lo sé\nni idea") << "-|2|3";
        QTest::addRow("many words only") << QByteArray("a\nb\nc\nd\ne\nf") << "1|2|3";
        QTest::addRow("heading named") << QByteArray("Tramo 2:\n0.5") << "2|-|-";
    }

    void readAnswers()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, lines);
        QStringList read;
        for (const TypedAnswer& answer : ::readAnswers(viewOf(typed), 3, velocity))
            read << (answer.lineNumber == 0 ? "-" : QString::number(answer.lineNumber));
        QCOMPARE(read.join('|'), lines);
    }

    void answerKeepsItsLine()
    {
        const auto answers = ::readAnswers("\n d = 6 m, t = 5 s", 3, distanceAndTime);
        QCOMPARE(answers[0].line, "");
        QCOMPARE(answers[1].line, " d = 6 m, t = 5 s");
        QCOMPARE(answers[1].numbers.size(), 2u);
        QCOMPARE(answers[1].numbers[1].written, "5");
    }

    // A megabyte in one line and in many lines is read whole, keeping only what is asked.
    void megabyte_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("last");
        QTest::addRow("one number") << QByteArray(1 << 20, '7') << QString(1 << 20, '7');
        QTest::addRow("many numbers") << QByteArray("1.5 ").repeated(1 << 18) << "1.5|1.5";
        QTest::addRow("many signs") << QByteArray("-").repeated(1 << 20) + "5"
                                    << "?";
        QTest::addRow("many separators") << "1" + QByteArray(".1").repeated(1 << 19) << "?";
        // A label far back is looked for from each number, back over what stands between.
        QTest::addRow("label word, then many blanks")
            << "v" + QByteArray(1 << 19, ' ') + QByteArray("1: ").repeated(1 << 17) << "1|1";
        QTest::addRow("label, then many equals signs")
            << "t" + QByteArray(1 << 19, '=') + QByteArray(" 1").repeated(1 << 18) << "1|1:t";
        QTest::addRow("many powers") << QByteArray("1e100 ").repeated(1 << 17)
                                     << "1" + QString(100, '0') + "|1" + QString(100, '0');
    }

    void megabyte()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, last);
        QCOMPARE(readOf(viewOf(typed), 2), last);
        const auto answers = ::readAnswers(viewOf(typed), 1, velocity);
        QCOMPARE(answers[0].lineNumber, 1u);
    }

    void manyLinesStopEarly()
    {
        const QByteArray typed = QByteArray("1\n").repeated(1 << 19);
        const auto answers = ::readAnswers(viewOf(typed), 3, velocity);
        QCOMPARE(answers.size(), 3u);
        QCOMPARE(answers[2].lineNumber, 3u);
    }
};

QTEST_APPLESS_MAIN(TestAnswerReader)
#include "tst_answerreader.moc"
