#include "AnswerReader.h"

#include <QtTest>

namespace {

// The numbers read, each as the reader understood it: "-1.5", "3/2", "?" for one that
// cannot be read, "|" between them.
QString readOf(std::string_view line, std::size_t count)
{
    QStringList shown;
    for (const TypedNumber& number : lastNumbers(line, count)) {
        const QString sign = number.negative ? "-" : "";
        switch (number.form) {
        case TypedNumber::Form::Decimal:
            shown << sign + QString::fromStdString(number.whole)
                    + (number.decimals.empty() ? ""
                                               : "." + QString::fromStdString(number.decimals));
            break;
        case TypedNumber::Form::Fraction:
            shown << sign + QString::fromStdString(number.whole) + "/"
                    + QString::fromStdString(number.denominator);
            break;
        case TypedNumber::Form::Unreadable:
            shown << "?";
            break;
        }
    }
    return shown.join('|');
}

} // namespace

class TestAnswerReader : public QObject {
    Q_OBJECT

private slots:
    void lastNumbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("read");

        // Labels with indices in front of the answer.
        QTest::addRow("veloc 1 = 1.5") << QByteArray("veloc 1 = 1.5") << 1 << "1.5";
        QTest::addRow("v3: -2,25 m/s") << QByteArray("v3: -2,25 m/s") << 1 << "-2.25";
        QTest::addRow("d1 = 6 m; t = 4 s") << QByteArray("d1 = 6 m; t = 4 s") << 2 << "6|4";
        QTest::addRow("answer text itself")
            << QByteArray("distan 2= 9.00 m ; t= 10") << 2 << "9.00|10";
        QTest::addRow("one asked of two") << QByteArray("6 4") << 1 << "4";
        QTest::addRow("two asked of one") << QByteArray("t = 4") << 2 << "4";
        QTest::addRow("none") << QByteArray("no sé") << 1 << "";

        // Signs: "-", "+" and U+2212, right in front of the digits.
        QTest::addRow("plus") << QByteArray("+3") << 1 << "3";
        QTest::addRow("minus sign U+2212") << QByteArray("v = \u22122.5") << 1 << "-2.5";
        QTest::addRow("sign apart from digits") << QByteArray("- 2") << 1 << "2";
        QTest::addRow("dash between numbers") << QByteArray("3-2") << 2 << "3|2";
        QTest::addRow("--5") << QByteArray("--5") << 1 << "?";
        QTest::addRow("+-5") << QByteArray("+-5") << 1 << "?";
        QTest::addRow("-0") << QByteArray("-0") << 1 << "-0";

        // Separators and fractions.
        QTest::addRow("comma") << QByteArray("0,24") << 1 << "0.24";
        QTest::addRow("full stop after") << QByteArray("es 6.") << 1 << "6";
        QTest::addRow("comma after") << QByteArray("6, 4") << 2 << "6|4";
        QTest::addRow("fraction") << QByteArray("v = 3/2 m/s") << 1 << "3/2";
        QTest::addRow("negative fraction") << QByteArray("-8/3") << 1 << "-8/3";
        QTest::addRow("slash at end") << QByteArray("3/") << 1 << "3";
        QTest::addRow("1.2.3") << QByteArray("1.2.3") << 1 << "?";
        QTest::addRow(".5") << QByteArray(".5") << 1 << "?";
        QTest::addRow("1..5") << QByteArray("1..5") << 1 << "?";
        QTest::addRow("1,000.5") << QByteArray("1,000.5") << 1 << "?";
        QTest::addRow("3/0") << QByteArray("3/0") << 1 << "?";
        QTest::addRow("1/2/3") << QByteArray("1/2/3") << 1 << "?";
        QTest::addRow("1.5/2") << QByteArray("1.5/2") << 1 << "?";
        QTest::addRow("lone separators") << QByteArray(". , / .. ,,") << 1 << "";
        QTest::addRow("unreadable then readable") << QByteArray("1.2.3 4") << 2 << "?|4";

        // Things that are not numbers only separate them.
        QTest::addRow("1e400") << QByteArray("1e400") << 1 << "400";
        QTest::addRow("NaN") << QByteArray("NaN") << 1 << "";
        QTest::addRow("inf") << QByteArray("-inf") << 1 << "";
        QTest::addRow("0x1A") << QByteArray("0x1A") << 1 << "1";
        QTest::addRow("control characters") << QByteArray("\x01"
                                                          "1\x00"
                                                          "5\x7f",
            5) << 2 << "1|5";
        QTest::addRow("right-to-left text")
            << QByteArray("\u0627\u0644\u0633\u0631\u0639\u0629 2.5 \u202e7") << 2 << "2.5|7";
        QTest::addRow("Arabic-Indic digits") << QByteArray("\u0661\u066b\u0665") << 1 << "";
        QTest::addRow("emoji") << QByteArray("\U0001F680 1,5 \U0001F600") << 1 << "1.5";
        QTest::addRow("full-width digits") << QByteArray("\uFF11") << 1 << "";
        QTest::addRow("400 digits") << QByteArray(400, '9') << 1 << QString(400, '9');
        QTest::addRow("400 decimals")
            << "1." + QByteArray(400, '0') << 1 << "1." + QString(400, '0');
    }

    void lastNumbers()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, count);
        QFETCH(QString, read);
        QCOMPARE(readOf(std::string_view(line.constData(), static_cast<std::size_t>(line.size())),
                     static_cast<std::size_t>(count)),
            read);
    }

    void writtenKeepsTheSign()
    {
        const auto numbers = ::lastNumbers("a \u22121,5 y +2", 2);
        QCOMPARE(numbers.size(), 2u);
        QCOMPARE(numbers[0].written, "\u22121,5");
        QCOMPARE(numbers[1].written, "+2");
    }

    void answerLines_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("empty") << QByteArray() << QStringList();
        QTest::addRow("blanks only") << QByteArray(" \t\r\n \v\f\n") << QStringList();
        QTest::addRow("blank lines skipped")
            << QByteArray("\n1.5\n\n  \n0,5\n-2") << QStringList{"1.5", "0,5", "-2"};
        QTest::addRow("no numbers still a line") << QByteArray("NaN\n2") << QStringList{"NaN", "2"};
        QTest::addRow("CR LF") << QByteArray("1\r\n2\r\n") << QStringList{"1\r", "2\r"};
        QTest::addRow("more lines than asked")
            << QByteArray("1\n2\n3\n4") << QStringList{"1", "2", "3", "4"};
    }

    void answerLines()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, lines);
        QStringList read;
        for (const std::string_view line : ::answerLines(
                 std::string_view(typed.constData(), static_cast<std::size_t>(typed.size()))))
            read << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        QCOMPARE(read, lines);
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
    }

    void megabyte()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QString, last);
        const std::string_view text(typed.constData(), static_cast<std::size_t>(typed.size()));
        QCOMPARE(::answerLines(text).size(), 1u);
        QCOMPARE(readOf(text, 2), last);
    }
};

QTEST_APPLESS_MAIN(TestAnswerReader)
#include "tst_answerreader.moc"
