#include "FormatPicture.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestFormatPicture : public QObject {
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("expected");

        // The values the program shows.
        QTest::addRow("# 3") << 3.0f << "#"
                             << "3";
        QTest::addRow("# 34") << 34.0f << "#"
                              << "34";
        QTest::addRow("#.00 4") << 4.0f << "#.00"
                                << "4.00";
        QTest::addRow("#.00 14") << 14.0f << "#.00"
                                 << "14.00";
        QTest::addRow("#.0 8") << 8.0f << "#.0"
                               << "8.0";
        QTest::addRow("#.0 18") << 18.0f << "#.0"
                                << "18.0";
        QTest::addRow("#.0 28") << 28.0f << "#.0"
                                << "28.0";
        QTest::addRow("#0.00 0") << 0.0f << "#0.00"
                                 << "0.00";
        QTest::addRow("#0.00 4/17") << 4.0f / 17.0f << "#0.00"
                                    << "0.24";
        QTest::addRow("#0.00 5/3") << 5.0f / 3.0f << "#0.00"
                                   << "1.67";
        QTest::addRow("#0.00 3") << 3.0f << "#0.00"
                                 << "3.00";
        QTest::addRow("#0.00 -2/3") << -2.0f / 3.0f << "#0.00"
                                    << "-0.67";
        QTest::addRow("#0.00 -7") << -7.0f << "#0.00"
                                  << "-7.00";
        QTest::addRow("#0.00 14") << 14.0f << "#0.00"
                                  << "14.00";
        QTest::addRow("#0.00 -8/3") << -8.0f / 3.0f << "#0.00"
                                    << "-2.67";

        // The six exact ties among the values that occur round away from zero.
        QTest::addRow("tie 0.375") << 0.375f << "#0.00"
                                   << "0.38";
        QTest::addRow("tie 0.625") << 0.625f << "#0.00"
                                   << "0.63";
        QTest::addRow("tie 0.875") << 0.875f << "#0.00"
                                   << "0.88";
        QTest::addRow("tie 1.125") << 1.125f << "#0.00"
                                   << "1.13";
        QTest::addRow("tie -0.625") << -0.625f << "#0.00"
                                    << "-0.63";
        QTest::addRow("tie 2.5 under #") << 2.5f << "#"
                                         << "3";
        // Not a tie: the float nearest 0.145 lies below it, and its exact value decides.
        QTest::addRow("just below a tie") << 0.145f << "#0.00"
                                          << "0.14";
        QTest::addRow("just above a tie") << 0.155f << "#0.00"
                                          << "0.16";

        // A zero integer part shows only under a "0" placeholder.
        QTest::addRow("# 0") << 0.0f << "#"
                             << "";
        QTest::addRow("#.00 0") << 0.0f << "#.00"
                                << ".00";
        QTest::addRow("#.00 0.5") << 0.5f << "#.00"
                                  << ".50";
        QTest::addRow("#.0 0.25") << 0.25f << "#.0"
                                  << ".3";
        QTest::addRow("00.0 5") << 5.0f << "00.0"
                                << "05.0";

        // Rounding carries into the integer part and may add a digit.
        QTest::addRow("carry 9.99609375") << 9.99609375f << "#0.00"
                                          << "10.00";
        QTest::addRow("carry 99.5 under #") << 99.5f << "#"
                                            << "100";
        QTest::addRow("carry -0.999") << -0.999f << "#.0"
                                      << "-1.0";

        // A negative that rounds to zero shows no sign, and -0 is zero.
        QTest::addRow("-0.001") << -0.001f << "#0.00"
                                << "0.00";
        QTest::addRow("-0") << -0.0f << "#0.00"
                            << "0.00";

        // Any float gives a text.
        QTest::addRow("largest float") << std::numeric_limits<float>::max() << "#"
                                       << "340282346638528859811704183484516925440";
        QTest::addRow("largest float, two decimals")
            << std::numeric_limits<float>::max() << "#0.00"
            << "340282346638528859811704183484516925440.00";
        QTest::addRow("-largest float") << std::numeric_limits<float>::lowest() << "#.0"
                                        << "-340282346638528859811704183484516925440.0";
        QTest::addRow("smallest float") << std::numeric_limits<float>::denorm_min() << "#0.00"
                                        << "0.00";
        QTest::addRow("infinity") << std::numeric_limits<float>::infinity() << "#0.00"
                                  << "inf";
        QTest::addRow("-infinity") << -std::numeric_limits<float>::infinity() << "#"
                                   << "-inf";
        QTest::addRow("nan") << std::numeric_limits<float>::quiet_NaN() << "#.0"
                             << "nan";
        QTest::addRow("-nan") << -std::numeric_limits<float>::quiet_NaN() << "#"
                              << "-nan";
    }

    void format()
    {
        QFETCH(float, value);
        QFETCH(QString, picture);
        QFETCH(QString, expected);

        const auto pictureText = picture.toStdString();
        QCOMPARE(QString::fromStdString(formatPicture(value, pictureText)), expected);

        // The text depends on the value, not on its kind.
        if (std::trunc(value) == value && std::abs(value) <= 32767)
            QCOMPARE(QString::fromStdString(
                         formatPicture(static_cast<std::int16_t>(value), pictureText)),
                expected);
    }

    void decimalSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::addRow("comma") << ","
                               << "-0,67";
        QTest::addRow("arabic, two bytes") << "\u066B"
                                           << "-0\u066B67";
    }

    void decimalSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(
            QString::fromStdString(formatPicture(-2.0f / 3.0f, "#0.00", separator.toStdString())),
            expected);
        QCOMPARE(
            QString::fromStdString(formatPicture(std::int16_t{17}, "#", separator.toStdString())),
            "17");
    }

    void integersMatchFloats()
    {
        for (const char* picture : {"#", "#.0", "#.00", "#0.00"}) {
            for (int value = -32768; value <= 32767; value += 7) {
                const auto asInteger = formatPicture(static_cast<std::int16_t>(value), picture);
                const auto asFloat = formatPicture(static_cast<float>(value), picture);
                if (asInteger != asFloat)
                    QFAIL(qPrintable(QString("%1 under %2").arg(value).arg(picture)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFormatPicture)
#include "tst_formatpicture.moc"
