#pragma once

#include <cstdint>
#include <initializer_list>

#include "ui/helpers/Helpers.h"

// Small pieces shared by the rating makers of the generator.
namespace ratingmakers {

inline int R(int n) { return RandomInt(n); }

struct Rung {
    int bound;
    int value;
};

// One draw d already made: the value of the first rung whose bound d does not
// exceed, else the last value.
inline int Ladder(int d, std::initializer_list<Rung> rungs, int otherwise) {
    for (const Rung& rung : rungs)
        if (d <= rung.bound) return rung.value;
    return otherwise;
}

// A 1..5 rating from four bounds: <= b1: 1, <= b2: 2, <= b3: 3, <= b4: 4, else 5.
inline int FiveStep(int d, const int (&bounds)[4]) {
    for (int i = 0; i < 4; ++i)
        if (d <= bounds[i]) return i + 1;
    return 5;
}

// Values kept in the width of their field: a rating can never wrap around.
inline uint8_t Byte(long long v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
inline uint16_t Word(long long v) { return static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

}  // namespace ratingmakers
