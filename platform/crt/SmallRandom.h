#pragma once

#include <cstdint>

// A small generator for work that must never move the game's own sequence
// (a league built from a seed, the past seasons of a made man, the painted
// pictures): the same seed always gives the same draws. Each user mixes in
// an offset of its own, so that one seed gives two users different draws.
class CSmallRandom {
public:
    CSmallRandom(uint32_t seed, uint32_t offset) : m_state(seed * 2654435761u + offset) {
        // A state of 0 would stay 0 for ever.
        if (m_state == 0) m_state = 1;
    }
    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // lo..hi, both included.
    int Range(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t m_state;
};
