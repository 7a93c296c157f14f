/*
 * Draws a new example from the source and derives its drawing offsets; every end time and distance
 * is drawn above the one before, so each stage lasts at least two seconds.
 */
#include "ExampleGenerator.h"

#include "ExampleState.h"
#include "Int16Arithmetic.h"
#include "RandomSource.h"

#include <cmath>

namespace {

// floor(k * u) + base, with k * u formed in double so that a u just below 1 never
// rounds up to k.
std::int16_t draw(RandomSource& random, int k, std::int16_t base)
{
    const double product = static_cast<double>(random.nextUniform()) * k;
    return int16::add(int16::checked(static_cast<std::int32_t>(std::floor(product))), base);
}

} // namespace

void generateExample(ExampleState& example, RandomSource& random)
{
    example.exampleCount += 1.0f;
    random.reseedFromClock();

    // Traced through draw: t1 is 3 to 17, d1 4 to 9, t2 t1+3 to t1+11, d2 d1+2 to d1+5 and t3 t2+2
    // to t2+6.
    example.t1 = draw(random, 15, 3);
    example.d1 = draw(random, 6, 4);
    example.t2 = draw(random, 9, int16::add(example.t1, 3));
    example.d2 = draw(random, 4, int16::add(example.d1, 2));
    // d2 is drawn even when it is overwritten, so the number of draws stays five.
    if (isRestExample(example))
        example.d2 = example.d1;
    example.t3 = draw(random, 5, int16::add(example.t2, 2));

    // With twipsPerUnit loaded, the largest t3 is 17 + 11 + 6 = 34, and 34 × 120 = 4080 twips fits
    // in 16 bits.
    example.t1Tw = int16::multiply(example.t1, example.unitTwips);
    example.t2Tw = int16::multiply(example.t2, example.unitTwips);
    example.t3Tw = int16::multiply(example.t3, example.unitTwips);
    example.d1Tw = int16::multiply(example.d1, example.unitTwips);
    example.d2Tw = int16::multiply(example.d2, example.unitTwips);
}
