// The import of a game played on another copy of an internet league.

#include "exchange/GameImport.h"

#include <cstring>
#include <functional>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/ExchangeDate.h"
#include "data/ExchangeSeal.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Organisations.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "data/TeamFile.h"
#include "exchange/GameFileFields.h"
#include "exchange/GameFileMoves.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "season/Standings.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

CObjectArray g_importedGameLines[2];

namespace {

constexpr int kTeamBytes = CTeam::kSize;
constexpr int kPlayerBytes = CPlayer::RECORD_SIZE;
constexpr int kLineBytes = CGameExchangeLine::kSize;
constexpr int kTrailerBytes = CExchangeTrailer::kSize;
// A section lists the players of one team's game roster, never more than an
// organisation holds.
constexpr int kMostPlayers = CTeam::kOrganizationSlots;
constexpr long long kLongestFile = 2LL * (kTeamBytes + 4 + static_cast<long long>(kMostPlayers) * (kPlayerBytes + kLineBytes)) +
                                   kTrailerBytes + CExchangeDayFound::kSize + CExchangeFarmGames::kHeadSize +
                                   2LL * kMostPlayers * CFarmGameLine::kSize + CExchangeRosterNews::kHeadSize +
                                   kLongestMoveNews;
// The most lines of farm games a file carries: one a man of its two
// organisations.
constexpr size_t kMostFarmLines = 2 * static_cast<size_t>(kMostPlayers);

// Where the parts of a checked file lie.
struct CExchangeSectionPlace {
    long long teamAt = 0;
    int teamNumber = 0;
    int players = 0;
    long long playersAt = 0;
    long long linesAt = 0;
};

struct CExchangeFilePlaces {
    CExchangeSectionPlace sections[2];
    CExchangeTrailer trailer;
    // Where the trailer ends.
    long long TailAt() const {
        return sections[1].linesAt + static_cast<long long>(sections[1].players) * kLineBytes + kTrailerBytes;
    }
};

int32_t ReadInt32(const unsigned char* bytes) {
    int32_t value = 0;
    CRecordDecoder(bytes, 4).Field(0, value);
    return value;
}

bool IsPlayerId(long long id) { return id >= 1 && id <= g_allPlayers.GetSize() && g_allPlayers[static_cast<int>(id) - 1]; }

// The file comes from another copy of the league: every count, number and id
// is checked against this league before anything is written, so that a
// damaged file leaves the league as it was. Bytes after the trailer are
// ignored: an exchange file written over an earlier, longer one by a copy
// that wrote files in place (before they carried their check) keeps the old
// tail.
bool CheckExchangeFile(const std::vector<unsigned char>& bytes, CExchangeFilePlaces& places) {
    const long long size = static_cast<long long>(bytes.size());
    std::unique_ptr<CPlayer> player = std::make_unique<CPlayer>();
    long long at = 0;
    for (int side = 0; side < 2; ++side) {
        CExchangeSectionPlace& place = places.sections[side];
        if (size - at < kTeamBytes + 4) return false;
        if (!CTeam::IsSoundExchangeRecord(bytes.data() + at, kTeamBytes)) return false;
        CTeam* team = new CTeam;
        DecodeRecord(*team, bytes.data() + at, kTeamBytes);
        const int number = team->m_number;
        const int subLeague = team->m_subLeague;
        delete team;
        if (number < 1 || number > g_league->m_teamCount || subLeague > 1) return false;
        place.teamAt = at;
        place.teamNumber = number;
        const int32_t players = ReadInt32(bytes.data() + at + kTeamBytes);
        if (players < 0 || players > kMostPlayers) return false;
        place.players = players;
        at += kTeamBytes + 4;
        if (size - at < static_cast<long long>(players) * (kPlayerBytes + kLineBytes)) return false;
        place.playersAt = at;
        place.linesAt = at + static_cast<long long>(players) * kPlayerBytes;
        for (int i = 0; i < players; ++i) {
            int16_t id = 0;
            CRecordDecoder(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes, kPlayerBytes)
                .Field(1958, id);
            if (!IsPlayerId(id)) return false;
            // His ratings go into this league's games: a damaged one must not.
            player->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            if (!IsSoundPlayerRecord(*player)) return false;
            // A line belongs to the player record in the same place.
            CGameExchangeLine line;
            DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
            if (line.m_playerId != id) return false;
        }
        at = place.linesAt + static_cast<long long>(players) * kLineBytes;
    }
    if (places.sections[0].teamNumber == places.sections[1].teamNumber) return false;
    if (size - at < kTrailerBytes) return false;
    DecodeRecord(places.trailer, bytes.data() + at, kTrailerBytes);
    const CExchangeTrailer& trailer = places.trailer;
    if (trailer.m_winningPitcherId != 0 && !IsPlayerId(trailer.m_winningPitcherId)) return false;
    if (trailer.m_losingPitcherId != 0 && !IsPlayerId(trailer.m_losingPitcherId)) return false;
    return true;
}

// Whether a man's totals hold the game's line: every count of the line is
// within his season's, or within his postseason's.
template <class Totals>
bool HoldsBatting(const Totals& totals, const CBattingLine& line) {
    return totals.m_games >= line.m_games && totals.m_atBats >= line.m_atBats && totals.m_hits >= line.m_hits &&
           totals.m_runs >= line.m_runs && totals.m_homeRuns >= line.m_homeRuns && totals.m_walks >= line.m_walks &&
           totals.m_strikeouts >= line.m_strikeouts;
}
template <class Totals>
bool HoldsPitching(const Totals& totals, const CPitchingLine& line) {
    return totals.m_games >= line.m_games && totals.m_hits >= line.m_hits && totals.m_runs >= line.m_runs &&
           totals.m_strikeouts >= line.m_strikeouts && totals.m_walks >= line.m_walks &&
           totals.m_wins >= line.m_wins && totals.m_losses >= line.m_losses;
}

// A man's name or birthday that is this league's man's cut short by zeros:
// the same man, whose record lost a block (another league's man of the id
// differs otherwise).
bool CutShortOf(const CPlayer& sent, const CPlayer& own) {
    const std::pair<CString, CString> names[] = {{sent.FirstName(), own.FirstName()}, {sent.LastName(), own.LastName()}};
    for (const auto& [file, here] : names)
        if (file.GetLength() < here.GetLength() && here.Left(file.GetLength()) == file) return true;
    return (sent.m_birthYear == 0 && own.m_birthYear != 0) || (sent.m_birthMonth == 0 && own.m_birthMonth != 0) ||
           (sent.m_birthDay == 0 && own.m_birthDay != 0);
}

// The result of a file is its lines': the runs, hits, strikeouts, walks and
// batters of one side's lines are those its opponents' pitchers allowed, and
// the runs the result's; the outs the pitchers got fit the innings played;
// and the decisions of the lines are the result's. Its writer makes them so
// in every file, with its check or without.
bool ResultIsItsLines(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places) {
    struct CSideTotals {
        int runs = 0, hits = 0, strikeouts = 0, walks = 0, batters = 0;  // as batters
        int runsAllowed = 0, hitsAllowed = 0, strikeoutsMade = 0, walksAllowed = 0, battersFaced = 0, outs = 0;
    };
    CSideTotals totals[2];
    const CExchangeTrailer& trailer = places.trailer;
    int winners = 0, losers = 0;
    for (int side = 0; side < 2; ++side) {
        const CExchangeSectionPlace& place = places.sections[side];
        for (int i = 0; i < place.players; ++i) {
            CGameExchangeLine line;
            DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
            const CBattingLine& batting = line.m_battingLine;
            const CPitchingLine& pitching = line.m_pitchingLine;
            CSideTotals& own = totals[side];
            own.runs += batting.m_runs;
            own.hits += batting.m_hits;
            own.strikeouts += batting.m_strikeouts;
            own.walks += batting.m_walks;
            own.batters += batting.m_plateAppearances;
            own.runsAllowed += pitching.m_runs;
            own.hitsAllowed += pitching.m_hits;
            own.strikeoutsMade += pitching.m_strikeouts;
            own.walksAllowed += pitching.m_walks;
            own.battersFaced += pitching.m_battersFaced;
            own.outs += 3 * pitching.m_innings + pitching.m_thirds;
            if (pitching.m_wins != 0 && (++winners > 1 || line.m_playerId != trailer.m_winningPitcherId)) return false;
            if (pitching.m_losses != 0 && (++losers > 1 || line.m_playerId != trailer.m_losingPitcherId)) return false;
        }
    }
    if ((trailer.m_winningPitcherId != 0) != (winners == 1) || (trailer.m_losingPitcherId != 0) != (losers == 1))
        return false;
    const int runs[2] = {trailer.m_awayRuns, trailer.m_homeRuns};
    const long long innings = trailer.m_inningsPlayed;
    for (int side = 0; side < 2; ++side) {
        const CSideTotals& batters = totals[side];
        const CSideTotals& pitchers = totals[1 - side];
        if (batters.runs != runs[side] || pitchers.runsAllowed != runs[side] || batters.hits != pitchers.hitsAllowed ||
            batters.strikeouts != pitchers.strikeoutsMade || batters.walks != pitchers.walksAllowed ||
            batters.batters != pitchers.battersFaced)
            return false;
        // The last inning may end before its third out, or its bottom half
        // go unplayed.
        if (pitchers.outs > 3 * innings || pitchers.outs < 3 * (innings - 1)) return false;
    }
    return true;
}

// A file that carries no check of its whole (a copy wrote it before files
// carried one, or cleared it) is held to what its writer makes agree in it,
// so that a block of it lost to zeros is refused as damage rather than taken:
// each club record agrees with itself; each side's men are its
// organisation's, each once, with a man its game's end released beside them;
// all lines carry one season's mark; and every man agrees with himself and
// his totals hold his line of the game. (Its result is its lines', as in
// every file.)
bool AgreesWithItself(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places) {
    bool markSeen = false;
    uint32_t mark = 0;
    std::unique_ptr<CTeam> team = std::make_unique<CTeam>();
    std::unique_ptr<CPlayer> sent = std::make_unique<CPlayer>();
    for (int side = 0; side < 2; ++side) {
        const CExchangeSectionPlace& place = places.sections[side];
        DecodeRecord(*team, bytes.data() + place.teamAt, kTeamBytes);
        if (!TeamRecordAgrees(*team)) return false;
        std::set<int> organisation, listed;
        for (uint16_t id : team->m_organization)
            if (id != 0) organisation.insert(id);
        for (int i = 0; i < place.players; ++i) {
            sent->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            if (!listed.insert(sent->m_id).second) return false;
            if (!organisation.count(sent->m_id) && !sent->m_isFreeAgent) return false;
            if (!PlayerRecordAgrees(*sent) || CutShortOf(*sent, *g_allPlayers[sent->m_id - 1])) return false;
            CGameExchangeLine line;
            DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
            if (markSeen && line.m_seasonMark != mark) return false;
            markSeen = true;
            mark = line.m_seasonMark;
            const CBattingLine& batting = line.m_battingLine;
            const CPitchingLine& pitching = line.m_pitchingLine;
            if (!HoldsBatting(sent->m_seasonBatting, batting) && !HoldsBatting(sent->m_postseasonBatting, batting))
                return false;
            if (!HoldsPitching(sent->m_seasonPitching, pitching) && !HoldsPitching(sent->m_postseasonPitching, pitching))
                return false;
        }
        for (int id : organisation)
            if (!listed.count(id)) return false;
    }
    return true;
}

// What the checks of a file say: its fields, its check of its whole, and
// without one what its contents make agree.
enum class CFileVerdict { Sound, Damaged, Invalid };

CFileVerdict JudgeExchangeFile(const std::vector<unsigned char>& bytes, CExchangeFilePlaces& places) {
    const ExchangeSeal seal = ReadExchangeSeal(bytes);
    if (seal == ExchangeSeal::Damaged) return CFileVerdict::Damaged;
    if (!CheckExchangeFile(bytes, places)) return CFileVerdict::Invalid;
    // The bytes after the trailer of a checked file are its writer's, and
    // so are those of any file that carries a part there: a part its writer
    // never writes, or bytes after the last, is damage, not a file of a copy
    // that wrote fewer parts.
    const size_t tailAt = static_cast<size_t>(places.TailAt());
    if (!IsGameFileTailAsWritten(bytes, tailAt, seal == ExchangeSeal::Sound)) return CFileVerdict::Invalid;
    CExchangeDayFound found;
    if (seal == ExchangeSeal::Sound && ReadDayFound(bytes, tailAt, found) == CDayFoundRead::Unsound)
        return CFileVerdict::Invalid;
    // Its farm games' lines are judged even without the check, which no
    // writer of them leaves out.
    std::vector<CFarmGameLine> farmLines;
    if (ReadFarmGames(bytes, tailAt, kMostFarmLines, farmLines) == CFarmGamesRead::Unsound)
        return CFileVerdict::Invalid;
    std::vector<CMoveNewsLine> rosterNews;
    if (ReadRosterNews(bytes, tailAt, {places.sections[0].teamNumber, places.sections[1].teamNumber}, places.trailer,
                       rosterNews) ==
        CRosterNewsRead::Unsound)
        return CFileVerdict::Invalid;
    if (!ResultIsItsLines(bytes, places)) return CFileVerdict::Damaged;
    if (seal == ExchangeSeal::None && !AgreesWithItself(bytes, places)) return CFileVerdict::Damaged;
    return CFileVerdict::Sound;
}

// Reads the whole file; false when it cannot be read or is longer than any
// exchange file can be.
bool ReadExchangeFile(const CString& path, std::vector<unsigned char>& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    const long long length = file.GetLength();
    if (length < 0 || length > kLongestFile) {
        file.Close();
        return false;
    }
    bytes.assign(static_cast<size_t>(length), 0);
    const unsigned read = length > 0 ? file.Read(bytes.data(), static_cast<unsigned>(length)) : 0;
    file.Close();
    return read == static_cast<unsigned>(length);
}

// The lines of the roster passes the clubs' managers made around the game,
// written as the copy that played it wrote them, each under the day it was
// written on there (a file that does not say: under today's). A game played
// without moves this copy holds of its clubs (sentMoves, the file's counts of
// them) was played before them: its lines stand before theirs, as they do in
// the copy that played it and took the moves after.
void WriteRosterNews(const std::vector<CMoveNewsLine>& lines, int away, int home, const int (&sentMoves)[2]) {
    if (lines.empty()) return;
    auto clubs = std::make_unique<CTeam[]>(2);
    clubs[0].Load(away);
    clubs[1].Load(home);
    const std::vector<CMoveNewsLine> written = WriteNewsLines(lines, {&clubs[0], &clubs[1]});
    const std::array<CGameClubMoves, 2> moves = {{{away, sentMoves[0], clubs[0].m_moveCount},
                                                  {home, sentMoves[1], clubs[1].m_moveCount}}};
    PutBeforeTheMovesItLacked(written, moves);
    for (int side = 0; side < 2; ++side) clubs[side].Save(clubs[side].m_number);
}

void StoreSection(const std::vector<unsigned char>& bytes, const CExchangeSectionPlace& place, int side) {
    CTeam* team = new CTeam;
    DecodeRecord(*team, bytes.data() + place.teamAt, kTeamBytes);
    // The club's transactions page here holds the lines this copy wrote of
    // its moves and its manager's roster passes (the file's among them),
    // which may be more or fewer than the file's copy held when it wrote the
    // file: the day of its last heading is this copy's, so that the next
    // line of another day comes under its heading, as where it was made.
    if (g_league->m_internetLeague) {
        auto here = std::make_unique<CTeam>();
        here->Load(team->m_number);
        team->m_lastTransactionNewsDay = here->m_lastTransactionNewsDay;
    }
    team->Save(team->m_number);
    delete team;

    // Only the stored record of the player in memory changes: his state in a
    // game of this run stays as it was.
    CPlayer* player = new CPlayer;
    for (int i = 0; i < place.players; ++i) {
        const unsigned char* record = bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes;
        player->ReadRecordBytes(record);
        player->Save(player->m_id);
        g_allPlayers[player->m_id - 1]->ReadRecordBytes(record);
    }
    delete player;

    for (int i = 0; i < place.players; ++i) {
        CGameExchangeLine* line = new CGameExchangeLine;
        DecodeRecord(*line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
        g_importedGameLines[side].Add(line);
    }
}

using CGameFileRefusal = CExchangeRefusal;

// A file changed or cut on its way.
CGameFileRefusal DamagedFileRefusal() {
    return {"This file is damaged :", {{"It is not as its copy wrote it : copy", "the file from that copy again !"}}};
}

// Why a sound file is not the result of this game of this league, or no
// reason when it is. The file names neither its league nor its game: a file
// of another league, or of another game copied under this game's name, shows
// only in teams other than the slot's or in players other than this league's
// men of the same ids. Players are not held to their teams' rosters, since a
// trade of the league may have moved them.
CGameFileRefusal ForeignFileReason(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places,
                                   int gameId, const CScheduleDay& day) {
    CGameFileRefusal refusal;
    bool scheduled = false;
    for (const CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId != gameId) continue;
        scheduled = true;
        if (slot.m_visitorTeam != places.sections[0].teamNumber || slot.m_homeTeam != places.sections[1].teamNumber) {
            refusal.reason = "The teams are not this game's :";
            return refusal;
        }
    }
    if (!scheduled) {
        refusal.reason = "This game is not on this day :";
        return refusal;
    }
    // The first man who differs is named as the file and this copy have him,
    // so that an edit of the player editor can be made in both copies alike.
    std::unique_ptr<CPlayer> sent = std::make_unique<CPlayer>();
    for (const CExchangeSectionPlace& place : places.sections)
        for (int i = 0; i < place.players; ++i) {
            sent->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            const CPlayer& own = *g_allPlayers[sent->m_id - 1];
            if (IsSamePerson(*sent, own)) continue;
            refusal.reason = "The players are not this league's :";
            refusal.details = {PlayerBox(*sent, "in the file"), PlayerBox(own, "here")};
            return refusal;
        }
    return refusal;
}

// The file's two teams in place of this copy's must leave every player of
// their organisations in one organisation: a trade of the other copy comes
// in by the team files of both its teams, before the games of either. Only
// a man whom the game's end released (an injury that ended his career) may
// leave: the file carries his record as a free agent beside his old team's.
CGameFileRefusal OrganisationReason(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places) {
    CGameFileRefusal refusal;
    auto away = std::make_unique<CTeam>(), home = std::make_unique<CTeam>();
    DecodeRecord(*away, bytes.data() + places.sections[0].teamAt, kTeamBytes);
    DecodeRecord(*home, bytes.data() + places.sections[1].teamAt, kTeamBytes);
    std::vector<int> released;
    std::unique_ptr<CPlayer> sent = std::make_unique<CPlayer>();
    const CTeam* teams[2] = {away.get(), home.get()};
    for (int side = 0; side < 2; ++side) {
        const CExchangeSectionPlace& place = places.sections[side];
        for (int i = 0; i < place.players; ++i) {
            sent->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            const uint16_t* first = teams[side]->m_organization;
            const uint16_t* last = first + CTeam::kOrganizationSlots;
            if (sent->m_isFreeAgent && std::find(first, last, sent->m_id) == last) released.push_back(sent->m_id);
        }
    }
    const COrganisationClash clash = FindOrganisationClash({away.get(), home.get()}, true, released);
    if (clash.playerId == 0) return refusal;
    refusal.reason = clash.dropped ? "A player would be left without a team :" : "A player is with another team here :";
    refusal.details = {{ClashPlayerLine(clash), ClashTeamLine(clash, "Import the team file of ", " first !")}};
    return refusal;
}

// The file carries neither the box score nor the log of the game: both pages
// say so and where they are, in place of the pages of a game of an earlier
// season that had the same id.
void WriteImportedGamePages(int gameId) {
    const CString id = IntToText(gameId);
    const CString note = "Game " + id + " was imported from the file GAME" + id + ".EXP.\n\n" +
                         "Its box score and game log are kept by the copy\nof the league that played the game.\n";
    for (const char* page : {"\\BOX\\box", "\\BOX\\log"}) {
        const CString path = g_appFolder + g_leagueFolder + page + id + ".txt";
        // Written anew: a save of the import that fails takes it back.
        NoteSideFile(path, true);
        FILE* file = FileOpen(path, "wt");
        if (!file) continue;  // the game goes in without its note
        std::fputs(note, file);
        std::fclose(file);
    }
}

// A game this copy holds already: its result, its players' lines and the
// series win it gave are in, and must not come in twice.
CGameFileRefusal PlayedGameReason(int gameId, const CScheduleDay& day) {
    for (const CScheduledGame& slot : day.m_games)
        if (slot.m_gameId == gameId && slot.m_played) return {"This game has been played here already :", {}};
    return {};
}

// Whether the file's record of a man who played in its game holds a game
// more than his record here, in each kind of line the game added to: with a
// game of his club that this copy holds and the file's writer did not, it
// holds no more than here.
bool CountsTheGame(const CPlayer& sent, const CPlayer& own, const CGameExchangeLine& line) {
    const bool post = g_league->m_inPostseason != 0;
    const int sentBatting = post ? sent.m_postseasonBatting.m_games : sent.m_seasonBatting.m_games;
    const int ownBatting = post ? own.m_postseasonBatting.m_games : own.m_seasonBatting.m_games;
    const int sentPitching = post ? sent.m_postseasonPitching.m_games : sent.m_seasonPitching.m_games;
    const int ownPitching = post ? own.m_postseasonPitching.m_games : own.m_seasonPitching.m_games;
    return (line.m_battingLine.m_games == 0 || sentBatting > ownBatting) &&
           (line.m_pitchingLine.m_games == 0 || sentPitching > ownPitching);
}

constexpr int kBoxLineWidth = 290;

// A line of a message box, its middle part cut to fit the box.
CString BoxLine(const CString& head, const CString& part, const CString& tail) {
    SelectFontIndex(1);
    return FitText(head, part, tail, kBoxLineWidth);
}

// A club as the cards of the schedule name it.
CString ScheduleName(int team) {
    std::unique_ptr<CTeam> record = std::make_unique<CTeam>();
    record->Load(team);
    return TeamShortName(record.get());
}

// "Game 9 of 4/4, Forgers at Rockets" and tail, as the schedule shows the game.
CString GameLine(const CScheduleDay& day, const CScheduledGame& slot, const char* tail) {
    return BoxLine("Game " + IntToText(slot.m_gameId) + " of " + DateOf(day) + ", ",
                   ScheduleName(slot.m_visitorTeam) + " at " + ScheduleName(slot.m_homeTeam), tail);
}

// The last game of the schedule that this copy holds of the team, other than
// gameId: named when no man's game log shows which game the file lacks.
CString LastHeldGame(int team, int gameId) {
    CString named = BoxLine("A game of ", ScheduleName(team), ",");
    VisitScheduleDays(1, [&](int, const CScheduleDay& day) {
        for (const CScheduledGame& slot : day.m_games)
            if (slot.m_played && slot.m_gameId > 0 && slot.m_gameId != gameId &&
                (slot.m_homeTeam == team || slot.m_visitorTeam == team))
                named = GameLine(day, slot, ",");
        return true;
    });
    return named;
}

// One row of a man's game log: its bytes, and the date and opponent of the
// game it stands for.
struct CLogRow {
    std::array<unsigned char, 16> bytes{};
    int month = 0;
    int day = 0;
    int opponent = 0;
};

// The games that a man's logs in the file and here show and the other's do
// not: rows only the file has, beside the row of the file's own game, and
// rows only this copy has.
struct CLogDifference {
    std::vector<CLogRow> onlyInFile;
    std::vector<CLogRow> onlyHere;
};

template <class Row, int N>
std::vector<CLogRow> SortedRows(const Row (&rows)[N], int count) {
    static_assert(Row::SIZE <= 16);
    std::vector<CLogRow> sorted(static_cast<size_t>(std::clamp(count, 0, N)));
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Row& row = rows[i];
        EncodeRecordInto(row, sorted[i].bytes.data(), Row::SIZE);
        sorted[i].month = row.m_month;
        sorted[i].day = row.m_day;
        sorted[i].opponent = row.m_opponent;
    }
    std::sort(sorted.begin(), sorted.end(), [](const CLogRow& a, const CLogRow& b) { return a.bytes < b.bytes; });
    return sorted;
}

// A full log lets its oldest rows go: the rows it lacks then say nothing,
// and it is left out.
template <class Row, int N>
void CompareLog(const Row (&sent)[N], int sentCount, const Row (&own)[N], int ownCount, const CScheduleDay& today,
                int opponent, CLogDifference& difference) {
    if (sentCount >= N || ownCount >= N) return;
    const std::vector<CLogRow> file = SortedRows(sent, sentCount), here = SortedRows(own, ownCount);
    auto less = [](const CLogRow& a, const CLogRow& b) { return a.bytes < b.bytes; };
    std::vector<CLogRow> onlyInFile;
    std::set_difference(file.begin(), file.end(), here.begin(), here.end(), std::back_inserter(onlyInFile), less);
    std::set_difference(here.begin(), here.end(), file.begin(), file.end(), std::back_inserter(difference.onlyHere),
                        less);
    const auto thisGame = std::find_if(onlyInFile.begin(), onlyInFile.end(), [&](const CLogRow& row) {
        return row.month == today.m_month && row.day == today.m_dayOfMonth && row.opponent == opponent;
    });
    if (thisGame != onlyInFile.end()) onlyInFile.erase(thisGame);
    difference.onlyInFile.insert(difference.onlyInFile.end(), onlyInFile.begin(), onlyInFile.end());
}

// The first game of the schedule that one of the rows stands for: on the
// row's date, with the row's opponent, held here or not as asked, other than
// gameId. False when the schedule has none such. The schedule is read once.
bool FindGameOfRows(const std::vector<CLogRow>& rows, bool held, int gameId, CScheduleDay& found, int& foundSlot) {
    if (rows.empty()) return false;
    bool any = false;
    VisitScheduleDays(1, [&](int, const CScheduleDay& day) {
        for (const CLogRow& row : rows) {
            if (day.m_month != row.month || day.m_dayOfMonth != row.day) continue;
            for (int slot = 0; slot < CScheduleDay::kSlots && !any; ++slot) {
                const CScheduledGame& game = day.m_games[slot];
                if (game.m_gameId <= 0 || game.m_gameId == gameId || (game.m_played != 0) != held) continue;
                if (game.m_homeTeam != row.opponent && game.m_visitorTeam != row.opponent) continue;
                found = day;
                foundSlot = slot;
                any = true;
            }
        }
        return !any;
    });
    return any;
}

// The rows the logs of the file's men and of this copy's show and the
// other's do not; each man is also handed to visit.
template <class Visit>
CLogDifference CompareMensLogs(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places,
                               const CScheduleDay& today, Visit visit) {
    CLogDifference difference;
    std::unique_ptr<CPlayer> sent = std::make_unique<CPlayer>();
    for (int side = 0; side < 2; ++side) {
        const CExchangeSectionPlace& place = places.sections[side];
        const int opponent = places.sections[1 - side].teamNumber;
        for (int i = 0; i < place.players; ++i) {
            sent->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            const CPlayer& own = *g_allPlayers[sent->m_id - 1];
            CompareLog(sent->m_battingLog, sent->BattingLogCount(), own.m_battingLog, own.BattingLogCount(), today,
                       opponent, difference);
            CompareLog(sent->m_pitchingLog, sent->PitchingLogCount(), own.m_pitchingLog, own.PitchingLogCount(), today,
                       opponent, difference);
            visit(place, i, *sent, own);
        }
    }
    return difference;
}
CLogDifference CompareMensLogs(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places,
                               const CScheduleDay& today) {
    return CompareMensLogs(bytes, places, today, [](const CExchangeSectionPlace&, int, const CPlayer&, const CPlayer&) {});
}

// Whether every row stands for a game of the schedule, other than gameId,
// that this copy does not hold. The schedule is read once.
bool RowsStandForGamesNotHeld(const std::vector<CLogRow>& rows, int gameId) {
    std::vector<bool> found(rows.size(), false);
    size_t left = rows.size();
    if (left == 0) return true;
    VisitScheduleDays(1, [&](int, const CScheduleDay& day) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (found[i] || day.m_month != rows[i].month || day.m_dayOfMonth != rows[i].day) continue;
            for (const CScheduledGame& game : day.m_games)
                if (game.m_gameId > 0 && game.m_gameId != gameId && !game.m_played &&
                    (game.m_homeTeam == rows[i].opponent || game.m_visitorTeam == rows[i].opponent)) {
                    found[i] = true;
                    --left;
                    break;
                }
        }
        return left > 0;
    });
    return left == 0;
}

// A file without its check whose men's logs hold a row, beside the row of
// its own game, that stands for no game this copy lacks: a game held here
// with other figures, or a date or opponent of no game. Copies that part
// show only whole games in each other's logs; such a row is damage, and is
// said as such before the logs are read for advice that sends a user to
// the other copy's folder.
bool LogsShowDamage(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places, int gameId,
                    const CScheduleDay& today) {
    return !RowsStandForGamesNotHeld(CompareMensLogs(bytes, places, today).onlyInFile, gameId);
}

const char* const kTakesBackAGame = "This file would take back a game :";

// A file holds whole team and player records as they stood when its game
// ended; the games its men had played by then show in their game logs. A
// game held here that they lack would be taken back: its clubs would lose
// it from their standings and its men from their lines. A game they hold
// that this copy does not would come in without its result, its news and
// its records, and its own file, met later, would take this one back: that
// file comes in first.
CGameFileRefusal GamesHeldReason(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places,
                                 int gameId, const CScheduleDay& today) {
    CGameFileRefusal refusal;
    int shortTeam = 0;
    const CLogDifference difference = CompareMensLogs(
        bytes, places, today, [&](const CExchangeSectionPlace& place, int i, const CPlayer& sent, const CPlayer& own) {
            CGameExchangeLine line;
            DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
            if (shortTeam == 0 && !CountsTheGame(sent, own, line)) shortTeam = place.teamNumber;
        });
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    int slot = 0;
    CString takenBack;
    if (FindGameOfRows(difference.onlyHere, true, gameId, *day, slot))
        takenBack = GameLine(*day, day->m_games[slot], ",");
    else if (shortTeam != 0)
        takenBack = LastHeldGame(shortTeam, gameId);
    if (!takenBack.IsEmpty()) {
        // Each game was played without the other: no order of the files
        // brings both in, and one of them must be played again.
        refusal.reason = kTakesBackAGame;
        refusal.details = {{takenBack, "played here after this file was written."},
                           {"Both were played without the other: one copy",
                            "takes the other's league folder, then plays on."}};
        return refusal;
    }
    if (FindGameOfRows(difference.onlyInFile, false, gameId, *day, slot)) {
        const int named = day->m_games[slot].m_gameId;
        refusal.reason = "This file counts a game not imported here :";
        refusal.details = {{GameLine(*day, day->m_games[slot], " :"),
                            "Import its file GAME" + IntToText(named) + ".EXP first !"}};
    }
    return refusal;
}

// A file of another season names other teams and men for its game id, or
// the same ones in their lines of another year: said as what it is. A file
// of the season after this copy's comes from a copy that moved on to it: its
// draft and its free agency come in by no file, and this copy takes that
// copy's league folder, as the move told it.
CGameFileRefusal SeasonReason(const CExchangeTrailer& trailer) {
    return SeasonWrittenReason({trailer.WrittenDay(), trailer.m_writtenYear});
}

// The result of a file whose parts follow each other as in every game file,
// whatever they hold; false when its counts do not fit its length.
bool FindTrailer(const std::vector<unsigned char>& bytes, CExchangeTrailer& trailer) {
    const long long size = static_cast<long long>(bytes.size());
    long long at = 0;
    for (int side = 0; side < 2; ++side) {
        if (size - at < kTeamBytes + 4) return false;
        const int32_t players = ReadInt32(bytes.data() + at + kTeamBytes);
        if (players < 0 || players > kMostPlayers) return false;
        at += kTeamBytes + 4 + static_cast<long long>(players) * (kPlayerBytes + kLineBytes);
        if (at > size) return false;
    }
    if (size - at < kTrailerBytes) return false;
    DecodeRecord(trailer, bytes.data() + at, kTrailerBytes);
    return true;
}

// A file of this season written by a copy that made its own move to it:
// its men and this copy's are other men, or the same in other places, and
// no file of either copy can come into the other. Files and leagues that
// carry no mark are taken as before.
CGameFileRefusal SeasonMarkReason(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places) {
    const uint32_t own = g_league->m_seasonMark;
    if (own == 0) return {};
    // Its writer gives every line the one mark of its league: lines that
    // differ came to harm, and say nothing of the file's season.
    std::set<uint32_t> marks;
    for (const CExchangeSectionPlace& place : places.sections)
        for (int i = 0; i < place.players; ++i) {
            CGameExchangeLine line;
            DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
            marks.insert(line.m_seasonMark);
        }
    if (marks.size() > 1) return DamagedFileRefusal();
    for (const CExchangeSectionPlace& place : places.sections) {
        if (place.players == 0) continue;
        CGameExchangeLine line;
        DecodeRecord(line, bytes.data() + place.linesAt, kLineBytes);
        if (line.m_seasonMark == 0 || line.m_seasonMark == own) return {};
        return {"This file is of another move to this season :",
                {{"Both copies moved to this season: one copy", "takes the other's league folder, then plays on."}}};
    }
    return {};
}

// Its records have been through the ends of its copy's days before the day
// it was written on, and no others: this copy must have ended the same
// days, no more and no fewer, or a day's end would be undone or done twice
// for its men. One written before a day's end here is written anew by its
// copy at that end.
CGameFileRefusal WrittenDayReason(const CExchangeTrailer& trailer) {
    return ::WrittenDayReason({trailer.WrittenDay(), trailer.m_writtenYear},
                              "Its copy writes it anew when it ends a day :", "import the one it wrote on %s !");
}

}  // namespace

namespace {

// The import's checks of a file's bytes, in order; the places and the day
// record are the import's to use when the file is taken, and so are the
// bytes, made to carry the moves this copy holds of its clubs and the file
// was written without; with sentMoves, the counts of its clubs' moves
// (away, home) as it was written.
CGameFileRefusal Refusal(std::vector<unsigned char>& bytes, int gameId, CExchangeFilePlaces& places,
                         CScheduleDay& day, int* sentMoves = nullptr) {
    // A file changed or cut on its way is said as such before its fields
    // are looked at: a changed field may pass them, and a refusal that read
    // a changed field would give advice that cannot be followed.
    const CFileVerdict verdict = JudgeExchangeFile(bytes, places);
    const CGameFileRefusal damaged = DamagedFileRefusal();
    if (verdict == CFileVerdict::Damaged) return damaged;
    if (verdict == CFileVerdict::Invalid) {
        // The men of the next season's file may be rookies its copy drafted,
        // whose ids this copy has never given: its season is said first.
        CExchangeTrailer trailer;
        if (FindTrailer(bytes, trailer)) {
            CGameFileRefusal refusal = SeasonReason(trailer);
            if (refusal.reason && std::strcmp(refusal.reason, kOfTheNextSeason) == 0) return refusal;
        }
        return {"Not a valid game file :", {}};
    }
    CGameFileRefusal refusal = SeasonReason(places.trailer);
    if (refusal.reason) return refusal;
    refusal = SeasonMarkReason(bytes, places);
    if (refusal.reason) return refusal;
    refusal = ForeignFileReason(bytes, places, gameId, day);
    if (refusal.reason) return refusal;
    refusal = PlayedGameReason(gameId, day);
    if (refusal.reason) return refusal;
    if (ReadExchangeSeal(bytes) == ExchangeSeal::None && LogsShowDamage(bytes, places, gameId, day)) return damaged;
    refusal = WrittenDayReason(places.trailer);
    if (refusal.reason) {
        // A file written before a day's end here waits for the one its copy
        // writes at that day's end, unless its men lack a game held here:
        // then its copy played a game of the same clubs without this one's,
        // will never end the day, and the two copies must be joined.
        if (places.trailer.WrittenDay() < g_league->m_currentDay) {
            CGameFileRefusal takenBack = GamesHeldReason(bytes, places, gameId, day);
            if (takenBack.reason && std::strcmp(takenBack.reason, kTakesBackAGame) == 0) return takenBack;
        }
        return refusal;
    }
    CGameFileSidePlace sides[2];
    for (int side = 0; side < 2; ++side)
        sides[side] = {places.sections[side].teamAt, places.sections[side].players, places.sections[side].playersAt};
    CGameFileFieldsSide fields[2];
    for (int side = 0; side < 2; ++side)
        fields[side] = {places.sections[side].teamAt, places.sections[side].players, places.sections[side].playersAt,
                        places.sections[side].linesAt};
    const std::set<int> farmed = MenOnTheFarms(bytes, fields);
    for (int s = 0; s < 2; ++s) {
        CGameFileFieldsSide& side = fields[s];
        auto sent = std::make_unique<CTeam>(), here = std::make_unique<CTeam>();
        DecodeRecord(*sent, bytes.data() + side.teamAt, kTeamBytes);
        here->Load(sent->m_number);
        side.movesHeldHere = here->m_moveCount > sent->m_moveCount;
        if (sentMoves) sentMoves[s] = sent->m_moveCount;
    }
    KeepMovesHeldHere(bytes, sides);
    refusal = OrganisationReason(bytes, places);
    if (refusal.reason) return refusal;
    // A field that no game changes, as the file carries it with the moves,
    // is this copy's; one that differs is damage, said before the men's
    // logs are read for advice about the games each copy holds.
    refusal = ChangedBeyondItsGame(bytes, fields, places.trailer);
    if (refusal.reason) return refusal;
    refusal = GamesHeldReason(bytes, places, gameId, day);
    if (refusal.reason) return refusal;
    // The men hold this game beyond this copy's and no other: what it
    // changed of them is what their lines of it give.
    std::vector<CFarmGameLine> farmLines;
    const bool carriesFarmGames = ReadFarmGames(bytes, static_cast<size_t>(places.TailAt()), kMostFarmLines,
                                                farmLines) == CFarmGamesRead::Sound;
    refusal = ChangedBeyondItsLines(bytes, fields, day.m_month, day.m_dayOfMonth, places.trailer.m_inningsPlayed,
                                    places.trailer.WrittenAnew(), farmed, carriesFarmGames ? &farmLines : nullptr);
    if (refusal.reason) return refusal;
    // Its clubs' standings, totals and money are what its result and lines
    // give them.
    return ChangedBeyondItsResult(bytes, fields, places.trailer);
}

}  // namespace

const char* GameFileRefusal(const std::vector<unsigned char>& bytes, int gameId, int displayedDay) {
    CExchangeFilePlaces places;
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    day->Load(displayedDay);
    std::vector<unsigned char> taken = bytes;
    return Refusal(taken, gameId, places, *day).reason;
}

std::vector<std::pair<CString, CString>> GameFileRefusalBoxes(const std::vector<unsigned char>& bytes, int gameId,
                                                              int displayedDay) {
    CExchangeFilePlaces places;
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    day->Load(displayedDay);
    std::vector<unsigned char> taken = bytes;
    const CGameFileRefusal refusal = Refusal(taken, gameId, places, *day);
    if (!refusal.reason) return {};
    std::vector<std::pair<CString, CString>> boxes = {{refusal.reason, GameExchangeFilePath(gameId)}};
    boxes.insert(boxes.end(), refusal.details.begin(), refusal.details.end());
    return boxes;
}

bool IsSoundGameExchangeFile(const std::vector<unsigned char>& bytes) {
    CExchangeFilePlaces places;
    return JudgeExchangeFile(bytes, places) == CFileVerdict::Sound;
}

CString GameExchangeFilePath(int gameId) {
    return g_appFolder + g_leagueFolder + "\\EXPIMP\\GAME" + IntToText(gameId) + ".EXP";
}

namespace {

// The own day of a game imported ahead of its day; 0 for the league's day.
int g_importedMonth = 0;
int g_importedDayOfMonth = 0;
int g_importedGameId = 0;
const CExchangeDayFound* g_importedDayFound = nullptr;

}  // namespace

const CRecordAsTheDayFoundIt* ImportedToldEntries(const CRecordsAsTheDayFoundThem& own) {
    const CExchangeDayFound* found = g_importedDayFound;
    if (!found) return nullptr;
    const auto dayOf = [](int32_t year, int32_t dayOrder) { return std::pair(year, GameOrderDay(dayOrder)); };
    return dayOf(found->m_year, found->m_dayOrder) < dayOf(own.m_year, own.m_dayOrder) ? found->m_entries : nullptr;
}

int ImportedGameMonth() { return g_importedMonth ? g_importedMonth : g_league->m_month; }
int ImportedGameDayOfMonth() { return g_importedMonth ? g_importedDayOfMonth : g_league->m_dayOfMonth; }
int ImportedGameOrder() {
    return g_league->m_internetLeague ? GameOrder(ImportedGameMonth(), ImportedGameDayOfMonth(), g_importedGameId) : 0;
}

namespace {

// Runs an import's work as one save. When the save is undone, the running
// program goes back to the league record and the men it held before the
// import, not to what the files last held of them: a news memo an earlier
// game of the day set, or a man's change not yet written, would go with the
// import, and the same file imported again would not land as a first import
// does.
bool SaveTheImport(const std::function<void()>& work) {
    std::vector<std::vector<unsigned char>> men(static_cast<size_t>(g_allPlayers.GetSize()));
    for (size_t i = 0; i < men.size(); ++i) men[i] = g_allPlayers[static_cast<int>(i)]->RecordBytes();
    const long long undone = UndoneLeagueSaves();
    CLeagueRecord& league = *g_league;
    const bool saved = RunAsOneSaveHolding(work, league);
    if (UndoneLeagueSaves() != undone)
        for (size_t i = 0; i < men.size() && static_cast<int>(i) < g_allPlayers.GetSize(); ++i)
            g_allPlayers[static_cast<int>(i)]->ReadRecordBytes(men[i].data());
    return saved;
}

}  // namespace

bool ImportGameResult(int gameId, bool showMessage, int displayedDay) {
    g_importedGameLines[0].DeleteAll();
    g_importedGameLines[1].DeleteAll();
    const CString path = GameExchangeFilePath(gameId);
    if (!FileExists(path)) {
        ShowPathMessage("File not found :", "", path);
        return true;
    }
    std::vector<unsigned char> bytes;
    CExchangeFilePlaces places;
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    day->Load(displayedDay);
    const bool read = ReadExchangeFile(path, bytes);
    const bool sealed = read && ReadExchangeSeal(bytes) == ExchangeSeal::Sound;
    int sentMoves[2] = {0, 0};
    const CGameFileRefusal refusal =
        read ? Refusal(bytes, gameId, places, *day, sentMoves) : CGameFileRefusal{"Not a valid game file :", {}};
    if (refusal.reason) {
        SayExchangeRefusal(refusal, path);
        return true;
    }
    auto dayFound = std::make_unique<CExchangeDayFound>();
    const bool carriesDayFound =
        sealed && ReadDayFound(bytes, static_cast<size_t>(places.TailAt()), *dayFound) == CDayFoundRead::Sound;
    std::vector<CMoveNewsLine> rosterNews;
    ReadRosterNews(bytes, static_cast<size_t>(places.TailAt()),
                   {places.sections[0].teamNumber, places.sections[1].teamNumber}, places.trailer, rosterNews);

    // The check's bytes are the file's, not the club's.
    ClearExchangeSeal(bytes.data() + places.sections[0].teamAt);

    // The game goes in whole or not at all: its players, teams, slot, record
    // book and the end of day it completes are one save, as a game played
    // here is.
    const bool saved = SaveTheImport([&] {
        WriteRosterNews(rosterNews, places.sections[0].teamNumber, places.sections[1].teamNumber, sentMoves);
        StoreSection(bytes, places.sections[0], 0);
        StoreSection(bytes, places.sections[1], 1);
        const int awayTeam = places.sections[0].teamNumber;
        const int homeTeam = places.sections[1].teamNumber;
        const CExchangeTrailer trailer = places.trailer;

        for (CScheduledGame& slot : day->m_games) {
            if (slot.m_gameId != gameId) continue;
            if (g_league->m_inPostseason)
                g_league->RecordPlayoffWin(trailer.m_awayRuns > trailer.m_homeRuns ? slot.m_visitorTeam : slot.m_homeTeam);
            slot.m_winningPitcher = trailer.m_winningPitcherId;
            slot.m_losingPitcher = trailer.m_losingPitcherId;
            slot.m_visitorRuns = static_cast<uint8_t>(trailer.m_awayRuns);
            slot.m_homeRuns = static_cast<uint8_t>(trailer.m_homeRuns);
            slot.m_innings = static_cast<uint8_t>(trailer.m_inningsPlayed);
            // The copy that played the game started it and played it once more.
            slot.m_started = 1;
            ++slot.m_timesPlayed;
            slot.m_played = 1;
            if (trailer.m_restarted != 0)
                ShowMessage("The game " + GetTeamName(slot.m_visitorTeam) + " @ " + GetTeamName(slot.m_homeTeam),
                            "was RESTARTED !!!");
        }
        day->Save(displayedDay);
        WriteImportedGamePages(gameId);
        // A game played ahead of its day and written anew at the end of a day:
        // its copy's standings of that day counted it, and this copy's did not.
        if (trailer.WrittenAnew()) UpdateAllStandings();

        // Dated as the schedule screen dates a game it plays ahead of its day.
        if (displayedDay != g_league->m_currentDay && day->m_month >= 1 && day->m_month <= 12) {
            g_importedMonth = day->m_month;
            g_importedDayOfMonth = day->m_dayOfMonth;
        }
        g_importedGameId = gameId;
        g_importedDayFound = carriesDayFound ? dayFound.get() : nullptr;
        WriteImportedGameHighlights(trailer, awayTeam, homeTeam);
        CheckImportedBattingRecords(trailer, awayTeam, homeTeam);
        CheckImportedPitchingRecords(trailer, awayTeam, homeTeam);
        g_importedMonth = g_importedDayOfMonth = g_importedGameId = 0;
        g_importedDayFound = nullptr;

        if (AreAllGamesPlayed(*day) && g_league->m_currentDay == displayedDay && EndsBeforeTheLastDay(displayedDay)) {
            g_league->AdvanceDay();
            // The end of the day changes men of every club and the free
            // agents (a week's lines, birthdays, rest): they go with its save,
            // as they do when a game played here ends the day, or a kill
            // before the next save would leave this copy apart for good.
            SaveAllPlayers();
        }
    });
    if (!saved) return false;
    if (showMessage) ShowMessage("Import complete !", "");
    SayWhenTheDayWasPlayedAhead();
    return true;
}

void SayWhenTheDayWasPlayedAhead() {
    if (!g_league->m_internetLeague || g_league->m_seasonOver) return;
    const int today = g_league->m_currentDay;
    if (today < 1 || !EndsBeforeTheLastDay(today)) return;
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    day->Load(today);
    const bool anyGame = std::any_of(std::begin(day->m_games), std::end(day->m_games),
                                     [](const CScheduledGame& game) { return game.m_gameId > 0; });
    if (!anyGame || !AreAllGamesPlayed(*day)) return;
    ShowMessage("Every game of " + DateOf(*day) + " was played ahead :", "Sim Day ends that day !");
}

void ImportAllGameResults(int displayedDay) {
    CScheduleDay* day = new CScheduleDay;
    day->Load(displayedDay);
    for (const CScheduledGame& slot : day->m_games)
        // Each game is its own save; a failed one has been said, and the
        // games after it wait for a save that can be made.
        if (slot.m_gameId > 0 && slot.m_played == 0 && !ImportGameResult(slot.m_gameId, false, displayedDay)) {
            delete day;
            return;
        }
    delete day;
    ShowMessage("All found games have", "been imported !");
}

namespace {

// A file of game gameId of the league folder, read and checked.
bool ReadSoundFile(int gameId, std::vector<unsigned char>& bytes, CExchangeFilePlaces& places) {
    const CString path = GameExchangeFilePath(gameId);
    return FileExists(path) && ReadExchangeFile(path, bytes) && JudgeExchangeFile(bytes, places) == CFileVerdict::Sound;
}

// Whether the men of a file show, in their game logs, the game of the day
// and slot given.
bool CountsGame(const std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places, const CScheduleDay& day,
                const CScheduledGame& game) {
    auto ofGame = [&](const auto& row) {
        return row.m_month == day.m_month && row.m_day == day.m_dayOfMonth &&
               (row.m_opponent == game.m_homeTeam || row.m_opponent == game.m_visitorTeam);
    };
    std::unique_ptr<CPlayer> sent = std::make_unique<CPlayer>();
    for (const CExchangeSectionPlace& place : places.sections)
        for (int i = 0; i < place.players; ++i) {
            sent->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
            const auto* batting = sent->m_battingLog;
            const auto* pitching = sent->m_pitchingLog;
            if (std::any_of(batting, batting + sent->BattingLogCount(), ofGame) ||
                std::any_of(pitching, pitching + sent->PitchingLogCount(), ofGame))
                return true;
        }
    return false;
}

// The file's team and player records as this copy now holds them, and the
// day they were written on; its game's lines and result stay as they were.
void RewriteFile(int gameId, std::vector<unsigned char>& bytes, const CExchangeFilePlaces& places) {
    // What follows the trailer of a checked file goes with it; an unchecked
    // file's may be an older file's tail.
    const bool keepsTail = ReadExchangeSeal(bytes) == ExchangeSeal::Sound;
    std::unique_ptr<CTeam> team = std::make_unique<CTeam>();
    for (const CExchangeSectionPlace& place : places.sections) {
        team->Load(place.teamNumber);
        const std::vector<unsigned char> record = EncodeRecord(*team, kTeamBytes);
        std::copy(record.begin(), record.end(), bytes.begin() + place.teamAt);
        for (int i = 0; i < place.players; ++i) {
            const long long at = place.playersAt + static_cast<long long>(i) * kPlayerBytes;
            int16_t id = 0;
            CRecordDecoder(bytes.data() + at, kPlayerBytes).Field(1958, id);
            const std::vector<unsigned char> player = g_allPlayers[id - 1]->RecordBytes();
            std::copy(player.begin(), player.end(), bytes.begin() + at);
        }
    }
    const CExchangeSectionPlace& home = places.sections[1];
    const long long trailerAt = home.linesAt + static_cast<long long>(home.players) * kLineBytes;
    CExchangeTrailer trailer = places.trailer;
    trailer.m_writtenDay = static_cast<uint16_t>(g_league->m_currentDay | CExchangeTrailer::WRITTEN_ANEW);
    trailer.m_writtenYear = static_cast<uint8_t>(g_league->m_year & 0xFF);
    const std::vector<unsigned char> tail = EncodeRecord(trailer, kTrailerBytes);
    std::copy(tail.begin(), tail.end(), bytes.begin() + trailerAt);
    if (!keepsTail) bytes.resize(static_cast<size_t>(trailerAt + kTrailerBytes));
    // Written with the day's save: a kill in the write leaves the file as
    // it was, and the day's end, taken again at the next start, writes it
    // again.
    WriteExchangeFile(GameExchangeFilePath(gameId), std::move(bytes));
}

}  // namespace

void RewriteFilesOfGamesAhead(int endedDay) {
    struct CAhead {
        CScheduleDay day;
        CScheduledGame game;
    };
    std::vector<CAhead> ahead;
    VisitScheduleDays(endedDay + 1, [&ahead](int, const CScheduleDay& day) {
        for (const CScheduledGame& game : day.m_games)
            if (game.m_gameId > 0 && game.m_played && game.m_gameId != CScheduledGame::kAllStarGameId)
                ahead.push_back({day, game});
        return true;
    });
    if (ahead.empty()) return;
    struct CEndedFile {
        std::vector<unsigned char> bytes;
        CExchangeFilePlaces places;
    };
    std::vector<CEndedFile> endedFiles;
    std::unique_ptr<CScheduleDay> ended = std::make_unique<CScheduleDay>();
    ended->Load(endedDay);
    for (const CScheduledGame& game : ended->m_games) {
        CEndedFile file;
        if (game.m_gameId > 0 && ReadSoundFile(game.m_gameId, file.bytes, file.places)) endedFiles.push_back(std::move(file));
    }
    for (const CAhead& held : ahead) {
        std::vector<unsigned char> bytes;
        CExchangeFilePlaces places;
        if (!ReadSoundFile(held.game.m_gameId, bytes, places)) continue;
        // A file of the ended day that counts the game has every copy import
        // the game before it, on that day, as this file has it.
        const bool counted = std::any_of(endedFiles.begin(), endedFiles.end(), [&](const CEndedFile& file) {
            return CountsGame(file.bytes, file.places, held.day, held.game);
        });
        if (!counted) RewriteFile(held.game.m_gameId, bytes, places);
    }
}
