#pragma once

#include <vector>

#include "team/ComputerManager.h"
#include "team/Roster.h"
#include "tests/team/TeamFixture.h"

// The raw value that makes RandomInt(n) draw k.
inline int RFor(int n, int k) { return n <= 1 ? 0 : static_cast<int>((k - 1) * 32767.0 / (n - 1) + 0.5); }

// A computer team whose organisation is built player by player from the
// fixture's 120 free agents.
class OrganisationTest : public TeamFolderTest {
protected:
    void SetUp() override {
        TeamFolderTest::SetUp();
        m_team.m_isHuman = 0;
        m_league.m_gamesPerSeason = 162;
    }

    CPlayer* Join(CPlayer* p) {
        for (uint16_t& slot : m_team.m_organization)
            if (slot == 0) {
                slot = static_cast<uint16_t>(p->m_id);
                break;
            }
        p->m_isFreeAgent = 0;
        return p;
    }

    // A position player rated `rating` at his primary position only.
    CPlayer* Batter(int position, int value, int rating = 3) {
        CPlayer* p = P(++m_next);
        p->m_position = static_cast<int16_t>(position);
        p->m_value = static_cast<uint16_t>(value);
        for (int v = 1; v < CPlayer::VALUE_RATINGS; ++v) p->m_valueRatings[v] = static_cast<uint16_t>(value);
        if (position <= 9) p->m_positionRatings[position] = static_cast<uint8_t>(rating);
        p->m_realLifeRegular = 1;
        p->m_bats = 'R';
        p->m_throws = 'R';
        return Join(p);
    }

    CPlayer* Pitcher(int role, int value, int starterStamina = 3, int relieverStamina = 3) {
        CPlayer* p = P(++m_next);
        p->m_position = 1;
        p->m_isPitcher = 1;
        p->m_pitcherRole = static_cast<uint8_t>(role);
        p->m_value = static_cast<uint16_t>(value);
        for (int v = 1; v < CPlayer::VALUE_RATINGS; ++v) p->m_valueRatings[v] = static_cast<uint16_t>(value);
        p->m_positionRatings[1] = 3;
        p->m_starterStamina = static_cast<uint8_t>(starterStamina);
        p->m_relieverStamina = static_cast<uint8_t>(relieverStamina);
        p->m_pitchingGrades[0] = 5;
        p->m_realLifeRegular = 1;
        p->m_throws = 'R';
        return Join(p);
    }

    // Catchers and every other position `perPosition` deep, one designated
    // hitter, `starters` starters, `relievers` middle relievers and two
    // closers; values fall in the order made.
    void StandardOrganisation(int perPosition, int starters, int relievers) {
        int value = 480;
        for (int depth = 0; depth < perPosition; ++depth)
            for (int position = 2; position <= 9; ++position) Batter(position, value--);
        Batter(10, 100);
        for (int i = 0; i < starters; ++i) Pitcher(1, value--);
        for (int i = 0; i < relievers; ++i) Pitcher(2, value--);
        Pitcher(3, value--);
        Pitcher(3, value--);
    }

    // No organisation, disabled list or batting orders, and every player of
    // the fixture blank again but for his id.
    void StartAfresh() {
        for (uint16_t& id : m_team.m_organization) id = 0;
        for (uint16_t& id : m_team.m_disabledList) id = 0;
        for (auto& order : m_team.m_lineups)
            for (CLineupEntry& e : order) e = CLineupEntry{};
        for (int i = 1; i <= 120; ++i) {
            CPlayer* fresh = P(i);
            const int16_t id = fresh->m_id;
            *fresh = CPlayer();
            fresh->m_id = id;
        }
        m_next = 0;
    }

    // Afresh, a computer club of the standard organisation two deep in the
    // regular season of a league whose clubs sign free agents and trade.
    void StartAClubThatSignsAndTrades(int cash) {
        StartAfresh();
        m_league.m_activeRosterLimit = 25;
        m_league.m_inPostseason = 0;
        m_league.m_financesOn = 1;
        m_league.m_computerTradesOn = 1;
        m_team.m_isHuman = 0;
        m_team.m_cash = cash;
        StandardOrganisation(2, 6, 8);
    }

    // A free agent of thirty with five seasons, rated 3 at his position.
    CPlayer* Veteran(int position, int value) {
        CPlayer* p = P(++m_next);
        p->m_position = static_cast<int16_t>(position);
        p->m_positionRatings[position] = 3;
        p->m_value = static_cast<uint16_t>(value);
        for (int v = 1; v < CPlayer::VALUE_RATINGS; ++v) p->m_valueRatings[v] = static_cast<uint16_t>(value);
        p->m_experience = 5;
        p->m_age = 30;
        p->m_isFreeAgent = 1;
        return p;
    }

    // Afresh, a club of 25 active places in a replay league or a career one,
    // with a fielder at each position whose staff the test gives it.
    void StartAClubOfFielders(bool replay) {
        StartAfresh();
        m_league.m_activeRosterLimit = 25;
        m_league.m_replayMode = replay ? 1 : 0;
        for (int position = 2; position <= 9; ++position) Batter(position, 400 - position);
    }

    std::vector<CPlayer*> Level(int level) {
        std::vector<CPlayer*> players;
        const uint16_t* slots = level == LEVEL_ACTIVE ? m_team.m_activeRoster
                                : level == LEVEL_AAA  ? m_team.m_aaaRoster
                                : level == LEVEL_AA   ? m_team.m_aaRoster
                                : level == LEVEL_A    ? m_team.m_aRoster
                                                      : m_team.m_disabledList;
        const int count = level == LEVEL_DISABLED ? CTeam::kDisabledSlots : CTeam::kRosterSlots;
        for (int i = 0; i < count; ++i)
            if (slots[i]) players.push_back(P(slots[i]));
        return players;
    }

    int m_next = 0;
};
