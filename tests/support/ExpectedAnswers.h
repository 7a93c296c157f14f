#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// The answer texts of an example worked out in whole numbers, independently of the
// program's float and formatting code: what the three boxes must show after "Calcula".
struct ExpectedAnswers {
    std::string text1;
    std::string text2;
    std::string text3;
};

// numerator / denominator to two decimals, a halfway value away from zero.
inline std::string twoDecimals(int numerator, int denominator)
{
    const int hundredths = (std::abs(numerator) * 200 + denominator) / (2 * denominator);
    const std::string digits = std::to_string(hundredths / 100) + "."
        + std::to_string(hundredths % 100 / 10) + std::to_string(hundredths % 10);
    return (numerator < 0 && hundredths > 0 ? "-" : "") + digits;
}

inline ExpectedAnswers expectedAnswers(
    int t1, int d1, int t2, int d2, int t3, const std::string& lineBreak = "\r\n")
{
    return {
        "recorrido total= " + std::to_string(2 * d2) + ".0 m",
        "veloc 1 = " + twoDecimals(d1, t1) + " m/s" + lineBreak + "veloc 2 = "
            + twoDecimals(d2 - d1, t2 - t1) + lineBreak + "veloc 3 = " + twoDecimals(-d2, t3 - t2),
        "distan 1= " + std::to_string(d1) + ".00 m ; t= " + std::to_string(t1) + " s" + lineBreak
            + "distan 2= " + std::to_string(d2) + ".00 m ; t= " + std::to_string(t2) + lineBreak
            + "distan 3= 0.00 m ; t= " + std::to_string(t3),
    };
}

// A quiz's blank of an example in whole numbers: the exact answer as a quotient, and the
// answer as the window writes it, '.' standing for the decimal separator.
struct ExpectedBlank {
    int numerator;
    int denominator;
    std::string shown;
};

// The velocities, the distance and time at the end of each stage, the total distance.
inline std::vector<ExpectedBlank> expectedBlanks(int t1, int d1, int t2, int d2, int t3)
{
    return {
        {d1, t1, twoDecimals(d1, t1) + " m/s"},
        {d2 - d1, t2 - t1, twoDecimals(d2 - d1, t2 - t1) + " m/s"},
        {-d2, t3 - t2, twoDecimals(-d2, t3 - t2) + " m/s"},
        {d1, 1, std::to_string(d1) + ".00 m"},
        {t1, 1, std::to_string(t1) + " s"},
        {d2, 1, std::to_string(d2) + ".00 m"},
        {t2, 1, std::to_string(t2) + " s"},
        {0, 1, "0.00 m"},
        {t3, 1, std::to_string(t3) + " s"},
        {2 * d2, 1, std::to_string(2 * d2) + ".0 m"},
    };
}
