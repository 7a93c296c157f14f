#include "AnswerJudge.h"

#include "ExampleSolver.h"
#include "ExampleState.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// A whole number of any size, as much as a pasted megabyte of digits needs: only
// multiplying by a small factor and comparing, each in time linear in its length.
class Natural {
public:
    static Natural fromDigits(std::string_view digits)
    {
        Natural number;
        for (std::size_t end = digits.size(); end > 0;) {
            const std::size_t start = end > limbDigits ? end - limbDigits : 0;
            std::uint32_t limb = 0;
            for (std::size_t i = start; i < end; ++i)
                limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            number.m_limbs.push_back(limb);
            end = start;
        }
        number.trim();
        return number;
    }

    static Natural powerOfTen(std::size_t exponent)
    {
        Natural number;
        number.m_limbs.assign(exponent / limbDigits, 0);
        std::uint32_t top = 1;
        for (std::size_t i = 0; i < exponent % limbDigits; ++i)
            top *= 10;
        number.m_limbs.push_back(top);
        return number;
    }

    Natural times(std::uint32_t factor) const
    {
        Natural product;
        std::uint64_t carry = 0;
        for (const std::uint32_t limb : m_limbs) {
            carry += static_cast<std::uint64_t>(limb) * factor;
            product.m_limbs.push_back(static_cast<std::uint32_t>(carry % limbBase));
            carry /= limbBase;
        }
        while (carry > 0) {
            product.m_limbs.push_back(static_cast<std::uint32_t>(carry % limbBase));
            carry /= limbBase;
        }
        product.trim();
        return product;
    }

    bool isZero() const { return m_limbs.empty(); }

    // -1, 0 or 1 as a is less than, equal to or greater than b.
    friend int compare(const Natural& a, const Natural& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }

private:
    static constexpr std::size_t limbDigits = 9;
    static constexpr std::uint64_t limbBase = 1'000'000'000;

    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs; // least significant first
};

struct SignedNatural {
    bool negative;
    Natural magnitude;

    int sign() const { return magnitude.isZero() ? 0 : (negative ? -1 : 1); }

    friend bool operator<=(const SignedNatural& a, const SignedNatural& b)
    {
        if (a.sign() != b.sign())
            return a.sign() < b.sign();
        return a.sign() * compare(a.magnitude, b.magnitude) <= 0;
    }
};

// The exact answers of one line of a box: one number, or a distance and a time.
using AnswerLine = std::array<Quotient, 2>;

constexpr std::array velocity{Quantity::Velocity};
constexpr std::array distance{Quantity::Distance};
constexpr std::array distanceAndTime{Quantity::Distance, Quantity::Time};

constexpr Quotient whole(std::int16_t value) noexcept
{
    return {value, 1};
}

std::vector<LineVerdict> judgeLines(
    std::string_view typed, std::span<const Quantity> asked, std::span<const AnswerLine> answers)
{
    const std::vector<TypedAnswer> read = readAnswers(typed, answers.size(), asked);
    std::vector<LineVerdict> verdicts(answers.size());
    for (std::size_t k = 0; k < answers.size(); ++k) {
        LineVerdict& verdict = verdicts[k];
        verdict.expectedNumbers = asked.size();
        if (read[k].lineNumber == 0)
            continue;
        verdict.typedLine = read[k].line;
        verdict.typedLineNumber = read[k].lineNumber;
        verdict.numbers = read[k].numbers;
        bool right = verdict.numbers.size() == asked.size();
        for (std::size_t i = 0; right && i < asked.size(); ++i)
            right = isCloseEnough(
                verdict.numbers[i], answers[k][i].numerator, answers[k][i].denominator);
        verdict.mark = right ? LineVerdict::Mark::Right : LineVerdict::Mark::Wrong;
    }
    return verdicts;
}

} // namespace

bool isCloseEnough(const TypedNumber& typed, int numerator, int denominator)
{
    if (typed.form == TypedNumber::Form::Unreadable)
        return false;
    const bool isFraction = typed.form == TypedNumber::Form::Fraction;
    const Natural typedNumerator = Natural::fromDigits(typed.whole + typed.decimals);
    const Natural typedDenominator = isFraction ? Natural::fromDigits(typed.denominator)
                                                : Natural::powerOfTen(typed.decimals.size());

    // With the typed value N/D: |N/D - p/q| <= 1/200 holds exactly when
    // (200p - q) D <= 200q N <= (200p + q) D.
    const auto scale = static_cast<std::uint32_t>(denominator * toleranceDenominator);
    const SignedNatural scaledTyped{typed.negative, typedNumerator.times(scale)};
    const auto bound = [&](int offset) {
        const int value = numerator * toleranceDenominator + offset;
        return SignedNatural{
            value < 0, typedDenominator.times(static_cast<std::uint32_t>(std::abs(value)))};
    };
    const SignedNatural lowest = bound(-denominator);
    const SignedNatural highest = bound(denominator);
    return lowest <= scaledTyped && scaledTyped <= highest;
}

std::vector<LineVerdict> judgeTotalDistance(const ExampleState& example, std::string_view typed)
{
    const std::array<AnswerLine, 1> answers{AnswerLine{whole(totalPath(example))}};
    return judgeLines(typed, distance, answers);
}

std::vector<LineVerdict> judgeVelocities(const ExampleState& example, std::string_view typed)
{
    const auto velocities = stageVelocities(example);
    const std::array answers{
        AnswerLine{velocities[0]}, AnswerLine{velocities[1]}, AnswerLine{velocities[2]}};
    return judgeLines(typed, velocity, answers);
}

std::vector<LineVerdict> judgeDistancesAndTimes(const ExampleState& example, std::string_view typed)
{
    const std::array answers{AnswerLine{whole(example.d1), whole(example.t1)},
        AnswerLine{whole(example.d2), whole(example.t2)},
        AnswerLine{whole(example.d3), whole(example.t3)}};
    return judgeLines(typed, distanceAndTime, answers);
}
