#pragma once

#include <array>
#include <vector>

// Runs, hits or errors per inning and team, indexed by the inning number
// (from 1) and the side (0 away, 1 home). The table grows with the game, so an
// inning past the usual eighty is counted like any other.
// A game still tied after this many innings (sides that cannot score, such
// as teams of blank players from a damaged league) ends there as it stands;
// no real game comes near it, and the game log stays small.
constexpr int kLastInning = 50;

class CInningTable {
public:
    CInningTable() : m_rows(81) {}
    std::array<int, 2>& operator[](int inning) {
        if (inning < 0) inning = 0;
        if (static_cast<size_t>(inning) >= m_rows.size()) m_rows.resize(inning + 1, {0, 0});
        return m_rows[inning];
    }
    void Clear() { m_rows.assign(81, {0, 0}); }
    int Innings() const { return static_cast<int>(m_rows.size()) - 1; }

private:
    std::vector<std::array<int, 2>> m_rows;
};
