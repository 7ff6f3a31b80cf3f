#pragma once

#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/MinorGame.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"
#include "ui/helpers/Helpers.h"

// The raw value of the generator that makes RandomInt(n) give k.
inline int Raw(int n, int k) {
    for (int r = 0; r <= CRT_RAND_MAX; ++r)
        if (RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * (n - 1)) + 1 == k) return r;
    return -1;
}
constexpr int HEADS = 0;               // CoinFlip() true
constexpr int TAILS = CRT_RAND_MAX;    // CoinFlip() false
constexpr int HIGHEST = CRT_RAND_MAX;  // RandomInt(n) gives n
constexpr int LOWEST = 0;              // RandomInt(n) gives 1

// A built league and a minor-league game between its teams 2 (home) and 1
// (away) at AAA, set up and not yet played, for a test to set a situation.
class MinorSituation {
public:
    explicit MinorSituation(int home = 2, int away = 1, int level = 1) {
        m_league.Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_pitchCount = 0;
        CrtSrand(11);
        m_game = new CMinorGame(home, away, level);
        ClearRandomScript();
    }
    ~MinorSituation() {
        ClearRandomScript();
        delete m_game;
    }
    CMinorGame& Game() { return *m_game; }
    CTeam* Batting() { return m_game->m_teams[m_game->m_battingSide]; }
    CTeam* Fielding() { return m_game->m_teams[m_game->m_fieldingSide]; }

    // A batting-side player other than the batter, for a base.
    CPlayer* Runner(int n) {
        CTeam* team = Batting();
        int found = 0;
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (p && p != m_game->m_batter && !p->m_isPitcher && found++ == n) return p;
        }
        return nullptr;
    }
    // Puts the home side at bat in the given inning with the score given.
    void HomeBats(int inning, int awayRuns, int homeRuns) {
        CMinorGame& g = *m_game;
        g.m_inning = inning;
        g.m_battingSide = 1;
        g.m_fieldingSide = 0;
        g.m_runs[0] = awayRuns;
        g.m_runs[1] = homeRuns;
        g.m_leadState = awayRuns == homeRuns ? 2 : (awayRuns > homeRuns ? 0 : 1);
        g.m_currentTeam = Batting();
        g.m_batter = Batting()->FindPlayer(Batting()->m_battingOrder[g.m_battingSpot[1]].m_playerId);
        g.m_pitcher = Fielding()->m_fielders[0];
    }
    void Bases(CPlayer* first, CPlayer* second, CPlayer* third) {
        m_game->m_runnerOnFirst = first;
        m_game->m_runnerOnSecond = second;
        m_game->m_runnerOnThird = third;
        for (CPlayer* p : {first, second, third})
            if (p) p->m_pitcherOfRecord = m_game->m_pitcher;
    }
    const CBattingLine& LevelBatting(CPlayer* p) { return p->m_battingSplits[CPlayer::SPLIT_MINOR_AAA]; }
    const CPitchingLine& LevelPitching(CPlayer* p) { return p->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA]; }

private:
    CBuiltLeague m_league;
    CMinorGame* m_game = nullptr;
};
