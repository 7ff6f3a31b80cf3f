/*
 * Works on the nine batting order spots of a team, where a player id of 0 marks an empty spot.
 * Choosing a man and placing him are kept apart: the choosers return a player id, or 0 for nobody,
 * and the callers write it into the lineup. FirstOpenPosition and ChoosePlayerForPosition read
 * m_currentTeam, so it must be set before they run. In a forced replacement the hurt man's spot is
 * found first; a side run by a human then gets the spot emptied and the lineup screen, while a
 * computer side gets a man through PutPlayerInLineup.
 */
#include "game/Game.h"
#include "game/GameServices.h"

// The substitutions a game needs to start and to go on when a player must
// leave: completing the starting lineup, and replacing a hurt or ejected
// player for a computer-managed team.

namespace {

// The spot must be 0 to 8, as it is not checked here. An empty spot gives null without a lookup.
CPlayer* SpotPlayer(CTeam* team, int spot) {
    int id = team->m_battingOrder[spot].m_playerId;
    return id ? team->FindPlayer(id) : nullptr;
}

bool MayPlay(const CPlayer* p) { return p->m_gameStatus == STATUS_AVAILABLE || p->m_gameStatus == STATUS_DAY_TO_DAY; }

// Gives the first index into m_depthCharts, 0 to 3: a left-handed pitcher adds 2 and the DH adds
// 1, so a left-hander with the DH in use gives 3. With no pitcher set, the right-handed charts are
// used.
int DepthSituation(const CGame& game) {
    CPlayer* pitcher = game.m_teams[game.m_battingSide]->m_fielders[0];
    bool left = pitcher && pitcher->m_throws == 'L';
    return (left ? 2 : 0) + (game.m_useDH ? 1 : 0);
}

}  // namespace

// Returns 0 when every position looked at is held. The search starts at the catcher, so a missing
// pitcher is not reported, and without the DH it ends at right field.
int CGame::FirstOpenPosition() {
    CTeam* team = m_currentTeam;
    const int last = UsesDH(SideOf(team)) ? POS_DH : POS_RF;
    for (int position = POS_C; position <= last; ++position) {
        bool held = false;
        for (int spot = 0; spot < 9 && !held; ++spot)
            held = team->m_battingOrder[spot].m_position == position && team->m_battingOrder[spot].m_playerId != 0;
        if (!held) return position;
    }
    return 0;
}

int CGame::ChoosePlayerForPosition(int position) {
    CTeam* team = m_currentTeam;
    const int count = team->m_roster.GetSize();
    // The pitcher is chosen by a row of tests from strict to loose. Within a test the first man in
    // roster order wins, with no ranking by value.
    if (position < 2) {
        auto first = [&](auto test) -> int {
            for (int i = 0; i < count; ++i) {
                CPlayer* p = team->m_roster[i];
                if (p && test(p)) return p->m_id;
            }
            return 0;
        };
        int id = first([&](CPlayer* p) {
            return p->m_gameStatus == STATUS_AVAILABLE && p->m_starterStamina != 0 && CTeam::IsNotInRotation(team, p->m_id);
        });
        if (!id) id = first([&](CPlayer* p) {
            return p->m_isPitcher && p->m_gameStatus == STATUS_AVAILABLE && p->m_pitcherRole < 3 &&
                   CTeam::IsNotInRotation(team, p->m_id);
        });
        // From here on the rotation no longer counts, and any status but injured will do.
        if (!id) id = first([&](CPlayer* p) { return p->m_isPitcher && p->m_gameStatus != STATUS_INJURED; });
        if (!id) id = first([&](CPlayer* p) { return p->m_isPitcher != 0; });
        // Reached only when the roster holds no pitcher at all, since the test before takes one in
        // any condition.
        if (!id) id = first([&](CPlayer* p) { return p->m_gameStatus == STATUS_AVAILABLE; });
        return id;
    }
    if (position <= 12) {
        const int situation = DepthSituation(*this);
        // Entries 2 to 4 of the chart are tried in order, and only for a fully available man; a
        // day-to-day man has to wait for the pool below.
        for (int entry = 2; entry <= 4; ++entry) {
            int id = team->m_depthCharts[situation][position][entry].m_playerId;
            if (!id) continue;
            CPlayer* p = team->FindPlayer(id);
            if (p && p->m_gameStatus == STATUS_AVAILABLE && !IsInBattingOrder(id, team)) return id;
        }
    }
    CPlayerArray& pool = team->m_scratchList;
    // Each stage drops a condition and runs only if the one before found nobody: first rated
    // position players, then any position player fit to play, then pitchers too, then whoever is
    // not in the batting order, hurt or not. The bound of 9 keeps the rating index in range, and
    // from POS_DH up no rating is asked for.
    for (int stage = 0; stage < 4; ++stage) {
        pool.RemoveAll();
        for (int i = 0; i < count; ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p || IsInBattingOrder(p->m_id, team)) continue;
            bool take = false;
            if (stage == 0)
                take = !p->m_isPitcher && MayPlay(p) &&
                       (position >= POS_DH || (position <= 9 && p->m_positionRatings[position] > 0));
            else if (stage == 1)
                take = !p->m_isPitcher && MayPlay(p);
            else if (stage == 2)
                take = MayPlay(p);
            else
                take = true;
            if (take) pool.Add(p);
        }
        if (pool.GetSize() == 0) continue;
        // The last stage is left in roster order, so its first man is taken whatever his value.
        if (stage < 3) SortPlayersByValue(pool, 0);
        return pool[0]->m_id;
    }
    return 0;
}

// All hurt men are taken out before anyone is put in, so their positions show up as open.
// Positions are filled in code order into the lowest empty spots, so batting places can change:
// with a right fielder hurt in spot 1 and a catcher hurt in spot 6, the new catcher bats in spot 1
// and the new right fielder in spot 6.
void CGame::FillInjuredStarters() {
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* p = SpotPlayer(team, spot);
        if (p && p->m_gameStatus == STATUS_INJURED) {
            team->m_battingOrder[spot].m_playerId = 0;
            team->m_battingOrder[spot].m_position = 0;
        }
    }
    // Each pass fills one spot or stops, so the loop ends after nine passes.
    for (int pass = 0; pass < 9; ++pass) {
        int position = FirstOpenPosition();
        if (!position) return;
        int empty = -1;
        for (int spot = 0; spot < 9 && empty < 0; ++spot)
            if (team->m_battingOrder[spot].m_playerId == 0) empty = spot;
        if (empty < 0) return;
        int id = ChoosePlayerForPosition(position);
        if (!id) return;
        team->m_battingOrder[empty].m_playerId = static_cast<uint16_t>(id);
        team->m_battingOrder[empty].m_position = static_cast<uint8_t>(position);
    }
}

void CGame::EnsureStartingPitcher(int side) {
    if (m_humanSubstitutions[side]) return;
    CTeam* team = m_teams[side];
    CPlayer* pitcher = team->m_fielders[0];
    // Relies on the order of the status values: those below STATUS_INJURED leave the pitcher in
    // place.
    if (pitcher && pitcher->m_gameStatus < STATUS_INJURED) return;
    m_currentTeam = team;
    int id = ChoosePlayerForPosition(POS_P);
    team->m_fielders[0] = id ? team->FindPlayer(id) : nullptr;
}

// ---------------------------------------------------------------------------
// Forced substitutions

namespace {

// Gives -1 for a null player and for a man who does not bat.
int SpotOf(CTeam* team, CPlayer* player) {
    if (!player) return -1;
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_playerId == player->m_id) return spot;
    return -1;
}

// The bench man who takes the place of a man who must leave the game at
// bat or on base. The bench's last catcher is kept back for a man who is
// not the catcher while anybody else can go.
int BestBenchRunner(CTeam* team, bool forTheCatcher) {
    CPlayerArray& pool = team->m_scratchList;
    pool.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        // Status alone decides who counts as on the bench; the batting order is not searched, and
        // day-to-day men are left out.
        if (p && !p->m_isPitcher && p->m_gameStatus == STATUS_AVAILABLE) pool.Add(p);
    }
    // A lone bench man skips this step, so he can go in even if he is the last catcher.
    if (pool.GetSize() > 1 && !forTheCatcher) KeepTheLastBenchCatcher(pool, team);
    if (pool.GetSize() == 0) return 0;
    SortPlayersByValue(pool, 0);
    return pool[0]->m_id;
}

}  // namespace

static void ReplaceBattingSidePlayer(CGame& game, CPlayer* leaving) {
    CTeam* team = game.BattingTeam();
    game.m_currentTeam = team;
    int spot = SpotOf(team, leaving);
    if (spot < 0) return;
    if (game.m_humanSubstitutions[game.m_battingSide]) {
        team->m_battingOrder[spot].m_playerId = 0;
        team->m_battingOrder[spot].m_position = 0;
        game.RunLineupScreen(team, false);
        game.m_skipKeyPrompt = 1;
        return;
    }
    int id = BestBenchRunner(team, team->m_battingOrder[spot].m_position == POS_C);
    // With nobody to send in, the lineup stays as it was.
    if (!id) return;
    if (spot == game.m_pitcherSpot[game.m_battingSide]) game.m_pitcherBattedFor[game.m_battingSide] = 1;
    game.PutPlayerInLineup(spot, id, POS_PR, team, game.m_battingSide);
}

// Acts only if the hurt man stands on a base. When m_injuredPlayer is null it can match an empty
// base, but runner then stays null and nothing happens.
void CGame::ReplaceInjuredRunner() {
    CPlayer* runner = nullptr;
    if (m_runnerOnThird == m_injuredPlayer)
        runner = m_runnerOnThird;
    else if (m_runnerOnSecond == m_injuredPlayer)
        runner = m_runnerOnSecond;
    else if (m_runnerOnFirst == m_injuredPlayer)
        runner = m_runnerOnFirst;
    if (runner) ReplaceBattingSidePlayer(*this, runner);
}

void CGame::ReplaceRunnerOnFirst() {
    if (m_runnerOnFirst) ReplaceBattingSidePlayer(*this, m_runnerOnFirst);
}

void CGame::ReplaceFielderAtSpot(int spot) {
    CTeam* team = BattingTeam();
    CPlayer* player = (spot >= 0 && spot < 9) ? SpotPlayer(team, spot) : nullptr;
    if (!player) return;
    // Set before the search, so that BestBenchRunner, which takes only available men, cannot pick
    // him again.
    player->m_gameStatus = STATUS_OUT_OF_GAME;
    ReplaceBattingSidePlayer(*this, player);
}

void CGame::ReplaceInjuredFielder() {
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    int spot = SpotOf(team, m_injuredPlayer);
    if (spot < 0) return;
    if (m_humanSubstitutions[m_fieldingSide]) {
        team->m_battingOrder[spot].m_playerId = 0;
        team->m_battingOrder[spot].m_position = 0;
        RunLineupScreen(team, false);
        m_skipKeyPrompt = 1;
        return;
    }
    int code = team->m_battingOrder[spot].m_position;
    // The hurt man still holds his spot here, which keeps ChoosePlayerForPosition from returning
    // him.
    int id = ChoosePlayerForPosition(code);
    // The catcher hurt and nobody on the bench who can catch: a fielder in
    // the game who can goes behind the plate, and the bench fills his place,
    // rather than a man who cannot catch taking the catcher's.
    const CPlayer* chosen = id ? team->FindPlayer(id) : nullptr;
    const int fielderSpot = code == POS_C && (!chosen || chosen->m_positionRatings[POS_C] == 0)
                                ? SpotOfFielderWhoCatches(team, m_fieldingSide)
                                : -1;
    // Say the catcher is hurt in spot 4 and the left fielder in spot 6 can catch: spot 6 keeps its
    // man and becomes the catcher, and the bench man enters in spot 4 as left fielder. If nobody
    // can take the fielder's position, the next remedy is tried.
    if (fielderSpot >= 0) {
        const int fielderCode = team->m_battingOrder[fielderSpot].m_position;
        const int forFielder = ChoosePlayerForPosition(fielderCode);
        if (forFielder) {
            SetSpotPosition(fielderSpot, POS_C, team, m_fieldingSide);
            PutPlayerInLineup(spot, forFielder, fielderCode, team, m_fieldingSide);
            return;
        }
    }
    // Nor a fielder: a designated hitter who can catch goes behind the plate,
    // and the pitcher bats in the hurt catcher's place.
    if (code == POS_C && (!chosen || chosen->m_positionRatings[POS_C] == 0) &&
        CatcherFromTheDH(team, m_fieldingSide, spot))
        return;
    // The last resort for a catcher is the unrated man chosen first. With an id of 0 the hurt man
    // stays in the lineup.
    if (id) PutPlayerInLineup(spot, id, code, team, m_fieldingSide);
}

void CGame::ReplaceInjuredPitcher() {
    const int side = m_fieldingSide;
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    if (!m_humanSubstitutions[side]) {
        ChangePitcher(side);
        return;
    }
    m_currentPitchers[side] = nullptr;
    // When the pitcher does not bat, no spot has POS_P and the batting order is left alone.
    for (int spot = 0; spot < 9; ++spot) {
        if (team->m_battingOrder[spot].m_position == POS_P) {
            team->m_battingOrder[spot].m_playerId = 0;
            team->m_battingOrder[spot].m_position = 0;
        }
    }
    RunLineupScreen(team, false);
    m_skipKeyPrompt = 1;
    // Read after the screen closes, so the mark goes to the pitcher in place at that point.
    if (team->m_fielders[0]) team->m_fielders[0]->m_warm = 1;
}
