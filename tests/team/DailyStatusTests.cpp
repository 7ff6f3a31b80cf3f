/*
 * Checks a team's daily upkeep: pitch counts tire pitchers, injuries run down, birthdays pass, the
 * next starter is chosen, and hurt or healed players change lists. The player tests call one
 * function on one record and read its fields back. The team tests place ids in the roster arrays,
 * and those that run DailyUpdate or AutoHandleInjuries call LoadOrganization after that and before
 * the pass. The status numbers are shared throughout: 0 is fit, 3 out of this game, 4 tired, 5
 * injured and 6 day-to-day.
 */
#include "team/DailyStatus.h"

#include <vector>

#include "team/Roster.h"
#include "tests/team/TeamFixture.h"

namespace {
class DailyStatus : public TeamFolderTest {
protected:
    // A pitcher whose window reads `before` ahead of the day's slide.
    CPlayer* Pitcher(int id, int role, int stamina, std::vector<int> before, int status) {
        CPlayer* p = P(id);
        p->m_isPitcher = 1;
        p->m_pitcherRole = static_cast<uint8_t>(role);
        // Both staminas get the same value, so a case need not care which one the role selects.
        p->m_starterStamina = static_cast<uint8_t>(stamina);
        p->m_relieverStamina = static_cast<uint8_t>(stamina);
        // The list must hold at least five counts, each within a byte, because the loop reads
        // entries 0 to 4 unchecked.
        for (int i = 0; i < 5; ++i) p->m_recentPitchCounts[i] = static_cast<uint8_t>(before[i]);
        p->m_gameStatus = static_cast<uint8_t>(status);
        return p;
    }
    // Players of the working list with primary position and injury state.
    CPlayer* Hurt(int id, int position, int status, int days) {
        CPlayer* p = P(id);
        p->m_position = static_cast<int16_t>(position);
        p->m_gameStatus = static_cast<uint8_t>(status);
        p->m_injuryDays = static_cast<int16_t>(days);
        // The id doubles as the slot, so different ids never overwrite each other and player 6 is
        // found again at m_organization[6]. A zero in a slot means it is empty.
        m_team.m_organization[id] = static_cast<uint16_t>(id);
        m_team.m_activeRoster[id] = static_cast<uint16_t>(id);
        return p;
    }
};
}  // namespace

// Total load is not the only trigger. In the second case the slide leaves 0,0,110,0,0, well under
// the starter's 200, yet he is tired. Reaching the limit is enough: a reliever of stamina 1 with
// 30 and 25 stands at exactly 55 and turns 4. Status 3 holds for the reliever even at 30 + 60 =
// 90, but gives way to 4 for the starter.
TEST_F(DailyStatus, PitcherFatigueByWindowRoleAndStamina) {
    struct Case {
        const char* what;
        int role, stamina;
        std::vector<int> before;  // window before the slide; today's count enters at entry 4
        int today, status, expected;
    } cases[] = {
        // starter stamina 3 (limit 200): after the slide 0,110,0,0,95
        {"starter load 205", 1, 3, {9, 0, 110, 0, 0}, 95, 0, 4},
        {"starter 110 two days ago", 1, 3, {9, 0, 0, 110, 0}, 0, 0, 4},
        {"starter rested", 1, 3, {9, 0, 0, 0, 40}, 0, 4, 0},
        {"reliever stamina 0 load 79", 2, 0, {0, 0, 0, 0, 40}, 39, 0, 0},
        {"reliever stamina 1 load 55", 2, 1, {0, 0, 0, 0, 30}, 25, 0, 4},
        {"reliever out of this game stays", 3, 1, {0, 0, 0, 0, 30}, 60, 3, 3},
        {"starter out of this game, 51 today", 1, 5, {0, 0, 0, 0, 0}, 51, 3, 4},
        {"injured pitcher stays injured", 1, 0, {0, 0, 0, 0, 200}, 200, 5, 5},
    };
    for (const Case& c : cases) {
        // Player 1 serves every case; the helper rewrites his role, stamina, window and status, so
        // no result carries over.
        CPlayer* p = Pitcher(1, c.role, c.stamina, c.before, c.status);
        p->m_pitchCount = static_cast<uint16_t>(c.today);
        UpdatePitcherFatigue(p, true);
        EXPECT_EQ(p->m_gameStatus, c.expected) << c.what;
        EXPECT_EQ(p->m_recentPitchCounts[4], c.today) << c.what;
        // What was entry 1 is now the oldest, which shows that the window moved by one day and
        // dropped its first count.
        EXPECT_EQ(p->m_recentPitchCounts[0], c.before[1]) << c.what;
    }
    CPlayer* p = Pitcher(2, 2, 1, {0, 0, 0, 0, 0}, 0);
    // The comma operator runs the update first and then yields the limit it stored.
    EXPECT_EQ((UpdatePitcherFatigue(p, false), p->m_pitchLimit), 55);
    p->m_relieverStamina = 9;  // beyond the table: its top, not a stale limit
    p->m_pitchLimit = 77;
    UpdatePitcherFatigue(p, false);
    EXPECT_EQ(p->m_pitchLimit, 110);
}

// The window as a game of the day finds it: its last entry the last day,
// the first five days back. A reliever is rested after two days running,
// three outings in five days or a long outing, whatever his fatigue.
TEST_F(DailyStatus, ARelieverIsRestedAfterTwoDaysRunningThreeInFiveOrALongOuting) {
    struct Case {
        const char* what;
        std::vector<int> window;
        bool rested;
    } cases[] = {
        {"fresh", {0, 0, 0, 0, 0}, false},
        {"pitched yesterday", {0, 0, 0, 0, 20}, false},
        {"yesterday and the day before", {0, 0, 0, 12, 15}, true},
        {"every other day, twice", {0, 0, 15, 0, 15}, false},
        {"every other day, three times", {15, 0, 15, 0, 15}, true},
        {"three in five, none yesterday", {15, 15, 0, 15, 0}, true},
        {"two of the last five, a week ago's long outing gone", {0, 0, 20, 0, 0}, false},
        {"29 pitches yesterday", {0, 0, 0, 0, 29}, false},
        {"30 pitches yesterday", {0, 0, 0, 0, 30}, true},
        {"44 pitches the day before", {0, 0, 0, 44, 0}, false},
        {"45 pitches the day before", {0, 0, 0, 45, 0}, true},
        {"a start three days back", {0, 0, 100, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // The window is read as it stands, without a slide, so entry 4 is yesterday. Role, stamina
        // and status are the same in each case, leaving the window alone to decide: 30 pitches
        // yesterday or 45 the day before is a long outing, while 100 three days back no longer
        // counts.
        CPlayer* p = Pitcher(6, 2, 3, c.window, CPlayer::STATUS_AVAILABLE);
        EXPECT_EQ(WantsADayOff(p), c.rested) << c.what;
    }
}

TEST_F(DailyStatus, FatigueLeavesPositionPlayersAndMarksDayToDay) {
    CPlayer* p = Pitcher(3, 1, 3, {0, 0, 0, 0, 150}, 0);
    p->m_dayToDay = 1;
    UpdatePitcherFatigue(p, false);
    // Day-to-day outranks tiredness here: the 150 pitches in the last entry do not make him a 4.
    EXPECT_EQ(p->m_gameStatus, 6);

    CPlayer* batter = P(4);
    batter->m_recentPitchCounts[4] = 90;
    batter->m_gameStatus = 4;
    batter->m_dayToDay = 1;
    UpdatePitcherFatigue(batter, true);
    // Even with the slide asked for, a player not marked as a pitcher keeps his window, his status
    // and his day-to-day mark unread.
    EXPECT_EQ(batter->m_recentPitchCounts[4], 90);
    EXPECT_EQ(batter->m_gameStatus, 4);
}

TEST_F(DailyStatus, AHeavyDayStaysHeavyInTheByteWindow) {
    CPlayer* p = Pitcher(5, 2, 5, {0, 0, 0, 0, 0}, 0);
    p->m_pitchCount = 300;
    UpdatePitcherFatigue(p, true);
    // The count is capped on its way into the byte. Plain truncation would store 300 - 256 = 44
    // and make the day look far lighter.
    EXPECT_EQ(p->m_recentPitchCounts[4], 255);
    EXPECT_EQ(p->m_gameStatus, 4);
}

// Reaching zero days clears the penalty and the day-to-day mark, and turns status 5 or 6 into 0,
// but leaves a tired 4 alone. The values 254 and 255 are not counted down, though m_dlDays still
// drops from 2 to 1 beside them.
TEST_F(DailyStatus, InjuryCountdownAndLearnedPositions) {
    struct Case {
        int days, status, dayToDay, expectedDays, expectedStatus;
    } cases[] = {
        {1, 5, 0, 0, 0}, {1, 6, 1, 0, 0}, {0, 6, 1, 0, 0}, {5, 5, 0, 4, 5}, {254, 5, 0, 254, 5}, {255, 5, 0, 255, 5},
        {0, 4, 0, 0, 4},
    };
    for (const Case& c : cases) {
        CPlayer* p = P(20);
        p->m_injuryDays = static_cast<int16_t>(c.days);
        p->m_gameStatus = static_cast<uint8_t>(c.status);
        p->m_dayToDay = static_cast<uint8_t>(c.dayToDay);
        p->m_injuryPenalty = 30;
        p->m_dlDays = 2;
        CountDownInjury(p);
        EXPECT_EQ(p->m_injuryDays, c.expectedDays) << c.days;
        EXPECT_EQ(p->m_gameStatus, c.expectedStatus) << c.days;
        EXPECT_EQ(p->m_dayToDay, c.expectedDays == 0 ? 0 : c.dayToDay) << c.days;
        EXPECT_EQ(p->m_injuryPenalty, c.expectedDays == 0 ? 0 : 30) << c.days;
        EXPECT_EQ(p->m_dlDays, 1);
    }

    CPlayer* shortstop = P(21);
    shortstop->m_position = 6;
    shortstop->m_positionRatings[6] = 4;
    shortstop->m_positionRatings[4] = 2;
    // Learning takes more than 25 starts at a position with no rating yet, and gives a rating of
    // 3.
    shortstop->m_seasonFielding[5].m_gamesStarted = 26;  // third base: learned
    shortstop->m_seasonFielding[7].m_gamesStarted = 25;  // left field: not yet
    shortstop->m_seasonFielding[4].m_gamesStarted = 40;  // second base: rated already
    CountDownInjury(shortstop);
    EXPECT_EQ(shortstop->m_positionRatings[5], 3);
    EXPECT_EQ(shortstop->m_positionRatings[7], 0);
    EXPECT_EQ(shortstop->m_positionRatings[4], 2);
}

TEST_F(DailyStatus, BirthdayAddsAYear) {
    CPlayer* p = P(30);
    p->m_age = 29;
    p->m_birthMonth = 5;
    p->m_birthDay = 3;
    // No date is set in this test, so it relies on the fixture's league day being month 5, day 3.
    AgeOnBirthday(p);
    EXPECT_EQ(p->m_age, 30);
    p->m_birthDay = 4;
    AgeOnBirthday(p);
    EXPECT_EQ(p->m_age, 30);
}

TEST_F(DailyStatus, DailyUpdateBringsTheAceBackAfterFourIdleDays) {
    struct Case {
        int nextStarter;
        bool postseason;
        std::vector<int> coin;  // scripted raw values; empty: no flip may happen
        int expected;
    } cases[] = {
        {3, false, {}, 3},
        {4, true, {}, 1},
        {5, false, {0}, 1},      // heads
        {5, false, {32767}, 5},  // tails
    };
    for (const Case& c : cases) {
        // An empty window and no pitches today make the ace, first on the staff, fully rested, so
        // only the starter's number, the postseason flag and the coin differ between cases.
        CPlayer* ace = Pitcher(40, 1, 3, {0, 0, 0, 0, 0}, 0);
        ace->m_pitchCount = 0;
        m_team.m_pitchingStaff[0] = 40;
        m_team.m_organization[0] = 40;
        m_team.m_nextStarter = static_cast<uint8_t>(c.nextStarter);
        m_league.m_inPostseason = c.postseason;
        m_team.LoadOrganization();
        ScriptRandomValues(c.coin);
        m_team.DailyUpdate(false);
        EXPECT_EQ(m_team.m_nextStarter, c.expected) << c.nextStarter;
        // Nothing left over proves that the scripted flip was really drawn.
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        ClearRandomScript();
    }
}

TEST_F(DailyStatus, AutoHandleInjuriesOfAComputerTeam) {
    // The only catcher goes to the list even for one day; a day-to-day
    // player with 10 days stays, with 11 he goes.
    Hurt(1, 2, 5, 1);
    // Status 0 with no days makes a healthy second man at position 3, so player 3 is not alone
    // there as player 1 is at position 2.
    Hurt(2, 3, 0, 0);
    Hurt(3, 3, 6, 10);
    Hurt(4, 7, 6, 11);
    Hurt(5, 7, 5, 3);  // another left fielder, 3 days: stays
    m_team.LoadOrganization();
    m_team.AutoHandleInjuries();
    EXPECT_EQ(m_team.GetPlayerLevel(1), LEVEL_DISABLED);
    EXPECT_EQ(m_team.GetPlayerLevel(3), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.GetPlayerLevel(4), LEVEL_DISABLED);
    EXPECT_EQ(m_team.GetPlayerLevel(5), LEVEL_ACTIVE);
    // The pass had work: the working list was written.
    CPlayer stored;
    stored.Load(1);
    // Going on the list set 15 days, although the injury itself had one day left.
    EXPECT_EQ(stored.m_dlDays, 15);
}

TEST_F(DailyStatus, ThreeInjuredSendEveryoneWithTwoDays) {
    // Players 1 to 3 have status 5, which makes the three. Two days are then enough to go, even
    // for day-to-day player 4, while one day is not.
    Hurt(1, 8, 5, 2);
    Hurt(2, 8, 5, 1);
    Hurt(3, 8, 5, 5);
    Hurt(4, 8, 6, 2);
    m_team.LoadOrganization();
    // Must be set before the pass, which otherwise writes the players as the test above reads them
    // back.
    g_multiDaySim = true;
    m_team.AutoHandleInjuries();
    EXPECT_EQ(m_team.GetPlayerLevel(1), LEVEL_DISABLED);
    EXPECT_EQ(m_team.GetPlayerLevel(2), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.GetPlayerLevel(3), LEVEL_DISABLED);
    EXPECT_EQ(m_team.GetPlayerLevel(4), LEVEL_DISABLED);
    EXPECT_EQ(Read("players.dat").size(), 0u);  // a multi-day simulation saves at its end
}

TEST_F(DailyStatus, ACareerEndingInjuryReleasesThePlayer) {
    // 254 is the value CountDownInjury leaves standing; this pass answers it with a release
    // instead of a place on the disabled list.
    CPlayer* p = Hurt(6, 9, 5, 254);
    p->m_contract.m_years = 2;
    m_team.LoadOrganization();
    m_team.AutoHandleInjuries();
    EXPECT_EQ(m_team.m_organization[6], 0);
    EXPECT_EQ(m_team.GetPlayerLevel(6), LEVEL_NONE);
    EXPECT_EQ(p->m_isFreeAgent, 1);
    EXPECT_EQ(p->m_contract.m_years, 0);
}

TEST_F(DailyStatus, AHumanTeamIsNeverMoved) {
    m_team.m_isHuman = 1;
    Hurt(1, 2, 5, 30);
    // Player 7 has no list days set, like player 8 in the next test, whose slot a computer team
    // empties.
    m_team.m_disabledList[0] = 7;
    m_team.LoadOrganization();
    m_team.AutoHandleInjuries();
    m_team.ActivateHealedPlayers();
    EXPECT_EQ(m_team.GetPlayerLevel(1), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.m_disabledList[0], 7);
}

TEST_F(DailyStatus, HealedPlayersLeaveTheDisabledList) {
    m_team.m_disabledList[2] = 8;
    m_team.m_disabledList[3] = 9;
    P(9)->m_dlDays = 1;
    m_team.ActivateHealedPlayers();
    EXPECT_EQ(m_team.m_disabledList[2], 0);
    // A healed player's slot is zeroed in place; the list does not close up, so player 9 keeps
    // slot 3.
    EXPECT_EQ(m_team.m_disabledList[3], 9);
    EXPECT_EQ(m_team.GetPlayerLevel(8), LEVEL_NONE);  // placed by the roster pass, not here
    EXPECT_NE(Read("NEWS/ttrans3.txt").find("1    First Last was activated from the DL.\n"), std::string::npos);
}
