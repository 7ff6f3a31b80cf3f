// The game exchange file: the one-file result of a game of a league played
// on several computers.

#include "game/GameExport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/ExchangeSeal.h"
#include "data/Globals.h"
#include "data/League.h"
#include "game/Game.h"
#include "platform/files/File.h"
#include "records/RecordBook.h"
#include "scorebook/ExchangedRecordChecks.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

void WriteBytes(std::vector<unsigned char>& out, const std::vector<unsigned char>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Whether a part of the given tag begins at offset at.
bool PartTagAt(const std::vector<unsigned char>& bytes, size_t at, const char (&tag)[4]) {
    // The offset is compared with the size before the subtraction, which is unsigned and would
    // otherwise wrap to a huge count. Callers may therefore ask about an offset past the end and
    // simply get false.
    return at <= bytes.size() && bytes.size() - at >= 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The length of what follows the head of the part at offset at (its tag
// before it, the part's bytes after).
uint32_t PartLength(const std::vector<unsigned char>& bytes, size_t at) {
    // The length is stored low byte first in the four bytes after the tag, so 78 00 00 00 in hex
    // reads as 120. Nothing here checks the bounds: the caller must already know that eight bytes
    // lie at the offset.
    uint32_t length = 0;
    for (int k = 0; k < 4; ++k) length |= static_cast<uint32_t>(bytes[at + 4 + static_cast<size_t>(k)]) << (8 * k);
    return length;
}

// A man's line of the game as the file carries it.
CGameExchangeLine ExchangeLineOf(const CPlayer& player) {
    CGameExchangeLine line;
    line.m_battingLine = player.m_gameBatting;
    line.m_pitchingLine = player.m_gamePitching;
    line.m_playerId = player.m_id;
    // The cast keeps the low 16 bits and the wider field extends them with zeros, so a value of -1
    // goes into the file as 65535.
    line.m_injurySituation = static_cast<uint16_t>(player.m_gameInjurySituation);
    line.m_injuredInGame = player.m_injuredInGame;
    // Outlook and days are taken only for a man hurt in this game. For the others the file gets 0,
    // whatever the player object still holds.
    line.m_injuryOutlook = player.m_injuredInGame ? player.m_injuryOutlook : 0;
    line.m_reportedInjuryDays = player.m_injuredInGame ? player.m_reportedInjuryDays : 0;
    line.m_seasonMark = g_league->m_seasonMark;
    return line;
}

// One club's part: its team record, the roster count, the players' records one after another, then
// their game lines. The lines follow in the same roster order as the records, so the line at index
// i belongs to the record at index i.
void WriteTeamSection(std::vector<unsigned char>& out, CTeam* team) {
    WriteBytes(out, EncodeRecord(*team, CTeam::kSize));
    const int32_t n = team->m_roster.GetSize();
    const uint32_t count = static_cast<uint32_t>(n);
    // The count goes out low byte first whatever the machine's own order: 25 men give 19 00 00 00
    // in hex.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(count >> shift));
    for (int i = 0; i < n; ++i) WriteBytes(out, team->m_roster[i]->RecordBytes());
    for (int i = 0; i < n; ++i) WriteBytes(out, EncodeRecord(ExchangeLineOf(*team->m_roster[i]), CGameExchangeLine::kSize));
}

}  // namespace

bool CGame::WriteGameExchangeFile(const CString& path) {
    std::vector<unsigned char> bytes;
    // Side 0 is the away club and side 1 the home club, as the runs in the trailer show, so the
    // away club's section comes first.
    WriteTeamSection(bytes, m_teams[0]);
    WriteTeamSection(bytes, m_teams[1]);
    CExchangeTrailer trailer;
    trailer.m_homeRuns = m_runs[1];
    trailer.m_awayRuns = m_runs[0];
    // An id of 0 says that the game has no such pitcher.
    trailer.m_winningPitcherId = m_winningPitcher ? m_winningPitcher->m_id : 0;
    trailer.m_losingPitcherId = m_losingPitcher ? m_losingPitcher->m_id : 0;
    trailer.m_inningsPlayed = m_innings;
    trailer.m_restarted = m_restarted;
    trailer.m_writtenDay = static_cast<uint16_t>(g_league->m_currentDay);
    // Only the low byte of the year fits the field: 2024 is kept as 232.
    trailer.m_writtenYear = static_cast<uint8_t>(g_league->m_year & 0xFF);
    WriteBytes(bytes, EncodeRecord(trailer, CExchangeTrailer::kSize));
    if (g_league->m_internetLeague) {
        // The entries are those of the copy's day, which the game's news was
        // told against: the book as it now stands finds them as it did.
        auto book = std::make_unique<CRecordBook>();
        book->Load();
        CExchangeDayFound found;
        found.m_year = book->m_asTheDayFoundThem.m_year;
        found.m_dayOrder = book->m_asTheDayFoundThem.m_dayOrder;
        std::copy(std::begin(book->m_asTheDayFoundThem.m_entries), std::end(book->m_asTheDayFoundThem.m_entries),
                  std::begin(found.m_entries));
        WriteBytes(bytes, DayFoundBytes(found));
        // This section is written even with no farm lines, as a bare head of eight bytes with
        // length 0. RosterNewsAt finds the news only by stepping over it, so leaving it out would
        // hide any news written next.
        WriteBytes(bytes, FarmGamesBytes(m_farmLines));
        // A game after which no club's manager wrote a line is written as
        // before files carried them.
        if (!m_rosterNews.empty()) WriteBytes(bytes, RosterNewsBytes(m_rosterNews));
    }

    // The game's own save holds the file: a kill in its write leaves the
    // file of the game as it was, or the whole new one with its check.
    return WriteExchangeFile(path, std::move(bytes));
}

std::vector<unsigned char> DayFoundBytes(const CExchangeDayFound& found) {
    // The layout of the record starts at offset 8. The first eight bytes are filled below with the
    // tag and the length, which counts only what follows them.
    std::vector<unsigned char> bytes = EncodeRecord(found, CExchangeDayFound::kSize);
    std::memcpy(bytes.data(), CExchangeDayFound::kTag, 4);
    const uint32_t length = CExchangeDayFound::kBodySize;
    for (int k = 0; k < 4; ++k) bytes[4 + static_cast<size_t>(k)] = static_cast<unsigned char>(length >> (8 * k));
    return bytes;
}

CDayFoundRead ReadDayFound(const std::vector<unsigned char>& bytes, size_t at, CExchangeDayFound& found) {
    if (!PartTagAt(bytes, at, CExchangeDayFound::kTag) || bytes.size() - at < 8) return CDayFoundRead::None;
    // Once the tag and head are there, a part cut short is Unsound rather than None. This check
    // must come before DecodeRecord, which is told to read the full kSize bytes.
    if (bytes.size() - at < CExchangeDayFound::kSize) return CDayFoundRead::Unsound;
    if (PartLength(bytes, at) != CExchangeDayFound::kBodySize) return CDayFoundRead::Unsound;
    DecodeRecord(found, bytes.data() + at, CExchangeDayFound::kSize);
    // A year of 0 passes, but a day order of 0, which a fresh CExchangeDayFound holds, does not.
    if (found.m_year < 0 || found.m_dayOrder <= 0) return CDayFoundRead::Unsound;
    for (const CRecordAsTheDayFoundIt& entry : found.m_entries)
        if (!IsSoundDayFoundEntry(entry)) return CDayFoundRead::Unsound;
    return CDayFoundRead::Sound;
}

std::vector<unsigned char> FarmGamesBytes(const std::vector<CFarmGameLine>& lines) {
    std::vector<unsigned char> bytes(CExchangeFarmGames::kHeadSize);
    std::memcpy(bytes.data(), CExchangeFarmGames::kTag, 4);
    // The length covers the lines without the head: three lines give 360, and the section takes
    // 368 bytes.
    const uint32_t length = static_cast<uint32_t>(lines.size()) * CFarmGameLine::kSize;
    for (int k = 0; k < 4; ++k) bytes[4 + static_cast<size_t>(k)] = static_cast<unsigned char>(length >> (8 * k));
    for (const CFarmGameLine& line : lines) WriteBytes(bytes, EncodeRecord(line, CFarmGameLine::kSize));
    return bytes;
}

CFarmGamesRead ReadFarmGames(const std::vector<unsigned char>& bytes, size_t tailAt, size_t mostLines,
                             std::vector<CFarmGameLine>& lines) {
    lines.clear();
    size_t at = tailAt;
    // The day's records are stepped over by their fixed size, without a look at their length. If
    // they are cut short, the offset lands past the end and the next tag test answers None.
    if (PartTagAt(bytes, at, CExchangeDayFound::kTag)) at += CExchangeDayFound::kSize;
    if (!PartTagAt(bytes, at, CExchangeFarmGames::kTag) || bytes.size() - at < CExchangeFarmGames::kHeadSize)
        return CFarmGamesRead::None;
    const uint32_t length = PartLength(bytes, at);
    at += CExchangeFarmGames::kHeadSize;
    // The length must be whole lines of 120 bytes: 240 is two lines, 250 is refused. Bytes left
    // over after the lines are no error here, since the roster news may follow.
    if (length % CFarmGameLine::kSize != 0 || length / CFarmGameLine::kSize > mostLines || bytes.size() - at < length)
        return CFarmGamesRead::Unsound;
    // Keyed by man and level together: one man may have a line at level 1 and another at level 2,
    // but a second one at level 2 makes the section Unsound.
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < length / CFarmGameLine::kSize; ++i) {
        CFarmGameLine line;
        DecodeRecord(line, bytes.data() + at + i * CFarmGameLine::kSize, CFarmGameLine::kSize);
        const int id = line.m_playerId;
        // Ids count from 1, so id 1 is index 0 of g_allPlayers. The range tests must stand before
        // the indexing, and a single bad line empties the whole result.
        if (id < 1 || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1] || line.m_level < 1 || line.m_level > 3 ||
            !seen.emplace(id, line.m_level).second) {
            lines.clear();
            return CFarmGamesRead::Unsound;
        }
        lines.push_back(line);
    }
    return CFarmGamesRead::Sound;
}

namespace {

// Where the roster passes' news of a file would begin: after its farm games'
// lines, which follow the records as the day found them; 0 where the file
// carries no farm games' lines whole.
size_t RosterNewsAt(const std::vector<unsigned char>& bytes, size_t tailAt) {
    size_t at = tailAt;
    if (PartTagAt(bytes, at, CExchangeDayFound::kTag)) at += CExchangeDayFound::kSize;
    if (!PartTagAt(bytes, at, CExchangeFarmGames::kTag) || bytes.size() - at < CExchangeFarmGames::kHeadSize) return 0;
    const uint32_t length = PartLength(bytes, at);
    at += CExchangeFarmGames::kHeadSize;
    // The offset equals the file's size when the farm lines end the file. A real result is at
    // least 8, because a farm head lies before it, which leaves 0 free to mean none.
    return bytes.size() - at < length ? 0 : at + length;
}

}  // namespace

std::vector<unsigned char> RosterNewsBytes(const std::vector<CMoveNewsLine>& lines) {
    std::vector<unsigned char> bytes(CExchangeRosterNews::kHeadSize);
    std::memcpy(bytes.data(), CExchangeRosterNews::kTag, 4);
    PutNewsLines(bytes, lines, true);
    // The length is known only after PutNewsLines has added its bytes behind the head, so it is
    // filled in last.
    const uint32_t length = static_cast<uint32_t>(bytes.size()) - CExchangeRosterNews::kHeadSize;
    for (int k = 0; k < 4; ++k) bytes[4 + static_cast<size_t>(k)] = static_cast<unsigned char>(length >> (8 * k));
    return bytes;
}

CRosterNewsRead ReadRosterNews(const std::vector<unsigned char>& bytes, size_t tailAt, const int (&clubs)[2],
                               const CExchangeTrailer& trailer, std::vector<CMoveNewsLine>& lines) {
    lines.clear();
    const size_t at = RosterNewsAt(bytes, tailAt);
    // Which of the two tags is found decides whether the lines are read with days, and whether
    // those days are checked below.
    const bool dated = at != 0 && PartTagAt(bytes, at, CExchangeRosterNews::kTag);
    if (at == 0 || (!dated && !PartTagAt(bytes, at, CExchangeRosterNews::kUndatedTag)) ||
        bytes.size() - at < CExchangeRosterNews::kHeadSize)
        return CRosterNewsRead::None;
    const size_t from = at + CExchangeRosterNews::kHeadSize;
    // The news is the last part of a file, so its length must reach exactly to the end. One byte
    // more or less is Unsound, and the lines are then not read at all.
    if (bytes.size() - from != PartLength(bytes, at) ||
        !ReadNewsLines(bytes.data() + from, bytes.data() + bytes.size(), false, lines, dated))
        return CRosterNewsRead::Unsound;
    // Club 0 stands for the league's page. WrittenDay() drops the WRITTEN_ANEW bit: a stored
    // 0x8014 is day 20, so a line of day 21 is refused.
    for (const CMoveNewsLine& line : lines)
        if ((line.club != 0 && line.club != clubs[0] && line.club != clubs[1]) ||
            (dated && (line.day < 1 || line.day > trailer.WrittenDay()))) {
            lines.clear();
            return CRosterNewsRead::Unsound;
        }
    return CRosterNewsRead::Sound;
}

// This looks only at tags and lengths. Whether the values inside the parts make sense is left to
// the three Read functions.
bool IsGameFileTailAsWritten(const std::vector<unsigned char>& bytes, size_t tailAt, bool checked) {
    if (tailAt == bytes.size()) return true;
    const size_t farmAt = tailAt + CExchangeDayFound::kSize;
    // Without the day's records a tail passes only in an unchecked file, and only if no farm tag
    // lies where it would stand after them.
    if (!PartTagAt(bytes, tailAt, CExchangeDayFound::kTag))
        return !checked && !PartTagAt(bytes, farmAt, CExchangeFarmGames::kTag);
    // Ending exactly after the day's records is accepted. An offset beyond the end means those
    // records were cut short.
    if (farmAt >= bytes.size()) return farmAt == bytes.size();
    const size_t newsAt = RosterNewsAt(bytes, tailAt);
    if (newsAt == 0) return false;
    if (newsAt == bytes.size()) return true;
    return (PartTagAt(bytes, newsAt, CExchangeRosterNews::kTag) ||
            PartTagAt(bytes, newsAt, CExchangeRosterNews::kUndatedTag)) &&
           bytes.size() - newsAt >= CExchangeRosterNews::kHeadSize &&
           bytes.size() - newsAt - CExchangeRosterNews::kHeadSize == PartLength(bytes, newsAt);
}

// The news is told from the same exchange lines that the file carries, built by ExchangeLineOf,
// and not from the players directly. The book passed in must be the one from before the game's
// records were entered.
void CGame::WriteRecordNewsAsExported(CRecordBook& bookBefore) {
    std::vector<CGameExchangeLine> lines[2];
    CExchangedSideLines sides[2];
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = m_teams[side];
        for (int i = 0; i < team->m_roster.GetSize(); ++i) lines[side].push_back(ExchangeLineOf(*team->m_roster[i]));
        // The pointers are taken in a second loop, once the side's vector is complete, because a
        // growing vector may move its elements. They hold until the function returns.
        for (const CGameExchangeLine& line : lines[side]) sides[side].push_back(&line);
    }
    const CExchangedRecordChecks checks = {&bookBefore, m_recordTakers.GameOrder(), GameMonth(), GameDayOfMonth()};
    CheckExchangedBattingLines(checks, m_teams, sides, m_innings);
    CheckExchangedPitchingLines(checks, m_teams, sides);
}

void CGame::ExportResults() {
    // Game 12 goes to GAME12.EXP in the EXPIMP folder of the league.
    const CString path = g_appFolder + g_leagueFolder + "\\EXPIMP\\GAME" + IntToText(m_gameNumber) + ".EXP";
    if (!WriteGameExchangeFile(path)) {
        ShowPathMessage("The results could not be saved to", "", path);
        return;
    }
    ShowPathMessage("Results saved to", "", path);
}
