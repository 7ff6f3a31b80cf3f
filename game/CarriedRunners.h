#pragma once

#include <vector>

class CPlayer;

// The runners of a half-inning a misplay carried past the base they had
// earned (a catcher's wild throw on a steal, a throw home that got away
// behind them), while they are on base: the bases it carried each, and the
// base he stood on as the plate appearance began. The inning rebuilt without
// the misplay stands him that many bases back, so his run is earned only when
// a hit brings him home from there. Both the major- and the minor-league game
// score their runners by it.
class CCarriedRunners {
public:
    // A base further for the runner. One who reached on a misplay scores an
    // unearned run however he comes home, and is not kept.
    void Carry(const CPlayer* runner);
    // Called as a plate appearance begins, with the runners on the bases.
    void NoteBases(const CPlayer* first, const CPlayer* second, const CPlayer* third);
    // Whether the runner's run is unearned for the bases he was carried.
    // hitBases is the hit of the plate appearance that brought him home (1 a
    // single to 4 a home run); 0 when he came home any other way.
    bool RunIsUnearned(const CPlayer* runner, int hitBases) const;
    // Drops the runner (he scored) or every runner off the bases given.
    void Drop(const CPlayer* runner);
    void KeepOnly(const CPlayer* first, const CPlayer* second, const CPlayer* third);
    // A pinch runner (or the man who takes an injured runner's base) takes
    // over all the runner brought to the base: the pitcher charged with his
    // run, the mark of his reaching on a misplay, and the bases carried.
    void HandOver(CPlayer* leaving, CPlayer* taking);
    void Clear() { m_runners.clear(); }

private:
    struct Runner {
        const CPlayer* runner;
        int bases;
        int baseAtPlay;
    };
    std::vector<Runner> m_runners;
};
