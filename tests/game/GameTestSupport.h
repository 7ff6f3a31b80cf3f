#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/Game.h"
#include "scorebook/GameNotes.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/helpers/Helpers.h"

// The raw value of the generator that makes RandomInt(n) give k.
inline int RawFor(int n, int k) {
    for (int r = 0; r <= CRT_RAND_MAX; ++r)
        if (RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * (n - 1)) + 1 == k) return r;
    return -1;
}
constexpr int HEADS = 0;            // CoinFlip() true
constexpr int TAILS = CRT_RAND_MAX;  // CoinFlip() false
constexpr int HIGHEST = CRT_RAND_MAX;  // RandomInt(n) gives n
constexpr int LOWEST = 0;              // RandomInt(n) gives 1

// The spot of a club's order that holds its designated hitter; -1 where none.
inline int SpotOfTheDH(const CTeam* team) {
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_position == POS_DH) return spot;
    return -1;
}

// Both clubs of the game saved with the designated hitter or without it,
// for a GameSituation's preparation.
inline void SaveBothClubsUsingTheDH(bool dh) {
    for (int n = 1; n <= 2; ++n) {
        CTeam team;
        team.Load(n);
        team.m_useDh = dh ? 1 : 0;
        team.Save(n);
    }
}
inline void SaveBothClubsWithTheDH() { SaveBothClubsUsingTheDH(true); }
// Both clubs play without the designated hitter: the pitcher bats.
inline void PitchersBat() { SaveBothClubsUsingTheDH(false); }

// A built league with a game between teams 1 (away) and 2 (home), simulated,
// ready for a test to set a situation and play one piece of it. The game
// lives inside the save its day opens in the program.
class GameSituation {
public:
    explicit GameSituation(const std::function<void()>& prepare = {}) {
        m_league.Load();
        m_save = std::make_unique<CCallerSave>();
        // No milestone message stops a simulated test game.
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        if (prepare) prepare();
        CrtSrand(11);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->ClearGameLines();
        m_game = new CGame(2, 1, true, false, 1);
        ClearRandomScript();
    }
    ~GameSituation() {
        ClearRandomScript();
        delete m_game;
        ClearGameNotes();
        m_save.reset();
    }
    CGame& Game() { return *m_game; }

    // A batting-side player other than the batter, for a base.
    CPlayer* Runner(int n) {
        CTeam* team = m_game->BattingTeam();
        int found = 0;
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (p && p != m_game->m_batter && found++ == n) return p;
        }
        return nullptr;
    }

    // The batting side's man at a spot up, a man on deck who hits worse
    // against either hand: where a manager may walk the one to pitch to the
    // other. Either is null where the order holds no man there.
    struct UpAndOnDeck {
        CPlayer *batter, *onDeck;
    };
    UpAndOnDeck UpBeforeAWeakerMan(int spot) {
        CTeam* team = m_game->BattingTeam();
        m_game->m_battingSpot[m_game->m_battingSide] = spot;
        CPlayer* batter = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
        CPlayer* onDeck = team->FindPlayer(team->m_battingOrder[(spot + 1) % 9].m_playerId);
        if (!batter || !onDeck) return {batter, onDeck};
        m_game->m_batter = batter;
        for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT}) {
            batter->m_valueRatings[v] = 9999;
            onDeck->m_valueRatings[v] = 1;
        }
        return {batter, onDeck};
    }

    // Fielding credits of the fielder at a position since the snapshot.
    struct Credits {
        int a, po, e, dp;
        bool operator==(const Credits& o) const { return a == o.a && po == o.po && e == o.e && dp == o.dp; }
    };
    void Snapshot() {
        for (int pos = 1; pos <= 9; ++pos) {
            CPlayer* p = m_game->GetFielder(pos);
            m_before[pos] = p ? p->m_seasonFielding[pos] : CFieldingLine();
        }
    }
    Credits CreditsAt(int pos) {
        CPlayer* p = m_game->GetFielder(pos);
        const CFieldingLine& now = p->m_seasonFielding[pos];
        return {now.m_assists - m_before[pos].m_assists, now.m_putouts - m_before[pos].m_putouts,
                now.m_errors - m_before[pos].m_errors, now.m_doublePlays - m_before[pos].m_doublePlays};
    }

private:
    CBuiltLeague m_league;
    std::unique_ptr<CCallerSave> m_save;
    CGame* m_game = nullptr;
    CFieldingLine m_before[10];
};

// A fast runner on first sent to steal second off a pitcher who does not
// hold him, a right-handed batter up.
inline void SendToStealSecond(CGame& g, CPlayer* runner) {
    runner->m_speed = 5;
    runner->m_stealing = 5;
    g.m_runnerOnFirst = runner;
    g.m_batter->m_bats = 'R';
    g.m_offenseOption = OPT_STEAL_SECOND;
    g.m_pitcher->m_holdRunners = 0;
}
