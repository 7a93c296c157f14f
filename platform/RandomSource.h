#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // The next number of the sequence, uniform in [0, 1): 0 may occur, 1 never.
    virtual float nextUniform() = 0;
};
