/*
 * Plays one minor-league game at each of three levels for the two organisations of a finished game
 * that counts. PlayTheLevels builds a CMinorGame per level from one shared setting, plays it and
 * deletes it before the next. The constructor fills each level roster with generated men, picks
 * starters, sets batting orders and fielders, and leaves the game ready for PlayGame. Lookups by
 * id go through a table built once the rosters are full. Results stay in the players' level
 * splits, and a caller that passes a list also gets what each man's splits gained.
 */
#include "game/MinorGame.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/League.h"
#include "data/Park.h"
#include "game/GameExport.h"
#include "game/GameServices.h"
#include "team/ComputerManager.h"
#include "team/PositionGroups.h"
#include "players/PlayerGeneration.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// Every minor-league game is played in the same park, whatever the homes of
// the two organisations.
constexpr int MINOR_PARK = CPark::kMinorLeaguePark;
// A floor for the random fill, not a cap: a level that already has more than 25 men keeps them
// all.
constexpr int MINOR_ROSTER_SIZE = 25;

// Level 1 is AAA and 2 is AA; any other number gives the A roster, so callers keep the level
// within 1 to 3.
const uint16_t* LevelRoster(const CTeam* organisation, int level) {
    if (level == 1) return organisation->m_aaaRoster;
    if (level == 2) return organisation->m_aaRoster;
    return organisation->m_aRoster;
}

// Quotas of the level team before the random fill: starters, middle
// relievers, a closer, two catchers and one man at each other field position.
struct GroupQuota {
    int group;
    // A minimum: men already on the roster count toward it, and nobody is dropped from a group
    // that has more. The quotas add up to 20, so an empty roster gets 20 men by group and 5 more
    // at random.
    int quota;
};
constexpr GroupQuota kQuotas[] = {{11, 5}, {12, 5}, {13, 1}, {2, 2}, {3, 1}, {4, 1},
                                  {5, 1},  {6, 1},  {7, 1},  {8, 1}, {9, 1}};

// The hit-and-run tendency is kept as a scale of draws, not as -2..2.
int HitAndRunSetting(int tendency) {
    // Indexed by tendency plus 2: -2 gives 1, 0 gives 4 and 2 gives 10. A tendency beyond either
    // end is clamped, so 5 also gives 10.
    static const int kScale[5] = {1, 3, 4, 6, 10};
    return kScale[std::clamp(tendency, -2, 2) + 2];
}

}  // namespace

// Looks at the nine batting spots and not at the tenth entry. An empty spot holds id 0, so asking
// for 0 finds one; callers rule out 0 first.
bool MinorIsInBattingOrder(int id, const CTeam* team) {
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_playerId == id) return true;
    return false;
}

bool MinorLineupHasPlayer(const CTeam* team, int id) { return MinorIsInBattingOrder(id, team); }

CMinorLevelSetting::CMinorLevelSetting(int homeTeamNumber, int awayTeamNumber) {
    m_home.Load(homeTeamNumber);
    m_away.Load(awayTeamNumber);
    m_park.Load(MINOR_PARK);
}

// Copies both teams by writing them out as records and reading them back, so the setting holds
// what the record format carries and shares nothing with the caller's teams. The encoded buffer is
// a temporary that lives until the end of its statement, long enough for the decoding.
CMinorLevelSetting::CMinorLevelSetting(const CTeam& home, const CTeam& away) {
    DecodeRecord(m_home, EncodeRecord(home, CTeam::kSize).data(), CTeam::kSize);
    DecodeRecord(m_away, EncodeRecord(away, CTeam::kSize).data(), CTeam::kSize);
    m_park.Load(MINOR_PARK);
}

// The setting here is a temporary that is gone once construction ends, so the game must copy from
// it whatever it needs later.
CMinorGame::CMinorGame(int homeTeamNumber, int awayTeamNumber, int level)
    : CMinorGame(CMinorLevelSetting(homeTeamNumber, awayTeamNumber), level) {}

CMinorGame::CMinorGame(const CMinorLevelSetting& setting, int level) {
    m_level = std::clamp(level, 1, 3);
    // The game's own copy, deleted in the destructor; the setting's park stays as it is for the
    // other levels.
    m_park = new CPark(setting.m_park);
    BuildTeams(setting.m_home, setting.m_away);
    if (!m_teamsReady) return;

    // Side 1 is the home team. BuildTeams has already copied its number and DH flag from the
    // organisation.
    m_useDH = PlaysWithDh(*m_teams[1]) ? 1 : 0;
    m_settingLineups = 1;
    m_leadState = 2;
    m_inning = 1;
    m_battingSide = 0;
    m_fieldingSide = 1;

    // Both starters must be chosen before either side is set up, because SetUpSide picks a lineup
    // by the throwing hand of the opposing starter.
    SetStartingPitcher(1);
    SetStartingPitcher(0);
    for (int side = 0; side < 2; ++side) {
        CPlayer* starter = m_teams[side]->m_fielders[0];
        m_currentPitchers[side] = starter;
        if (starter) starter->m_gameStatus = CPlayer::STATUS_IN_GAME;
    }
    SetUpSide(1);
    SetUpSide(0);

    // SetUpSide left this pointing at the side it handled last, so it is set again to the team at
    // bat.
    m_currentTeam = BattingTeam();
    EnsureBatter();
    m_pitcher = FieldingTeam()->m_fielders[0];
    m_settingLineups = 0;
}

// A missing pitcher, or one whose hand is anything but 'R', is met with the lineup against
// left-handers.
int CMinorGame::SituationFor(const CPlayer* opposingPitcher) const {
    const bool right = opposingPitcher && opposingPitcher->m_throws == 'R';
    if (right) return m_useDH ? SITUATION_VS_RIGHT_DH : SITUATION_VS_RIGHT;
    return m_useDH ? SITUATION_VS_LEFT_DH : SITUATION_VS_LEFT;
}

// Turns the chosen lineup into the order that plays. Later steps read what earlier ones leave: the
// order is copied, then changed for rest and injuries, and only then are fielders placed and games
// credited, so a regular who sits out gets no game.
void CMinorGame::SetUpSide(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    CPlayer* starter = team->m_fielders[0];
    const CPlayer* opponent = m_teams[1 - side]->m_fielders[0];
    const int situation = SituationFor(opponent);

    for (int spot = 0; spot < 9; ++spot) {
        team->m_battingOrder[spot].m_playerId = team->m_lineups[situation][spot].m_playerId;
        team->m_battingOrder[spot].m_position = static_cast<uint8_t>(team->m_lineups[situation][spot].m_position);
    }
    team->m_battingOrder[9] = CBattingOrderEntry{};

    // Rest days: a backup of the depth chart takes the regular's spot now and then.
    for (int spot = 0; spot < 9; ++spot) {
        CBattingOrderEntry& entry = team->m_battingOrder[spot];
        // An empty spot has nobody to rest, and positions past 12 are not looked up in the depth
        // chart.
        if (entry.m_playerId == 0 || entry.m_position > 12) continue;
        const CDepthChartEntry* row = team->m_depthCharts[situation][entry.m_position];
        CPlayer* current = FindOnSide(team, entry.m_playerId);
        // Entries 2 to 4 are the backups, tried in turn until one takes the spot. Each has his own
        // draw against his share in a hundred; if that fails and the regular is day-to-day, a coin
        // flip gives the backup a second chance.
        for (int e = 2; e <= 4; ++e) {
            if (row[e].m_playerId == 0) continue;
            bool rests = RandomInt(100) + 1 <= row[e].m_share;
            if (!rests) rests = current && current->m_dayToDay && CoinFlip();
            // A backup already batting elsewhere is passed over, or he would hold two spots; the
            // next backup may still come in.
            if (rests && !MinorIsInBattingOrder(row[e].m_playerId, team)) {
                entry.m_playerId = row[e].m_playerId;
                break;
            }
        }
    }

    // Comes before the fielders are placed, so that changes it makes to the order reach m_fielders
    // as well.
    FillInjuredStarters();

    for (int spot = 0; spot < 9; ++spot) {
        const CBattingOrderEntry& entry = team->m_battingOrder[spot];
        // Position 1 is left out because the starter already stands in the first slot. Position 10
        // goes to the tenth slot, which GetFielder, limited to 1 to 9, does not return.
        if (entry.m_position < 2 || entry.m_position > 10) continue;
        CPlayer* player = FindOnSide(team, entry.m_playerId);
        if (!player) continue;
        team->m_fielders[entry.m_position - 1] = player;
        player->m_gamePosition = entry.m_position;
    }
    if (starter) {
        starter->m_gamePosition = 1;
        // A start is entered twice, in the line of this game and in the lasting line of the level.
        // The saturating add keeps a full counter at its top instead of wrapping to zero.
        AddSaturating(starter->m_gamePitching.m_games, 1);
        AddSaturating(starter->m_gamePitching.m_gamesStarted, 1);
        AddSaturating(LevelPitching(starter).m_games, 1);
        AddSaturating(LevelPitching(starter).m_gamesStarted, 1);
    }
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (team->m_roster[i]->m_isPitcher) SetPitchLimit(team->m_roster[i]);

    // With a designated hitter the pitcher's spot is 100, which matches none of the spots 0 to 8.
    m_pitcherSpot[side] = m_useDH ? 100 : PlacePitcherInOrder(team, starter);

    SetStartersStatus(team);
    // Runs over the final order, so each starter in it gets a game at this level and becomes the
    // first man in the history of his spot.
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* player = FindOnSide(team, team->m_battingOrder[spot].m_playerId);
        if (!player) continue;
        AddSaturating(LevelBatting(player).m_games, 1);
        m_spotHistory[side][spot].push_back(player);
    }
}

// Builds new teams and leaves the organisations unchanged. Side 0 is away and side 1 is home, as
// in the rest of the game.
void CMinorGame::BuildTeams(const CTeam& homeOrganisation, const CTeam& awayOrganisation) {
    const CTeam* organisations[2] = {&awayOrganisation, &homeOrganisation};
    m_teamsReady = 1;
    // Counts on across both sides, so no two generated men of a game share an id.
    int nextId = FIRST_FILL_IN_ID;

    for (int side = 0; side < 2; ++side) {
        const CTeam* organisation = organisations[side];
        CTeam* team = new CTeam;
        m_teams[side] = team;
        team->m_number = organisation->m_number;
        team->m_useDh = organisation->m_useDh;
        const uint16_t* roster = LevelRoster(organisation, m_level);
        // Gaps in the organisation's roster are closed up, so the ids fill the active roster from
        // its first slot.
        int slot = 0;
        for (int i = 0; i < CTeam::kRosterSlots; ++i)
            if (roster[i] != 0) team->m_activeRoster[slot++] = roster[i];
        team->LoadActiveRoster();

        int counts[14] = {};
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const int group = PositionGroup(team->m_roster[i]);
            if (group >= 0 && group < 14) ++counts[group];
        }
        // Each generated man goes on two lists: the roster he plays from and m_fillIns, by which
        // the destructor knows whom to delete.
        auto addFillIn = [&](int group) {
            CPlayer* player = GenerateFillInPlayer(m_level, group, nextId++);
            team->m_roster.Add(player);
            m_fillIns.Add(player);
        };
        for (const GroupQuota& q : kQuotas)
            for (int n = counts[q.group]; n < q.quota; ++n) addFillIn(q.group);
        while (team->m_roster.GetSize() < MINOR_ROSTER_SIZE) addFillIn(RandomInt(8) + 1);

        AutoPitchingStaff(team, 0);
        AutoDepthCharts(team, 0);
        // The game takes the designated hitter as the home organisation
        // plays; the orders for the other kind of game would never be read.
        AutoBattingOrdersFor(team, PlaysWithDh(homeOrganisation));

        for (int t = 0; t < 6; ++t) m_managerSettings[t][side] = organisation->m_strategy[t];
        // Must follow the loop, which has just stored the raw tendency in the same place.
        m_managerSettings[1][side] = HitAndRunSetting(organisation->m_strategy[1]);

        // A save or hold flag left from an earlier game is no fact of this one.
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            team->m_roster[i]->m_inSaveSituation = 0;
            team->m_roster[i]->m_inHoldSituation = 0;
        }
    }
    if (m_teams[0]->m_roster.GetSize() == 0 && m_teams[1]->m_roster.GetSize() == 0) m_teamsReady = 0;
    // Waits until both rosters are full, since the tables hold only the men present now.
    IndexRosters();
}

// Builds a hash table for each side that steps to the next slot on a collision. The slot count is
// a power of two, so a mask can replace the remainder, and at least twice the roster, so an empty
// slot is there to end each search. For 25 men it grows from 16 to 32 to 64, and id 70 starts at
// slot 6.
void CMinorGame::IndexRosters() {
    for (int side = 0; side < 2; ++side) {
        const CPlayerArray& roster = m_teams[side]->m_roster;
        size_t slots = 16;
        while (slots < 2 * static_cast<size_t>(roster.GetSize())) slots *= 2;
        std::vector<IdSlot>& table = m_idTables[side];
        table.assign(slots, IdSlot{});
        for (int i = 0; i < roster.GetSize(); ++i) {
            CPlayer* player = roster[i];
            const int id = player->m_id;
            size_t at = static_cast<unsigned>(id) & (slots - 1);
            while (table[at].player && table[at].id != id) at = (at + 1) & (slots - 1);
            // The first of the roster with the id is the one found.
            if (!table[at].player) table[at] = {id, player};
        }
        m_indexedRosterSize[side] = roster.GetSize();
    }
    m_sortedFillIns.clear();
    for (int i = 0; i < m_fillIns.GetSize(); ++i) m_sortedFillIns.push_back(m_fillIns[i]);
    std::sort(m_sortedFillIns.begin(), m_sortedFillIns.end());
}

// Uses the table only for this game's two teams and only while the roster has the size it was
// indexed at; otherwise it searches the team itself. Only the size is compared, so code that swaps
// men one for one must call IndexRosters again.
CPlayer* CMinorGame::FindOnSide(const CTeam* team, int id) const {
    const int side = team == m_teams[0] ? 0 : (team == m_teams[1] ? 1 : -1);
    if (side < 0 || m_indexedRosterSize[side] != static_cast<size_t>(team->m_roster.GetSize()))
        return team->FindPlayer(id);
    if (id == 0) return nullptr;
    const std::vector<IdSlot>& table = m_idTables[side];
    const size_t mask = table.size() - 1;
    // An empty slot ends the search, because an id is stored before the first gap after its
    // starting slot.
    for (size_t at = static_cast<unsigned>(id) & mask; table[at].player; at = (at + 1) & mask)
        if (table[at].id == id) return table[at].player;
    return nullptr;
}

// The sorted copy is searched while it is as long as m_fillIns; during construction, before it is
// built, the plain list is walked instead.
bool CMinorGame::IsFillIn(const CPlayer* player) const {
    if (m_sortedFillIns.size() == static_cast<size_t>(m_fillIns.GetSize()))
        return std::binary_search(m_sortedFillIns.begin(), m_sortedFillIns.end(), player);
    for (int i = 0; i < m_fillIns.GetSize(); ++i)
        if (m_fillIns[i] == player) return true;
    return false;
}

// The order matters: statuses are reset while all men still exist, fill-ins leave the rosters
// before they are deleted, and the teams go last.
CMinorGame::~CMinorGame() {
    m_scoredRunners.clear();
    for (auto& side : m_spotHistory)
        for (auto& spot : side) spot.clear();
    m_pitchersUsed[0].clear();
    m_pitchersUsed[1].clear();

    for (CTeam* team : m_teams) {
        if (!team) continue;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            // Marks from this game, such as being in it, lie below STATUS_TIRED and are dropped,
            // while tired and higher statuses stay. A day-to-day man gets that status back
            // whatever he had.
            if (player->m_gameStatus < CPlayer::STATUS_TIRED) player->m_gameStatus = CPlayer::STATUS_AVAILABLE;
            if (player->m_dayToDay) player->m_gameStatus = CPlayer::STATUS_DAY_TO_DAY;
        }
    }
    for (CTeam* team : m_teams) {
        if (!team) continue;
        // Goes from the end because RemoveAt moves the later men down; counting upward would skip
        // the man after each one removed.
        for (int i = team->m_roster.GetSize() - 1; i >= 0; --i) {
            CPlayer* player = team->m_roster[i];
            if (IsFillIn(player)) {
                team->m_roster.RemoveAt(i);
                continue;
            }
            // The runner's charged pitcher may be a fill-in that is about to go.
            player->m_pitcherOfRecord = nullptr;
            // Only a game played to its end clears these lines; one that was broken off leaves
            // them standing.
            if (m_gameOver) {
                player->m_gameBatting.Clear();
                player->m_gamePitching.Clear();
            }
        }
    }
    // The fill-ins belong to this game alone, played to its end or not.
    for (int i = 0; i < m_fillIns.GetSize(); ++i) delete m_fillIns[i];
    m_fillIns.RemoveAll();
    delete m_teams[0];
    delete m_teams[1];
    delete m_park;
}

CPlayer* CMinorGame::GetFielder(int position) const {
    if (position < 1 || position > 9 || !m_teams[m_fieldingSide]) return nullptr;
    return m_teams[m_fieldingSide]->m_fielders[position - 1];
}

CPlayer* CMinorGame::SpotPlayer(CTeam* team, int spot) const {
    if (spot < 0 || spot > 8) return nullptr;
    return FindOnSide(team, team->m_battingOrder[spot].m_playerId);
}

// Gives -1 for no player and for a man not in the order, so the result must be checked before it
// is used as an index.
int CMinorGame::SpotOfPlayer(CTeam* team, const CPlayer* player) const {
    if (!player) return -1;
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_playerId == player->m_id) return spot;
    return -1;
}

bool CMinorGame::BasesLoaded() const { return m_runnerOnFirst && m_runnerOnSecond && m_runnerOnThird; }
bool CMinorGame::BasesEmpty() const { return !m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird; }
bool CMinorGame::IsTied() const { return m_runs[0] == m_runs[1]; }
bool CMinorGame::LeadsByOneToThree(int side) const { return Diff(side) >= 1 && Diff(side) <= 3; }
bool CMinorGame::Leads(int side) const { return Diff(side) > 0; }
bool CMinorGame::TrailsByOneToThree(int side) const { return Diff(side) <= -1 && Diff(side) >= -3; }
// Takes eight runs or more; a margin of exactly seven does not count.
bool CMinorGame::MarginOverSeven() const { return std::abs(m_runs[0] - m_runs[1]) > 7; }
// Asking for side 1 alone is enough, since both tests together cover a margin of up to three runs
// either way: 5-2 is close, 6-2 is not.
bool CMinorGame::IsCloseGame() const { return IsTied() || LeadsByOneToThree(1) || TrailsByOneToThree(1); }
bool CMinorGame::RunnerInScoringPositionFirstOpen() const {
    return (m_runnerOnSecond || m_runnerOnThird) && !m_runnerOnFirst;
}
int CMinorGame::CountRunners() const {
    return (m_runnerOnFirst ? 1 : 0) + (m_runnerOnSecond ? 1 : 0) + (m_runnerOnThird ? 1 : 0);
}
int CMinorGame::RunsAhead(int side) const { return Diff(side) > 0 ? Diff(side) : 0; }
int CMinorGame::RunsBehind(int side) const { return Diff(side) < 0 ? -Diff(side) : 0; }

// Compares the two by their value against the current pitcher's throwing hand. After the last
// spot, 8, the order wraps to 0. Equal values do not count as weaker, and a missing batter or
// pitcher gives false.
bool CMinorGame::OnDeckBatterIsWeaker() const {
    CTeam* team = BattingTeam();
    const int spot = m_battingSpot[m_battingSide];
    CPlayer* current = SpotPlayer(team, spot);
    CPlayer* onDeck = SpotPlayer(team, spot >= 8 ? 0 : spot + 1);
    if (!current || !onDeck || !m_pitcher) return false;
    const int entry = m_pitcher->m_throws == 'R' ? CPlayer::VALUE_VS_RIGHT : CPlayer::VALUE_VS_LEFT;
    return onDeck->m_valueRatings[entry] < current->m_valueRatings[entry];
}

namespace {

bool MinorGamesArePlayed(bool gameCounts, bool gameOver) {
    return g_league && g_league->m_simMinors && gameCounts && !g_league->m_inPostseason && gameOver;
}

// Finds what each man did by comparison: his level splits are copied before the games and
// subtracted afterwards. This works because the games add to the league's own players, not to
// copies.
void PlayTheLevels(const CMinorLevelSetting* setting, bool simulated, std::vector<CFarmGameLine>* farmLines) {
    if (!simulated) ShowPleaseWait("SIMULATING MINOR LEAGUE");
    // Each man's split of his level as the games find it.
    std::vector<CFarmGameLine> before;
    if (farmLines)
        for (const CTeam* organisation : {&setting->m_away, &setting->m_home})
            for (int level = 1; level <= 3; ++level) {
                const uint16_t* roster = LevelRoster(organisation, level);
                for (int i = 0; i < CTeam::kRosterSlots; ++i) {
                    const int id = roster[i];
                    // Ids start at 1 and a player stands at his id minus 1, so an id outside the
                    // list, or one whose place is empty, is skipped.
                    if (id < 1 || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1]) continue;
                    const CPlayer& man = *g_allPlayers[id - 1];
                    CFarmGameLine line;
                    // The splits of the three levels lie side by side, so level 1 reads the AAA
                    // split and level 3 the one two places on.
                    line.m_battingLine = man.m_battingSplits[CPlayer::SPLIT_MINOR_AAA + level - 1];
                    line.m_pitchingLine = man.m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA + level - 1];
                    line.m_playerId = id;
                    line.m_level = level;
                    before.push_back(line);
                }
            }
    for (int level = 1; level <= 3; ++level) {
        CMinorGame* game = new CMinorGame(*setting, level);
        game->PlayGame();
        // Deleted before the next level starts, so its fill-ins are gone and its players' statuses
        // are reset by then.
        delete game;
    }
    // Without a caller's list nothing was copied, so this loop does not run and farmLines is never
    // used while null.
    for (const CFarmGameLine& found : before) {
        const CPlayer& man = *g_allPlayers[found.m_playerId - 1];
        CFarmGameLine line = found;
        line.m_battingLine = LineCountsChange(found.m_battingLine, man.m_battingSplits[CPlayer::SPLIT_MINOR_AAA + found.m_level - 1]);
        line.m_pitchingLine = LineCountsChange(found.m_pitchingLine, man.m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA + found.m_level - 1]);
        const CFarmGameLine none;
        // The change is compared byte for byte with a blank line, so a man whose counts did not
        // move is left out and a single changed count in either line puts him in.
        const bool played = std::memcmp(&line.m_battingLine, &none.m_battingLine, sizeof none.m_battingLine) != 0 ||
                            std::memcmp(&line.m_pitchingLine, &none.m_pitchingLine, sizeof none.m_pitchingLine) != 0;
        if (played) farmLines->push_back(line);
    }
}

}  // namespace

void PlayMinorLeagueGames(int homeTeamNumber, int awayTeamNumber, bool gameCounts, bool gameOver, bool simulated,
                          std::vector<CFarmGameLine>* farmLines) {
    // Asked before the setting is built, so a game with no farm games to play loads no teams.
    if (!MinorGamesArePlayed(gameCounts, gameOver)) return;
    // No minor-league game writes a team or the park, so the three levels
    // share one reading of them.
    const auto setting = std::make_unique<CMinorLevelSetting>(homeTeamNumber, awayTeamNumber);
    PlayTheLevels(setting.get(), simulated, farmLines);
}

// For a caller that already holds the teams: they are copied as they stand in memory instead of
// being loaded by number.
void PlayMinorLeagueGames(const CTeam& home, const CTeam& away, bool gameCounts, bool gameOver, bool simulated,
                          std::vector<CFarmGameLine>* farmLines) {
    if (!MinorGamesArePlayed(gameCounts, gameOver)) return;
    const auto setting = std::make_unique<CMinorLevelSetting>(home, away);
    PlayTheLevels(setting.get(), simulated, farmLines);
}
