// The end of a game: everything that follows the last out, in one fixed
// order, run by the game's destructor whoever deletes the game.

#include <cassert>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "data/Globals.h"
#include "game/Game.h"
#include "game/MinorGame.h"
#include "records/RecordBook.h"
#include "scorebook/GameNotes.h"
#include "ui/ParkBackground.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// Copies kept from games that have ended, to take the next game's snapshots
// into: every game copies some fifty players, and a fresh allocation for
// each cost more than the copying.
std::vector<std::unique_ptr<CPlayer>>& SpareSnapshots() {
    static std::vector<std::unique_ptr<CPlayer>> spare;
    return spare;
}

// The players of a team's section of the exchange file: its organisation as
// the game ended, in that order, so that a tie for a record goes the same way
// in every copy; then whoever joined it since. A man the handling of the
// injuries released for good stays in his place: his record goes with the
// file, and the other copies let him go as this one did.
void SetExportedPlayers(CTeam* team, const std::vector<CPlayer*>& asPlayed) {
    team->LoadOrganization();
    std::unordered_set<const CPlayer*> listed(asPlayed.begin(), asPlayed.end());
    std::vector<CPlayer*> players = asPlayed;
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (!listed.count(team->m_roster[i])) players.push_back(team->m_roster[i]);
    team->m_roster.RemoveAll();
    for (CPlayer* player : players) team->m_roster.Add(player);
}

}  // namespace

// A counted game changes nothing of a player's reference season, career
// history rows or game logs until it is over: the reference season and the
// history belong to the rollover and the league setup, and only the finished
// game's results write log rows; once over, a counted game is never undone.
// Its snapshots leave those 8 KB of each player out, two thirds of him. An
// uncounted game (an exhibition, the all-star game) is undone even when it
// ended, its log rows with it, so it keeps whole copies.
static void CopyPlayerPart(CPlayer& to, const CPlayer& from, bool whole) {
    if (whole) {
        to = from;
        return;
    }
    // Every member is plain data, so the bytes of a span are the members.
    const char* const base = reinterpret_cast<const char*>(&from);
    auto span = [&](const void* first, const void* end) {
        const char* const begin = static_cast<const char*>(first);
        std::memcpy(reinterpret_cast<char*>(&to) + (begin - base), begin, static_cast<const char*>(end) - begin);
    };
    span(&from.m_pitcherOfRecord, &from.m_referenceBatting);
    span(&from.m_battingVsLeft, &from.m_referenceBattingVsLeft);
    span(&from.m_seasonPitching, &from.m_referencePitching);
    span(&from.m_pitchingVsLeft, &from.m_referencePitchingVsLeft);
    span(&from.m_seasonFielding, &from.m_referenceFielding);
    span(&from.m_lastName, &from.m_battingHistory);
    span(&from.m_reserved11534, base + sizeof(CPlayer));
    // The spans and the reference parts left out must tile the player from
    // his first member on: a member added inside a left-out part would
    // otherwise go unrestored without a sound.
    [[maybe_unused]] auto gap = [](const void* first, const void* end) {
        return static_cast<size_t>(static_cast<const char*>(end) - static_cast<const char*>(first));
    };
    assert(gap(&from.m_referenceBatting, &from.m_battingVsLeft) == sizeof from.m_referenceBatting);
    assert(gap(&from.m_referenceBattingVsLeft, &from.m_seasonPitching) ==
           sizeof from.m_referenceBattingVsLeft + sizeof from.m_referenceBattingVsRight);
    assert(gap(&from.m_referencePitching, &from.m_pitchingVsLeft) == sizeof from.m_referencePitching);
    assert(gap(&from.m_referencePitchingVsLeft, &from.m_seasonFielding) ==
           sizeof from.m_referencePitchingVsLeft + sizeof from.m_referencePitchingVsRight);
    assert(gap(&from.m_referenceFielding, &from.m_lastName) == sizeof from.m_referenceFielding);
}

void CGame::TakePlayerSnapshot(CTeam* team) {
    std::unordered_set<CPlayer*> taken;
    for (const auto& entry : m_playerSnapshot) taken.insert(entry.first);
    const int players = g_allPlayers.GetSize();
    m_wholeSnapshots = m_notCounted != 0;
    const bool whole = m_wholeSnapshots;
    auto take = [&](const uint16_t* ids, int count) {
        for (int i = 0; i < count; ++i) {
            if (ids[i] == 0 || ids[i] > players) continue;
            CPlayer* player = g_allPlayers[ids[i] - 1];
            if (!player || !taken.insert(player).second) continue;
            std::vector<std::unique_ptr<CPlayer>>& spare = SpareSnapshots();
            if (spare.empty()) {
                m_playerSnapshot.emplace_back(player, std::make_unique<CPlayer>(*player));
            } else {
                CopyPlayerPart(*spare.back(), *player, whole);
                m_playerSnapshot.emplace_back(player, std::move(spare.back()));
                spare.pop_back();
            }
        }
    };
    // Only the active roster plays; the rest of the organisation is touched
    // only by the end of a game that counts, which is never undone.
    take(team->m_activeRoster, CTeam::kRosterSlots);
}

void CGame::RestorePlayerSnapshot() {
    for (auto& entry : m_playerSnapshot) CopyPlayerPart(*entry.first, *entry.second, m_wholeSnapshots);
}

CGame::~CGame() {
    m_pbpLines.DeleteAll();
    m_scoredRunners.RemoveAll();
    m_widgets.DeleteAll();
    m_logFile.Close();

    const bool over = m_gameOver != 0;
    const bool shown = !m_simulating || m_simUntilPending;
    const bool allStarGame = m_gameNumber == ALL_STAR_GAME;
    const bool haveTeams = m_teams[0] && m_teams[1];

    // The minor-league games come first; they decide for themselves whether
    // they play (league option, postseason) and show their own banner. Their
    // levels are the clubs' as this game holds them: a man called up for it
    // is on no farm, though the stored club, saved after the game, still
    // holds him there.
    if (haveTeams) PlayMinorLeagueGames(*m_teams[1], *m_teams[0], !m_notCounted, over, m_simulating,
                                       g_league->m_internetLeague ? &m_farmLines : nullptr);
    if (over && m_gameNumber != 0 && (!m_notCounted || allStarGame)) WriteBoxScore(true);
    if (shown && over && m_notCounted && !allStarGame) WriteBoxScore(false);

    // Only the all-star game itself goes uncounted: a league whose all-star
    // day was left standing after its schedule changed would otherwise lose
    // every game of that day and never finish its season.
    if (allStarGame) m_notCounted = 1;

    for (CTeam* team : m_teams) {
        if (!team) continue;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (player->m_gameStatus < STATUS_TIRED) player->m_gameStatus = STATUS_AVAILABLE;
            if (player->m_dayToDay) player->m_gameStatus = STATUS_DAY_TO_DAY;
        }
    }

    const bool counts = !m_notCounted;
    if (haveTeams && !g_league->m_inPostseason && over && counts) UpdateTeamResults();
    if (haveTeams && over && counts) {
        // The book as the game found it, which the copies that import the
        // game hold its lines against.
        std::unique_ptr<CRecordBook> bookBefore;
        if (g_league->m_internetLeague) {
            bookBefore = std::make_unique<CRecordBook>();
            bookBefore->Load();
        }
        if (m_recordBroken && m_recordBook) m_recordBook->Save();
        WritePostGameHighlights();
        UpdateTeamFinances();
        std::vector<CPlayer*> asPlayed[2];
        for (int side = 0; side < 2; ++side) {
            CTeam* team = m_teams[side];
            ++team->m_nextStarter;
            if (team->m_nextStarter > team->m_rotationSize) team->m_nextStarter = 1;
            team->LoadOrganization();
            team->DailyUpdate(true);
            for (int i = 0; i < team->m_roster.GetSize(); ++i) asPlayed[side].push_back(team->m_roster[i]);
        }
        // The injured men's moves and the rosters made again around them are
        // part of the game's result: the other copies take the file as this
        // copy keeps the two teams, so it is written after them.
        {
            CGatheredNews news;
            for (int side = 0; side < 2; ++side)
                if (m_injuryOccurred[side]) m_teams[side]->AutoHandleInjuries();
            for (CMoveNewsLine& line : news.Take()) m_rosterNews.push_back(std::move(line));
        }
        if (g_league->m_internetLeague) {
            for (int side = 0; side < 2; ++side) SetExportedPlayers(m_teams[side], asPlayed[side]);
            // The news of the game's records, as every copy that imports its
            // file writes it, whether or not it is exported.
            WriteRecordNewsAsExported(*bookBefore);
            // The entries as the day found them and the day's bests the
            // game reached of them, as the copies that import it write them.
            if (m_recordBook) {
                m_recordBook->m_asTheDayFoundThem = bookBefore->m_asTheDayFoundThem;
                m_recordBook->Save();
            }
            if (AskYesNo("Export the results to a file ?", "(For internet league)", FirstFocus::Yes)) ExportResults();
        }
        for (int side = 0; side < 2; ++side) {
            CTeam* team = m_teams[side];
            team->LoadOrganization();
            team->ClearGameLines();
            if (!g_multiDaySim) team->SaveRosterPlayers();
            team->Save(team->m_number);
        }
    }

    for (int side = 0; side < 2; ++side) {
        for (int spot = 0; spot < 10; ++spot) m_spotHistory[side][spot].RemoveAll();
        m_pitchersUsed[side].RemoveAll();
        delete m_teams[side];
        m_teams[side] = nullptr;
    }
    delete m_park;
    m_park = nullptr;
    delete m_recordBook;
    m_recordBook = nullptr;

    if (shown) LoadParkBackground(0);

    // A game that does not count, or did not end, leaves no trace: every
    // player it could touch gets back the record and state he had when it
    // began. Unsaved progress of a longer simulation survives, and pointers
    // into the player array stay good.
    if (m_readyToPlay && (m_notCounted || !over)) RestorePlayerSnapshot();
    for (auto& entry : m_playerSnapshot) SpareSnapshots().push_back(std::move(entry.second));
    m_playerSnapshot.clear();
    m_injuryCandidates.RemoveAll();
}
