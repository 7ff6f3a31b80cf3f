/*
 * Carries a change of team numbers through what the league stores: schedule, trade offers, draft
 * order, record book, playoffs, players and the teams' text files. Each step asks a CTeamNumberMap
 * for the new number of an old one, and 0 means the team is gone. The records and the text files
 * have separate entry points, so several renumberings can be joined with After and the files moved
 * once. Numbers may swap or slide into each other, so tables and files indexed by team number are
 * copied whole before they are written back.
 */
#include "setup/TeamRenumbering.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "draft/DraftState.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "records/RecordBook.h"
#include "team/TradeProposal.h"

// Numbers outside the table, 0 included, give 0, so an empty slot stays empty without a test of
// its own.
int CTeamNumberMap::operator()(int oldNumber) const {
    if (oldNumber < 1 || oldNumber >= static_cast<int>(m_newOfOld.size())) return 0;
    return m_newOfOld[oldNumber];
}

// A team that is gone maps to 0 and so already breaks the identity.
bool CTeamNumberMap::IsIdentity() const {
    for (int n = 1; n < static_cast<int>(m_newOfOld.size()); ++n)
        if (m_newOfOld[n] != n) return false;
    return true;
}

// The earlier map is applied first, then this one: if earlier sends 5 to 4 and this sends 4 to 3,
// the result sends 5 to 3. A team gone in the earlier map stays gone, as 0 maps to 0.
CTeamNumberMap CTeamNumberMap::After(const CTeamNumberMap& earlier) const {
    std::vector<int> combined(earlier.m_newOfOld.size(), 0);
    for (int old = 1; old < static_cast<int>(combined.size()); ++old) combined[old] = (*this)(earlier(old));
    return CTeamNumberMap(std::move(combined));
}

namespace {

void RenumberSchedule(const CTeamNumberMap& map) {
    if (!IsFile(LeagueFilePath("schedule.dat"))) return;
    for (int n = 1; n <= 365; ++n) {
        auto day = std::make_unique<CScheduleDay>();
        day->Load(n);
        bool changed = false;
        for (CScheduledGame& game : day->m_games) {
            // Two zeros are an unused slot, which by itself does not make the day worth saving.
            if (game.m_homeTeam == 0 && game.m_visitorTeam == 0) continue;
            const int home = map(game.m_homeTeam);
            const int visitor = map(game.m_visitorTeam);
            if (home == 0 || visitor == 0) {
                // A game of a team that is gone can never be played or shown.
                game = CScheduledGame{};
            } else {
                game.m_homeTeam = static_cast<uint8_t>(home);
                game.m_visitorTeam = static_cast<uint8_t>(visitor);
            }
            changed = true;
        }
        if (changed) day->Save(n);
    }
}

void RenumberTradeOffers(const CTeamNumberMap& map) {
    const int count = ReadTradeOfferCount();
    for (int n = 1; n <= count; ++n) {
        CTradeProposal offer;
        offer.Load(n);
        const int a = map(offer.m_teamA);
        const int b = map(offer.m_teamB);
        // The offer is closed rather than removed, because offers are read by their position from
        // 1 to the count.
        if (a == 0 || b == 0) offer.m_closed = 1;
        offer.m_teamA = a;
        offer.m_teamB = b;
        offer.Save(n);
    }
}

void RenumberDraftOrder(const CTeamNumberMap& map) {
    if (!IsFile(LeagueFilePath("draft.dat"))) return;
    auto draft = std::make_unique<CDraftState>();
    draft->Load();
    // Gone teams leave the order; the later slots close up, and the pick on
    // the clock stays with its team.
    int kept = 0;
    int pick = draft->m_pick;
    for (int k = 0; k < CDraftState::kSlots; ++k) {
        const int team = draft->m_order[k];
        if (team == 0) continue;
        const int moved = map(team);
        if (moved == 0) {
            // m_pick counts from 1 and k from 0, so only teams before the pick pull it back. In
            // the order 3, 7, 5, 9 with pick 4, losing team 7 makes it pick 3, still the old team
            // 9. If the team on the clock itself goes, the pick stays and the next team moves into
            // it.
            if (k + 1 < draft->m_pick) --pick;
            continue;
        }
        draft->m_order[kept++] = moved;
    }
    for (int k = kept; k < CDraftState::kSlots; ++k) draft->m_order[k] = 0;
    draft->m_pick = pick;
    draft->Save();
}

void RenumberRecordBook(const CTeamNumberMap& map) {
    if (!IsFile(LeagueFilePath("records.dat"))) return;
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    // All blocks are copied and cleared first, so two teams that trade numbers both keep their
    // records. The copy counts from 0 and TeamBlock from 1; the block of a team that is gone is
    // not put back.
    const std::vector<CTeamRecords> old(book->m_teamRecords, book->m_teamRecords + RECORD_BOOK_TEAMS);
    for (int n = 1; n <= RECORD_BOOK_TEAMS; ++n) *book->TeamBlock(n) = CTeamRecords{};
    for (int n = 1; n <= RECORD_BOOK_TEAMS; ++n) {
        const int to = map(n);
        if (to >= 1 && to <= RECORD_BOOK_TEAMS) *book->TeamBlock(to) = old[n - 1];
    }
    book->Save();
}

// Changes g_league in memory only; RenumberTeams saves it afterwards.
void RenumberPlayoffs(const CTeamNumberMap& map) {
    CLeague& league = *g_league;
    for (auto& series : league.m_seriesTeams)
        for (uint8_t& team : series) team = static_cast<uint8_t>(map(team));
    league.m_championTeam = static_cast<int16_t>(map(league.m_championTeam));
}

void RenumberPlayers(const CTeamNumberMap& map) {
    // Notes a change only when the number really differs, so that players with nothing to move are
    // not saved again.
    auto follow = [&map](uint8_t& opponent, bool& changed) {
        if (opponent == 0) return;
        const int to = map(opponent);
        if (to == opponent) return;
        opponent = static_cast<uint8_t>(to);
        changed = true;
    };
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* player = g_allPlayers[i];
        if (player == nullptr) continue;
        bool changed = false;
        if (player->m_freeAgentOffer.m_team != 0) {
            const int to = map(player->m_freeAgentOffer.m_team);
            if (to == 0)
                player->m_freeAgentOffer = CContractTerms{};
            else
                player->m_freeAgentOffer.m_team = to;
            changed = true;
        }
        // The game logs name each game's opponent by number.
        for (CBattingLogRow& row : player->m_battingLog) follow(row.m_opponent, changed);
        for (CPitchingLogRow& row : player->m_pitchingLog) follow(row.m_opponent, changed);
        if (changed) player->Save(player->m_id);
    }
}

const char* const kTeamFileStems[] = {"tnews", "tinj", "ttrans", "tdev", "this"};

CString TeamFileName(const char* stem, int number) {
    CString name;
    name.Format("NEWS\\%s%d.txt", stem, number);
    return LeagueFilePath(name);
}

// True for an empty file as well; false only when it cannot be opened. Binary mode here and in
// WriteWhole keeps line ends as they are.
bool ReadWhole(const CString& path, std::string& text) {
    text.clear();
    FILE* file = FileOpen(path, "rb");
    if (file == nullptr) return false;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return true;
}

void WriteWhole(const CString& path, const std::string& text) {
    FILE* file = FileOpen(path, "wb");
    if (file == nullptr) return;
    // Opening for writing has already cut the file to nothing, so empty text leaves an empty file.
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

void RenumberHeadToHead(CTeam& team, const CTeamNumberMap& map) {
    // Sized 41 so that team numbers 1 to 40 index them directly. Results against teams that are
    // gone find no place here and drop out, and a new opponent starts at zero.
    uint8_t wins[41] = {};
    uint8_t losses[41] = {};
    for (int old = 1; old <= 40; ++old) {
        const int to = map(old);
        if (to < 1 || to > 40) continue;
        wins[to] = team.m_winsVsTeam[old];
        losses[to] = team.m_lossesVsTeam[old];
    }
    // Index 0 of the losses shares its stored byte with the wins against
    // team 40: only 1..40 are the team's.
    std::memcpy(team.m_winsVsTeam + 1, wins + 1, 40);
    std::memcpy(team.m_lossesVsTeam + 1, losses + 1, 40);
}

void RenumberTeamRecords(const CTeamNumberMap& map) {
    if (map.IsIdentity()) return;
    RenumberSchedule(map);
    RenumberTradeOffers(map);
    RenumberDraftOrder(map);
    RenumberRecordBook(map);
    RenumberPlayoffs(map);
    RenumberPlayers(map);
}

void RenumberTeamFiles(const CTeamNumberMap& map, int newCount) {
    if (map.IsIdentity()) return;
    // Covers both the numbers that were in use and those that will be, whichever reach further.
    const int highest = map.OldCount() > newCount ? map.OldCount() : newCount;
    // Inside a save unit what every file held is kept first, to be put back
    // unless the unit is saved.
    std::vector<std::string> written;
    for (const char* stem : kTeamFileStems)
        for (int n = 1; n <= highest; ++n) written.emplace_back(static_cast<const char*>(TeamFileName(stem, n)));
    NoteRewrittenFiles(written);
    for (const char* stem : kTeamFileStems) {
        // Everything is read before anything is written: a team may take the
        // number another one gives up.
        std::vector<std::string> texts(highest + 1);
        std::vector<bool> present(highest + 1, false);
        for (int old = 1; old <= map.OldCount(); ++old) present[old] = ReadWhole(TeamFileName(stem, old), texts[old]);
        for (int n = 1; n <= highest; ++n) {
            // Looks the map up backwards: which old team now has number n. It stays 0 when none
            // does.
            int from = 0;
            for (int old = 1; old <= map.OldCount(); ++old)
                if (map(old) == n) from = old;
            if (from != 0 && present[from])
                WriteWhole(TeamFileName(stem, n), texts[from]);
            else if (n <= map.OldCount() && present[n])
                WriteWhole(TeamFileName(stem, n), std::string());
        }
    }
}

// Blanks each record after the league's teams up to the end of the file, sparing the all-star
// places in use. With 9 teams and both all-star teams, 10 and 11 are kept and clearing starts at
// 12.
void ClearTeamRecordsPast(int teamCount, bool firstAllStars, bool secondAllStars) {
    const CString path = LeagueFilePath("Teams.dat");
    const std::vector<unsigned char> empty(CTeam::kSize, 0);
    std::vector<unsigned char> held(CTeam::kSize);
    for (int n = teamCount + 1;; ++n) {
        if ((n == teamCount + 1 && firstAllStars) || (n == teamCount + 2 && secondAllStars)) continue;
        const long long offset = static_cast<long long>(n) * CTeam::kSize;
        // Zeroed before each read so that a short last record is not compared with bytes of the
        // one before.
        std::fill(held.begin(), held.end(), 0);
        if (ReadFileBytes(path, offset, held.data(), CTeam::kSize) <= 0) break;
        if (held != empty) WriteFileBytes(path, offset, empty.data(), CTeam::kSize);
    }
}
