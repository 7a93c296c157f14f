// libFuzzer target: any text typed or pasted into the answer boxes is read and judged
// without a crash, in time linear in its length, and every number read was written.
#include "AnswerJudge.h"
#include "AnswerReader.h"
#include "ExampleState.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

ExampleState workedExample()
{
    ExampleState example;
    example.t1 = 4;
    example.d1 = 6;
    example.t2 = 10;
    example.d2 = 9;
    example.t3 = 14;
    return example;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isDigits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::string nonZeroDigits(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '1' && c <= '9')
            digits += c;
    return digits;
}

// A number read from a line stands in it as written, and its digits are the written ones,
// moved by the power of ten written after them.
void checkNumber(std::string_view line, const TypedNumber& number)
{
    require(!number.written.empty() && line.find(number.written) != std::string_view::npos);
    require(isDigits(number.whole) && isDigits(number.decimals) && isDigits(number.denominator));
    if (number.form == TypedNumber::Form::Unreadable)
        return;
    const std::string_view mantissa
        = std::string_view(number.written).substr(0, number.written.find_first_of("eE"));
    require(nonZeroDigits(mantissa)
        == nonZeroDigits(number.whole + number.decimals + number.denominator));
    require(!(number.whole + number.decimals).empty());
}

constexpr std::array asked{Quantity::Distance, Quantity::Time};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    for (const TypedAnswer& answer : readAnswers(typed, 3, asked)) {
        require(answer.lineNumber > 0 || answer.numbers.empty());
        require(answer.numbers.size() <= asked.size());
        for (const TypedNumber& number : answer.numbers) {
            checkNumber(answer.line, number);
            static_cast<void>(isCloseEnough(number, -8, 3));
        }
    }
    const ExampleState example = workedExample();
    for (const auto& verdicts : {judgeTotalDistance(example, typed),
             judgeVelocities(example, typed), judgeDistancesAndTimes(example, typed)})
        for (const LineVerdict& verdict : verdicts)
            for (const TypedNumber& number : verdict.numbers)
                checkNumber(verdict.typedLine, number);
    return 0;
}
