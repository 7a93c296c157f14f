/*
 * Qt Test cases for the answer reader. readLine reads one typed line for the quantities asked: one
 * velocity, or a distance and a time. readAnswers splits a box's text into typed lines and assigns
 * them to a given number of answer lines. Each case turns what was read into a short string
 * through shown and readOf, so a single expected string checks the sign, the form, the digits and
 * the quantity named by a unit or label. The rows cover labels, units in several languages, signs,
 * decimal marks, fractions, powers of ten, non-numbers, placing, listing and gathering of lines,
 * and megabyte inputs.
 */
#include "AnswerReader.h"

#include <QtTest>

namespace {

// Asked lists. The reader returns numbers in the asked order, distance then time, whatever order
// they were typed in.
const std::array velocity{Quantity::Velocity};
const std::array distanceAndTime{Quantity::Distance, Quantity::Time};

// A count of 1 asks for a velocity; any other count asks for a distance and a time.
std::span<const Quantity> askedOf(int count)
{
    return count == 1 ? std::span<const Quantity>(velocity) : distanceAndTime;
}

// Uses the byte array's size instead of a terminating NUL, so rows with embedded NUL bytes are
// read whole; the view is valid only while the QByteArray lives.
std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A number as the reader understood it: "-1.5", "3/2", "?" for one that cannot be read,
// with ":v", ":d" or ":t" when it says it is a velocity, a distance or a time.
QString shown(const TypedNumber& number)
{
    // Powers of ten are already folded into whole and decimals, so "5,625e-01" shows as ".5625".
    // An empty whole shows as nothing before the point.
    const QString sign = number.negative ? "-" : "";
    QString text;
    switch (number.form) {
    case TypedNumber::Form::Decimal:
        text = sign + QString::fromStdString(number.whole)
            + (number.decimals.empty() ? "" : "." + QString::fromStdString(number.decimals));
        break;
    case TypedNumber::Form::Fraction:
        // For a fraction, whole holds the numerator.
        text = sign + QString::fromStdString(number.whole) + "/"
            + QString::fromStdString(number.denominator);
        break;
    case TypedNumber::Form::Unreadable:
        text = "?";
        break;
    }
    // Indexed by Quantity's integer value, so this table's order must follow Quantity's
    // enumerators.
    const char* said[] = {"", ":v", ":d", ":t"};
    return text + said[static_cast<int>(number.quantity)];
}

// The answer read from a line for one velocity (count 1) or a distance and a time
// (count 2), "|" between the numbers.
QString readOf(std::string_view line, int count)
{
    QStringList read;
    // Only the answer numbers are shown, joined by "|" in asked order.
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
        // "tramo 2" is a stage label, so only 0,5 is read, with no quantity said.
        QTest::addRow("tramo 2: 0,5") << QByteArray("tramo 2: 0,5") << 1 << "0.5";
        QTest::addRow("upper case") << QByteArray("V2 = 0,5 M/S") << 1 << "0.5:v";
        // Digits glued to a label word, on their own, are a label and not an answer.
        QTest::addRow("label of digits only") << QByteArray("d5") << 1 << "";
        QTest::addRow("label of any letters") << QByteArray("x1 = 4") << 1 << "4";
        QTest::addRow("label in any script") << QByteArray("\u00e9"
                                                           "5 \u0434"
                                                           "2")
                                             << 1 << "";
        // A cut-off UTF-8 sequence reads as nothing.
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
        // The "x" between "v" and 2 keeps "v" from naming the number.
        QTest::addRow("v x 2 =") << QByteArray("v x 2 =") << 1 << "2";
        // The 2 before "=" is a label, so 18 is the answer.
        QTest::addRow("total 2 =") << QByteArray("total 2 = 18") << 1 << "18";
        QTest::addRow("v 2 m/s") << QByteArray("v 2 m/s") << 1 << "2:v";
        // The units, or the label before a number, say what it is.
        QTest::addRow("time first") << QByteArray("t = 7 s, d = 8 m") << 2 << "8:d|7:t";
        QTest::addRow("time first by labels") << QByteArray("t: 7, d: 8") << 2 << "8:d|7:t";
        QTest::addRow("units in words") << QByteArray("8 metros en 7 segundos") << 2 << "8:d|7:t";
        // Only the number with a unit gets a quantity; the other stays unnamed.
        QTest::addRow("one unit") << QByteArray("8, 7 s") << 2 << "8|7:t";
        // A word between the label and the number stops the label from naming it.
        QTest::addRow("label far from number") << QByteArray("t es 7") << 2 << "7";
        // Numbers of distance or time in a velocity line are not asked for and are dropped,
        // leaving 1,5.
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
        // "s" without a -1 power gives a distance, not a velocity.
        QTest::addRow("m s without power") << QByteArray("0,56 m s") << 2 << "0.56:d";
        // A power other than -1 is read as a separate number.
        QTest::addRow("m s-2") << QByteArray("0,56 m s-2") << 2 << "0.56:d|-2";
        QTest::addRow("m s-1 then words") << QByteArray("0,56 m s-1 en 3") << 1 << "0.56:v";
        QTest::addRow("m s- at the end") << QByteArray("0,56 m s-") << 2 << "0.56:d";
        QTest::addRow("m s-12") << QByteArray("0,56 m s-12") << 2 << "0.56:d|-12";
        QTest::addRow("m then words") << QByteArray("8 m t 7") << 2 << "8:d|7:t";
        QTest::addRow("m at the end") << QByteArray("8 m") << 2 << "8:d";
        // "ms" without a power does not make 5 a velocity, so with one velocity asked only 7
        // remains.
        QTest::addRow("ms alone") << QByteArray("5 ms 7") << 1 << "7";
        // Only "m" followed by "s" and a power forms a unit, so each "-1" is read as a number.
        QTest::addRow("not a compound unit") << QByteArray("5 mx-1 xs-1 tt-1") << 2 << "-1|-1";
        QTest::addRow("unit after a blank") << QByteArray("5 x") << 1 << "5";
        // Each language's unit words, and Basque's endings on them.
        QTest::addRow("abbreviations") << QByteArray("8 mts 7 segs") << 2 << "8:d|7:t";
        QTest::addRow("seconds, secs") << QByteArray("8 meters 7 secs") << 2 << "8:d|7:t";
        QTest::addRow("metres, segons") << QByteArray("8 metres 7 segons") << 2 << "8:d|7:t";
        // Basque unit words with case endings still name the quantity, and the time is reordered
        // after the distance.
        QTest::addRow("segundotan, metrora")
            << QByteArray("15 segundotan 6 metrora") << 2 << "6:d|15:t";
        QTest::addRow("metrotara, segundora")
            << QByteArray("6 metrotara, 15 segundora") << 2 << "6:d|15:t";
        QTest::addRow("Basque ending in capitals") << QByteArray("6 METROETAN") << 2 << "6:d";
        // Only the listed endings count, so "metrox" is no unit.
        QTest::addRow("no Basque ending") << QByteArray("6 metrox 7") << 2 << "6|7";
        QTest::addRow("metros por segundo") << QByteArray("0,5 metros por segundo") << 1 << "0.5:v";
        QTest::addRow("metres per segon") << QByteArray("0,5 metres per segon") << 1 << "0.5:v";
        QTest::addRow("meters per second") << QByteArray("0,5 meters per second") << 1 << "0.5:v";
        QTest::addRow("m per s") << QByteArray("0,5 m per s") << 1 << "0.5:v";
        QTest::addRow("metro segundoko") << QByteArray("0,5 metro segundoko") << 1 << "0.5:v";
        QTest::addRow("m segundoko") << QByteArray("0,5 m segundoko") << 1 << "0.5:v";
        QTest::addRow("segundoko alone") << QByteArray("15 segundoko") << 2 << "15:t";
        // "por" followed by no time unit leaves the distance as it is.
        QTest::addRow("per and no unit") << QByteArray("6 m por 2") << 2 << "6:d|2";
        QTest::addRow("per and no time") << QByteArray("6 m por metro") << 2 << "6:d";
        QTest::addRow("Basque labels") << QByteArray("denboran: 4, distantzia 6") << 2 << "6:d|4:t";

        // Signs: "+" and every dash a keyboard or word processor types, in front of the
        // digits or apart from them where they open a value.
        QTest::addRow("plus") << QByteArray("+3") << 1 << "3";
        QTest::addRow("plus apart") << QByteArray("+ 3") << 1 << "3";
        // The ASCII hyphen, the Unicode hyphens and dashes, and the minus sign each give four
        // rows, named after the dash.
        for (const char* dash :
            {"-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212"}) {
            QTest::addRow("%s5.50", dash) << QByteArray(dash) + "5.50" << 1 << "-5.50";
            QTest::addRow("%s 5.50", dash) << QByteArray(dash) + " 5.50" << 1 << "-5.50";
            QTest::addRow("v = %s 0,55", dash)
                << "v = " + QByteArray(dash) + " 0,55" << 1 << "-0.55:v";
            // A dash glued between two numbers separates them and does not sign the second.
            QTest::addRow("7%s18", dash) << "7" + QByteArray(dash) + "18" << 2 << "7|18";
        }
        QTest::addRow("tab apart") << QByteArray("-\t5") << 1 << "-5";
        QTest::addRow("after a colon") << QByteArray("v3: \u2013 2,33") << 1 << "-2.33:v";
        QTest::addRow("after a comma") << QByteArray("1, - 2") << 2 << "1|-2";
        QTest::addRow("after a sign that is no letter")
            << QByteArray("v \u2248 - 0,5") << 1 << "-0.5";
        // A stray non-UTF-8 byte before the dash still lets it open a signed value.
        QTest::addRow("after a stray byte") << QByteArray("\x80 - 5") << 1 << "-5";
        QTest::addRow("after a bracket") << QByteArray("3) - 2,25") << 2 << "3|-2.25";
        // A dash apart from the digits after a number or a word parts two things.
        QTest::addRow("range of times") << QByteArray("t= 7 - 18 s") << 2 << "18:t";
        QTest::addRow("after a stage") << QByteArray("tramo 1 \u2013 0,5") << 1 << "0.5";
        QTest::addRow("after a word") << QByteArray("velocidad \u2013 0,5") << 1 << "0.5";
        QTest::addRow("after a unit") << QByteArray("6 m \u2013 4 s") << 2 << "6:d|4:t";
        QTest::addRow("after a letter beyond ASCII")
            << QByteArray("velocit\u00e0 - 0,5") << 1 << "0.5";
        // A dash glued to the digits after a blank signs them even after a number.
        QTest::addRow("glued after a blank") << QByteArray("7 -18") << 2 << "7|-18";
        // Two signs glued together make the number unreadable; one sign apart followed by a glued
        // one keeps the glued sign.
        QTest::addRow("--5") << QByteArray("--5") << 1 << "?";
        QTest::addRow("+-5") << QByteArray("+-5") << 1 << "?";
        QTest::addRow("\u2013-5") << QByteArray("\u2013-5") << 1 << "?";
        QTest::addRow("- -5") << QByteArray("- -5") << 1 << "-5";
        // The reader keeps the sign on zero; the judge ignores it.
        QTest::addRow("-0") << QByteArray("-0") << 1 << "-0";

        // Decimal marks and fractions.
        QTest::addRow("comma") << QByteArray("0,24") << 1 << "0.24";
        // With no leading zero the whole part is empty, shown as ".56".
        QTest::addRow("no leading zero") << QByteArray(",56") << 1 << ".56";
        QTest::addRow("-.5") << QByteArray("-.5") << 1 << "-.5";
        QTest::addRow("apostrophe") << QByteArray("0'88") << 1 << "0.88";
        QTest::addRow("typographic apostrophe") << QByteArray("0\u201988") << 1 << "0.88";
        QTest::addRow("quoted") << QByteArray("'1.5'") << 1 << "1.5";
        // An apostrophe right after a decimal mark is not a second mark, so it parts two numbers.
        QTest::addRow("apostrophe after a mark") << QByteArray("5.'5") << 2 << "5|5";
        QTest::addRow("apostrophe then a letter") << QByteArray("5'a") << 1 << "5";
        // A trailing full stop or comma is punctuation, not a decimal mark.
        QTest::addRow("full stop after") << QByteArray("es 6.") << 1 << "6";
        QTest::addRow("comma after") << QByteArray("6, 4") << 2 << "6|4";
        QTest::addRow("fraction") << QByteArray("v = 3/2 m/s") << 1 << "3/2:v";
        QTest::addRow("fraction with blanks") << QByteArray("7 / 8") << 1 << "7/8";
        QTest::addRow("negative fraction") << QByteArray("-8/3") << 1 << "-8/3";
        QTest::addRow("slash at end") << QByteArray("3/") << 1 << "3";
        QTest::addRow("slash before a word") << QByteArray("3 / x") << 1 << "3";
        // Repeated marks, a zero denominator, a double slash and a decimal over a number each read
        // as one unreadable number.
        QTest::addRow("1.2.3") << QByteArray("1.2.3") << 1 << "?";
        QTest::addRow("1..5") << QByteArray("1..5") << 1 << "?";
        QTest::addRow("1,000.5") << QByteArray("1,000.5") << 1 << "?";
        QTest::addRow("3/0") << QByteArray("3/0") << 1 << "?";
        QTest::addRow("1/2/3") << QByteArray("1/2/3") << 1 << "?";
        QTest::addRow("1.5/2") << QByteArray("1.5/2") << 1 << "?";
        // Separators without digits read as nothing, not as unreadable numbers.
        QTest::addRow("lone separators") << QByteArray(". , / .. ,,") << 1 << "";
        QTest::addRow("unreadable then readable") << QByteArray("1.2.3 4") << 2 << "?|4";
        // After a decimal point, a comma parts numbers; before one, it makes them unreadable.
        QTest::addRow("0.25,0.43") << QByteArray("0.25,0.43") << 2 << "0.25|0.43";
        QTest::addRow("1.2,3.4") << QByteArray("1.2,3.4") << 2 << "1.2|3.4";
        QTest::addRow("1.5,") << QByteArray("1.5,") << 1 << "1.5";

        // Powers of ten move the decimal mark, exactly.
        QTest::addRow("5,625e-01") << QByteArray("5,625e-01") << 1 << ".5625";
        QTest::addRow("1.5e2") << QByteArray("1.5E+2") << 1 << "150";
        QTest::addRow("-3e-3") << QByteArray("-3e\u22123") << 1 << "-.003";
        QTest::addRow("en dash in the power") << QByteArray("5,625e\u201301") << 1 << ".5625";
        QTest::addRow("en dash after a unit") << QByteArray("0,56 m s\u20131") << 1 << "0.56:v";
        // The power is accepted up to 100; 1e101, 1e400 and an exponent of a thousand nines are
        // unreadable.
        QTest::addRow("1e100") << QByteArray("1e100") << 1 << "1" + QString(100, '0');
        QTest::addRow("1e101") << QByteArray("1e101") << 1 << "?";
        QTest::addRow("1e400") << QByteArray("1e400") << 1 << "?";
        QTest::addRow("huge exponent") << "1e-" + QByteArray(1000, '9') << 1 << "?";
        // An "e" without digits after it ends the number, and "3e 4" reads as 3 and 4.
        QTest::addRow("e without digits") << QByteArray("3e 4") << 2 << "3|4";
        QTest::addRow("e at the end") << QByteArray("3e") << 1 << "3";
        QTest::addRow("e then a sign only") << QByteArray("3e-") << 1 << "3";
        // A fraction takes no power, so "e1" is dropped.
        QTest::addRow("fraction takes no power") << QByteArray("3/2e1") << 2 << "3/2";

        // Things that are not numbers only separate them.
        QTest::addRow("none") << QByteArray("no sé") << 1 << "";
        // Words like NaN and inf are not numbers, and a hex prefix stops at the 0.
        QTest::addRow("NaN") << QByteArray("NaN") << 1 << "";
        QTest::addRow("inf") << QByteArray("-inf") << 1 << "";
        QTest::addRow("0x1A") << QByteArray("0x1A") << 1 << "0";
        // When more numbers are typed than asked, the last ones are kept.
        QTest::addRow("one asked of two") << QByteArray("6 4") << 1 << "4";
        // One number for two asked is returned without a quantity.
        QTest::addRow("two asked of one") << QByteArray("4") << 2 << "4";
        // The explicit length 5 keeps the embedded NUL byte in the row.
        QTest::addRow("control characters") << QByteArray("\x01"
                                                          "1\x00"
                                                          "5\x7f",
            5) << 2 << "1|5";
        QTest::addRow("no-break space") << QByteArray("1\u00a05") << 2 << "1|5";
        QTest::addRow("right-to-left text")
            << QByteArray("\u0627\u0644\u0633\u0631\u0639\u0629 2.5 \u202e7") << 2 << "2.5|7";
        // Only ASCII digits are read; Arabic-Indic and full-width digits give nothing.
        QTest::addRow("Arabic-Indic digits") << QByteArray("\u0661\u066b\u0665") << 1 << "";
        QTest::addRow("emoji") << QByteArray("\U0001F680 1,5 \U0001F600") << 1 << "1.5";
        QTest::addRow("full-width digits") << QByteArray("\uFF11") << 1 << "";
        // The digits are kept as text, so 400 of them survive unchanged.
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

    // Two are asked, so the last two numbers are kept; written holds each exactly as typed,
    // including inner blanks.
    void writtenAsTyped()
    {
        const auto answer
            = ::readLine("a \u22121,5 y +2 o 7 / 8 e 5,6e-01", distanceAndTime).answer;
        QCOMPARE(answer.size(), 2u);
        QCOMPARE(answer[0].written, "7 / 8");
        QCOMPARE(answer[1].written, "5,6e-01");
        // A Unicode minus sign and a plus sign stay in written.
        const auto signs = ::readLine("a \u22121,5 y +2", distanceAndTime).answer;
        QCOMPARE(signs[0].written, "\u22121,5");
        QCOMPARE(signs[1].written, "+2");
    }

    // label is the stage number that the line's labels name, or 0 when there is none or they
    // disagree; holdsNumber says whether an answer number is left.
    void labelsNameTheLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("holdsNumber");
        QTest::addColumn<int>("label");
        QTest::addRow("v2 = 0,5") << QByteArray("v2 = 0,5") << true << 2;
        QTest::addRow("d1 t1") << QByteArray("d1 = 8 m; t1 = 7 s") << true << 1;
        QTest::addRow("disagree") << QByteArray("d1 = 8 m; t2 = 7 s") << true << 0;
        // Once the labels disagree, the label stays 0 even if later labels agree.
        QTest::addRow("disagree then agree") << QByteArray("d1 t2 v2 7") << true << 0;
        QTest::addRow("heading") << QByteArray("Tramo 3:") << false << 3;
        QTest::addRow("no label") << QByteArray("1,5") << true << 0;
        QTest::addRow("words only") << QByteArray("Velocidades:") << false << 0;
        // A label too long for any integer reads as 1000.
        QTest::addRow("large") << QByteArray("t123456789012345678901234567890 7") << true << 1000;
        // An ordinal before a stage's word names it as "tramo 2" does.
        QTest::addRow("2. tartea") << QByteArray("2. tartea: 0,5") << true << 2;
        QTest::addRow("2. tartean") << QByteArray("2.tartean 0,5") << true << 2;
        QTest::addRow("2\u00ba tramo") << QByteArray("2\u00ba tramo:") << false << 2;
        QTest::addRow("1r tram") << QByteArray("1R Tram") << false << 1;
        QTest::addRow("3rd stage") << QByteArray("3rd stage: -1") << true << 3;
        // An ordinal before a word that is no stage word names nothing, as does a "2." at the end
        // of the line.
        QTest::addRow("ordinal of no stage") << QByteArray("2. velocidad") << true << 0;
        QTest::addRow("ending and a word") << QByteArray("2a x") << true << 0;
        QTest::addRow("ending at the end") << QByteArray("es 2.") << true << 0;
    }

    void labelsNameTheLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, holdsNumber);
        QFETCH(int, label);
        // Asked for a distance and a time, which the rows above use.
        const LineReading reading = ::readLine(viewOf(line), distanceAndTime);
        QCOMPARE(reading.holdsNumber, holdsNumber);
        QCOMPARE(reading.label, static_cast<std::size_t>(label));
    }

    // Which typed line, counted from 1, answers each of three answer lines ("-" for none).
    void readAnswers_data()
    {
        // Three velocity answer lines are asked; each entry is the typed line number, or "-".
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("lines");
        QTest::addRow("empty") << QByteArray() << "-|-|-";
        // Every ASCII whitespace character counts as blank.
        QTest::addRow("blanks only") << QByteArray(" \t\r\n \v\f\n") << "-|-|-";
        QTest::addRow("in order") << QByteArray("1\n2\n3") << "1|2|3";
        // Three numbers and three answer lines: the blank lines between them do not shift them.
        QTest::addRow("blank lines between, all typed") << QByteArray("1\n\n2\n\n3\n") << "1|3|5";
        QTest::addRow("first skipped") << QByteArray("\n0.5\n-2.25") << "-|2|3";
        QTest::addRow("middle skipped") << QByteArray("1.5\n \n-2.25") << "1|-|3";
        // A words-only line before the answers is a heading and takes no answer line.
        QTest::addRow("heading") << QByteArray("Velocidades:\n1.5\n0.5\n-2.25") << "2|3|4";
        QTest::addRow("heading, first skipped")
            << QByteArray("Velocidades:\n\n0.5\n-2.25") << "-|3|4";
        QTest::addRow("places too far, in order") << QByteArray("\n\n1.5\n\n-1\n") << "3|5|-";
        // Labels place their lines whatever the typed order.
        QTest::addRow("labels place") << QByteArray("v3 = -2.25\nv1 = 1.5") << "2|-|1";
        // A repeated label gives the next free answer line.
        QTest::addRow("labels repeated, in order") << QByteArray("v1 = 1\nv1 = 2") << "1|2|-";
        // A label beyond the number of answer lines names nothing, so the line is placed by its
        // position.
        QTest::addRow("label too large") << QByteArray("\nv4 = 1") << "-|2|-";
        // An unlabelled line after the last stage wraps to the first free answer line.
        QTest::addRow("one unlabelled") << QByteArray("v3 = 1\n2") << "2|-|1";
        QTest::addRow("more than asked") << QByteArray("1\n2\n3\n4\n5") << "1|2|3";
        // The "\r" of CR LF is treated as blank.
        QTest::addRow("CR LF") << QByteArray("1\r\n2\r\n") << "1|2|-";
        // Words-only lines after a skipped line take answer lines, and they are judged wrong
        // elsewhere.
        QTest::addRow("words only answer") << QByteArray("\nno lo sé\nni idea") << "-|2|3";
        QTest::addRow("many words only") << QByteArray("a\nb\nc\nd\ne\nf") << "1|2|3";
        // A heading with a stage number names the next answer's line.
        QTest::addRow("heading named") << QByteArray("Tramo 2:\n0.5") << "-|2|-";
    }

    void readAnswers()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, lines);
        QStringList read;
        // A lineNumber of 0 means no typed line answers that answer line.
        for (const TypedAnswer& answer : ::readAnswers(viewOf(typed), 3, velocity))
            read << (answer.lineNumber == 0 ? "-" : QString::number(answer.lineNumber));
        QCOMPARE(read.join('|'), lines);
    }

    // What each of the answer lines of a box reads, "|" between them: the typed line's
    // number, ":", and the numbers read for one velocity (count 1) or a distance and a time
    // (count 2); "-" where no typed line answers.
    void answersRead_data()
    {
        // lines is the number of answer lines passed to readAnswers.
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("read");

        // A stage's number names its answer line, whatever other lines do; lines without
        // one follow the labelled line before them, or lead up to the first labelled one.
        QTest::addRow("label on the last line only")
            << QByteArray("0.27\nv3 = -2.33") << 3 << 1 << "-|1:0.27|2:-2.33:v";
        QTest::addRow("label on the first line only")
            << QByteArray("v2 = 0.27\n-2.33") << 3 << 1 << "-|1:0.27:v|2:-2.33";
        QTest::addRow("label in the middle")
            << QByteArray("0.5\nv2 = 0.27\n-2.33") << 3 << 1 << "1:0.5|2:0.27:v|3:-2.33";
        QTest::addRow("after the last stage")
            << QByteArray("v3 = -2.33\n0.5") << 3 << 1 << "2:0.5|-|1:-2.33:v";
        QTest::addRow("between labels")
            << QByteArray("v1 = 0.5\nv3 = -2.33\n0.27") << 3 << 1 << "1:0.5:v|3:0.27|2:-2.33:v";
        // Only stage 1 comes before stage 2, so the second unlabelled line goes on to the next
        // free answer line, 3.
        QTest::addRow("too many to lead up")
            << QByteArray("0.5\n0.27\nv2 = 0.3") << 3 << 1 << "1:0.5|3:0.3:v|2:0.27";
        QTest::addRow("blank line before a label")
            << QByteArray("0.5\n\nv3 = -1") << 3 << 1 << "1:0.5|-|3:-1:v";
        QTest::addRow("Basque ordinals")
            << QByteArray("3. tartea: -1\n1. tartea: 0,5") << 3 << 1 << "2:0.5|-|1:-1";
        // A heading's label names the next answer's line.
        QTest::addRow("headings") << QByteArray("Tramo 2:\n0.5\nTramo 3:\n-1") << 3 << 1
                                  << "-|2:0.5|4:-1";
        // A words-only line and a blank after a heading do not break the heading's naming.
        QTest::addRow("heading, then a text line")
            << QByteArray("Tramo 2:\nVelocidad:\n\n0.5") << 3 << 1 << "-|4:0.5|-";
        // An explicit label overrides the heading before it.
        QTest::addRow("heading, then a label")
            << QByteArray("Tramo 1:\nv3 = 2\n0.5") << 3 << 1 << "3:0.5|-|2:2:v";

        // The answers of several answer lines listed on one line.
        QTest::addRow("semicolons")
            << QByteArray("0.25; 0.43; -1.75") << 3 << 1 << "1:0.25|1:0.43|1:-1.75";
        QTest::addRow("commas") << QByteArray("0.25, 0.43, -1.75") << 3 << 1
                                << "1:0.25|1:0.43|1:-1.75";
        QTest::addRow("commas, no blanks")
            << QByteArray("0.25,0.43,-1.75") << 3 << 1 << "1:0.25|1:0.43|1:-1.75";
        QTest::addRow("blanks") << QByteArray("0,25 0,43 \u22121,75") << 3 << 1
                                << "1:0.25|1:0.43|1:-1.75";
        QTest::addRow("and") << QByteArray("0,25, 0,43 y -1,75") << 3 << 1
                             << "1:0.25|1:0.43|1:-1.75";
        QTest::addRow("with units") << QByteArray("Velocidades: 0,25 m/s; 0,43 m/s; -1,75 m/s") << 3
                                    << 1 << "1:0.25:v|1:0.43:v|1:-1.75:v";
        QTest::addRow("with labels") << QByteArray("v1 = 0.25, v2 = 0.43; v3: -1.75") << 3 << 1
                                     << "1:0.25:v|1:0.43:v|1:-1.75:v";
        // Labels place listed answers too, and stage 2 is left untyped.
        QTest::addRow("labels out of order")
            << QByteArray("v3 = -1.75, v1 = 0.25") << 3 << 1 << "1:0.25:v|-|1:-1.75:v";
        QTest::addRow("then a line")
            << QByteArray("0.25 0.43\n-1.75") << 3 << 1 << "1:0.25|1:0.43|2:-1.75";
        // A list fills at most as many answer lines as asked.
        QTest::addRow("more than asked") << QByteArray("1 2 3 4 5") << 3 << 1 << "1:1|1:2|1:3";
        // Each pair is a distance and a time; numbers within an answer line are joined by a blank.
        QTest::addRow("pairs") << QByteArray("4 m, 16 s; 9 m, 24 s; 0 m, 40 s") << 3 << 2
                               << "1:4:d 16:t|1:9:d 24:t|1:0:d 40:t";
        QTest::addRow("pairs without units")
            << QByteArray("4 16; 9 24; 0 40") << 3 << 2 << "1:4 16|1:9 24|1:0 40";
        // The units pair the numbers; the two pairs fill only two answer lines.
        QTest::addRow("pairs, time first")
            << QByteArray("16 s 4 m 24 s 9 m") << 3 << 2 << "1:4:d 16:t|1:9:d 24:t|-";
        QTest::addRow("pairs with labels") << QByteArray("d1 = 4 m, t1 = 16 s; d2 = 9 m, t2 = 24 s")
                                           << 3 << 2 << "1:4:d 16:t|1:9:d 24:t|-";
        QTest::addRow("another stage's label")
            << QByteArray("d1 = 4 m, t2 = 24 s") << 3 << 2 << "1:4:d|1:24:t|-";
        // Working is no list: "=", "+", a dash, other words, a number of another quantity.
        QTest::addRow("equals") << QByteArray("6/4 = 1,5") << 3 << 1 << "1:1.5|-|-";
        QTest::addRow("plus") << QByteArray("1 + 0.5") << 3 << 1 << "1:0.5|-|-";
        QTest::addRow("dash") << QByteArray("1.5 - 0.5") << 3 << 1 << "1:0.5|-|-";
        QTest::addRow("words") << QByteArray("0.5 luego 0.3") << 3 << 1 << "1:0.3|-|-";
        // A distance between velocities breaks the list, so only 0,3 is kept.
        QTest::addRow("a distance") << QByteArray("0,5 m/s 6 m 0,3 m/s") << 3 << 1 << "1:0.3:v|-|-";
        QTest::addRow("range") << QByteArray("d = 9 m; t = 7 - 18 s") << 3 << 2 << "1:9:d 18:t|-|-";
        // A one-line box keeps the last number.
        QTest::addRow("box of one line") << QByteArray("6 3 9 18") << 1 << 1 << "1:18";
        QTest::addRow("a line for each")
            << QByteArray("6 4 1,5\n9 18 0,5\n0 4 -2,25") << 3 << 1 << "1:1.5|2:0.5|3:-2.25";

        // A distance and a time on lines of their own answer one line together.
        QTest::addRow("six lines")
            << QByteArray("d1 = 4 m\nt1 = 16 s\nd2 = 9 m\nt2 = 24 s\nd3 = 0 m\nt3 = 40 s") << 3 << 2
            << "1:4:d 16:t|3:9:d 24:t|5:0:d 40:t";
        QTest::addRow("distances, then times") << QByteArray("4 m\n9 m\n0 m\n16 s\n24 s\n40 s") << 3
                                               << 2 << "1:4:d 16:t|2:9:d 24:t|3:0:d 40:t";
        QTest::addRow("distances, then times, on two lines") << QByteArray(
            "4 m 9 m 0 m\n16 s 24 s 40 s") << 3 << 2 << "1:4:d 16:t|1:9:d 24:t|1:0:d 40:t";
        // The times are paired with their distances by label, not by order.
        QTest::addRow("times in another order")
            << QByteArray("d1 = 4 m\nd2 = 9 m\nt2 = 24 s\nt1 = 16 s") << 3 << 2
            << "1:4:d 16:t|2:9:d 24:t|-";
        QTest::addRow("time first")
            << QByteArray("t = 16 s\nd = 4 m") << 3 << 2 << "1:4:d 16:t|-|-";
        QTest::addRow("labels without units")
            << QByteArray("d1 = 4\nt1 = 16") << 3 << 2 << "1:4:d 16:t|-|-";
        QTest::addRow("after a heading")
            << QByteArray("Tramo 2:\nd = 9 m\nt = 24 s") << 3 << 2 << "-|2:9:d 24:t|-";
        // An unlabelled line joins a labelled one, and the stage 2 label places the pair.
        QTest::addRow("unlabelled joins labelled")
            << QByteArray("d2 = 9 m\nt = 24 s") << 3 << 2 << "-|1:9:d 24:t|-";
        QTest::addRow("labelled joins unlabelled")
            << QByteArray("d = 9 m\nt2 = 24 s") << 3 << 2 << "-|1:9:d 24:t|-";
        QTest::addRow("other stages stay apart")
            << QByteArray("d1 = 4 m\nt2 = 24 s") << 3 << 2 << "1:4:d|2:24:t|-";
        // Two distances never join, nor do lines of different stages.
        QTest::addRow("same quantity stays apart")
            << QByteArray("4 m\n9 m") << 3 << 2 << "1:4:d|2:9:d|-";
        // A number without a unit or label does not join the distance line.
        QTest::addRow("a number that says nothing")
            << QByteArray("d1 = 4 m\n16") << 3 << 2 << "1:4:d|2:16|-";
        // A full pair between them stops the 4 m and 16 s lines joining across it, and the
        // unmatched 16 s is dropped.
        QTest::addRow("a whole line between")
            << QByteArray("4 m\n9 24\n16 s") << 3 << 2 << "1:4:d 16:t|2:9 24|-";
        QTest::addRow("a blank line keeps its place")
            << QByteArray("d = 4 m\nt = 16 s\n\nd = 0 m\nt = 40 s") << 3 << 2
            << "1:4:d 16:t|-|4:0:d 40:t";
        // A line with nothing asked still answers its answer line, with no numbers.
        QTest::addRow("nothing asked read")
            << QByteArray("1,5 m/s\n4 m 16 s") << 3 << 2 << "1:|2:4:d 16:t|-";
    }

    void answersRead()
    {
        QFETCH(QByteArray, typed);
        QFETCH(int, lines);
        QFETCH(int, count);
        QFETCH(QString, read);
        // Numbers within an answer line are joined by a blank, and answer lines by "|".
        QStringList answers;
        for (const TypedAnswer& answer :
            ::readAnswers(viewOf(typed), static_cast<std::size_t>(lines), askedOf(count))) {
            QStringList numbers;
            for (const TypedNumber& number : answer.numbers)
                numbers << shown(number);
            answers << (answer.lineNumber == 0
                    ? "-"
                    : QString::number(answer.lineNumber) + ":" + numbers.join(' '));
        }
        QCOMPARE(answers.join('|'), read);
    }

    // Lines that answer one answer line together are shown together.
    void gatheredLinesKeptTogether()
    {
        // The gathered line holds every typed line it took, blank lines included, joined by
        // newlines.
        const auto answers = ::readAnswers("d1 = 4 m\n\nt1 = 16 s\nd2 = 9 m", 3, distanceAndTime);
        QCOMPARE(answers[0].line, "d1 = 4 m\n\nt1 = 16 s");
        QCOMPARE(answers[1].line, "d2 = 9 m");
    }

    void answerKeepsItsLine()
    {
        // The answer keeps its raw line, with the leading blank, and the numbers as written.
        const auto answers = ::readAnswers("\n d = 6 m, t = 5 s", 3, distanceAndTime);
        QCOMPARE(answers[0].line, "");
        QCOMPARE(answers[1].line, " d = 6 m, t = 5 s");
        QCOMPARE(answers[1].numbers.size(), 2u);
        QCOMPARE(answers[1].numbers[1].written, "5");
    }

    // A megabyte in one line and in many lines is read whole, keeping only what is asked.
    void megabyte_data()
    {
        // Megabyte inputs. The reader must handle these in time linear in their length; a
        // quadratic pass would not finish in reasonable time.
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("last");
        // One 2^20-digit number is kept whole, as text.
        QTest::addRow("one number") << QByteArray(1 << 20, '7') << QString(1 << 20, '7');
        // 2^18 repeats of "1.5 " make one mebibyte, and only the last two numbers are kept.
        QTest::addRow("many numbers") << QByteArray("1.5 ").repeated(1 << 18) << "1.5|1.5";
        QTest::addRow("many distances and times")
            << QByteArray("1 m; 2 s; ").repeated(1 << 17) << "1:d|2:t";
        // With 2^19 dashes apart, only the last one signs the 5; 2^20 glued dashes make it
        // unreadable.
        QTest::addRow("many signs apart") << QByteArray("- ").repeated(1 << 19) + "5"
                                          << "-5";
        QTest::addRow("many signs") << QByteArray("-").repeated(1 << 20) + "5"
                                    << "?";
        QTest::addRow("many separators") << "1" + QByteArray(".1").repeated(1 << 19) << "?";
        // A label far back is looked for from each number, back over what stands between.
        QTest::addRow("label word, then many blanks")
            << "v" + QByteArray(1 << 19, ' ') + QByteArray("1: ").repeated(1 << 17) << "1|1";
        QTest::addRow("label, then many equals signs")
            << "t" + QByteArray(1 << 19, '=') + QByteArray(" 1").repeated(1 << 18) << "1|1:t";
        // Each 1e100 expands to 101 digits, and only the last two are kept.
        QTest::addRow("many powers") << QByteArray("1e100 ").repeated(1 << 17)
                                     << "1" + QString(100, '0') + "|1" + QString(100, '0');
    }

    void megabyte()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, last);
        // Asked for a distance and a time, so at most two numbers are shown.
        QCOMPARE(readOf(viewOf(typed), 2), last);
        const auto answers = ::readAnswers(viewOf(typed), 1, velocity);
        QCOMPARE(answers[0].lineNumber, 1u);
        // A box of several lines looks for only as many listed answers as it has lines.
        const auto listed = ::readAnswers(viewOf(typed), 3, distanceAndTime);
        QCOMPARE(listed[0].lineNumber, 1u);
    }

    void manyLinesStopEarly()
    {
        // 2^19 lines of "1"; placing three answer lines needs only the first three.
        const QByteArray typed = QByteArray("1\n").repeated(1 << 19);
        const auto answers = ::readAnswers(viewOf(typed), 3, velocity);
        QCOMPARE(answers.size(), 3u);
        QCOMPARE(answers[2].lineNumber, 3u);
    }
};

QTEST_APPLESS_MAIN(TestAnswerReader)
#include "tst_answerreader.moc"
