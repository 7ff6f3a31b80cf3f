#include "data/TeamFile.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

#include "data/ClubMoves.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

constexpr int kManBytes = CPlayer::RECORD_SIZE;

// The games a man has played this season and in its postseason.
int GamesOf(const CPlayer& man) {
    return man.m_seasonBatting.m_games + man.m_seasonPitching.m_games + man.m_postseasonBatting.m_games +
           man.m_postseasonPitching.m_games;
}

// Whether the club here has played a game its team file does not hold: the
// schedule here holds more of its games played than its copy's did when it
// wrote the file. The game came after the file was written, in its copy
// (whose game file brought it here) or in this one. A file that does not
// say is judged by its men: one of the organisation both here and in the
// file has played more games here than there.
bool PlayedSinceWritten(const CTeam& club, const CTeamFileTail& tail) {
    if (tail.games >= 0) return ClubGamesPlayed(club.m_number) > tail.games;
    const std::set<int> here(std::begin(club.m_organization), std::end(club.m_organization));
    return std::any_of(tail.men.begin(), tail.men.end(), [&here](const std::unique_ptr<CPlayer>& man) {
        return here.count(man->m_id) && GamesOf(*g_allPlayers[man->m_id - 1]) > GamesOf(*man);
    });
}

}  // namespace

int ClubGamesPlayed(int club) {
    int games = 0;
    VisitScheduleDays(1, [club, &games](int, const CScheduleDay& day) {
        for (const CScheduledGame& game : day.m_games)
            if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId && game.m_played &&
                (game.m_homeTeam == club || game.m_visitorTeam == club))
                ++games;
        return true;
    });
    return games;
}

std::vector<unsigned char> TeamFileBytes(const CTeam& club) {
    std::vector<unsigned char> bytes = EncodeRecord(club, CTeam::kSize);
    std::vector<const CPlayer*> men;
    for (uint16_t id : club.m_organization)
        if (id >= 1 && id <= g_allPlayers.GetSize() && g_allPlayers[id - 1]) men.push_back(g_allPlayers[id - 1]);
    PutInt(bytes, static_cast<uint32_t>(men.size()), 4);
    for (const CPlayer* man : men) {
        const std::vector<unsigned char> record = man->RecordBytes();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    PutInt(bytes, g_league ? static_cast<uint32_t>(g_league->m_currentDay) : 0, 2);
    PutInt(bytes, g_league ? static_cast<uint32_t>(g_league->m_year & 0xFF) : 0, 1);
    // A file of a league not in internet mode is written as before files
    // carried more.
    if (!g_league || !g_league->m_internetLeague) {
        PutInt(bytes, 0, 1);
        return bytes;
    }
    PutInt(bytes, 3, 1);
    PutInt(bytes, static_cast<uint32_t>(ClubGamesPlayed(club.m_number)), kTeamFileGamesBytes);
    PutNewsLines(bytes, SeasonMoveNews(club.m_number), true);
    return bytes;
}

bool ReadTeamFileTail(const std::vector<unsigned char>& bytes, CTeamFileTail& tail) {
    tail = CTeamFileTail();
    const long long size = static_cast<long long>(bytes.size());
    if (size == CTeam::kSize) return true;
    if (size < CTeam::kSize + 4 + kTeamFileDateBytes) return false;
    const uint32_t count = IntAt(bytes.data() + CTeam::kSize, 4);
    if (count > static_cast<uint32_t>(CTeam::kOrganizationSlots)) return false;
    const long long dated = CTeam::kSize + 4 + static_cast<long long>(count) * kManBytes + kTeamFileDateBytes;
    if (size < dated) return false;
    const unsigned char* at = bytes.data() + CTeam::kSize + 4;
    for (uint32_t i = 0; i < count; ++i, at += kManBytes) {
        auto man = std::make_unique<CPlayer>();
        man->ReadRecordBytes(at);
        tail.men.push_back(std::move(man));
    }
    const unsigned char kind = at[3];
    if (kind > 3 || (kind == 0 && size != dated)) return false;
    const unsigned char* lines = at + kTeamFileDateBytes;
    if (kind == 3) {
        if (size - dated < kTeamFileGamesBytes) return false;
        tail.games = static_cast<int>(IntAt(lines, kTeamFileGamesBytes));
        lines += kTeamFileGamesBytes;
    }
    if (kind != 0 && !ReadNewsLines(lines, bytes.data() + size, true, tail.news, kind >= 2)) return false;
    tail.present = true;
    tail.written.day = static_cast<int>(IntAt(at, 2));
    tail.written.year = at[2];
    // A move's day is no later than the file.
    for (const CMoveNewsLine& line : tail.news)
        if (line.day > tail.written.day) return false;
    return true;
}

bool TeamFileMenAreSound(const CTeamFileTail& tail, const CTeam& sent, const CPlayer** otherLeaguesMan) {
    *otherLeaguesMan = nullptr;
    const std::set<int> organisation(std::begin(sent.m_organization), std::end(sent.m_organization));
    std::set<int> listed;
    for (const auto& man : tail.men) {
        const int id = man->m_id;
        if (id < 1 || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1]) return false;
        if (!organisation.count(id) || !listed.insert(id).second || !IsSoundPlayerRecord(*man)) return false;
        if (!IsSamePerson(*man, *g_allPlayers[id - 1])) {
            *otherLeaguesMan = man.get();
            return false;
        }
    }
    return true;
}

bool IsSamePerson(const CPlayer& sent, const CPlayer& own) {
    return sent.FirstName() == own.FirstName() && sent.LastName() == own.LastName() &&
           sent.m_birthYear == own.m_birthYear && sent.m_birthMonth == own.m_birthMonth && sent.m_birthDay == own.m_birthDay;
}

namespace {

// The league's news memos, put back when a save of lines is undone.
class CLeagueNewsMemos {
public:
    CLeagueNewsMemos()
        : m_memos{g_league ? g_league->m_lastNewsDay : 0, g_league ? g_league->m_lastInjuryNewsDay : 0,
                  g_league ? g_league->m_lastTransactionNewsDay : 0} {}
    void PutBack() const {
        if (!g_league) return;
        g_league->m_lastNewsDay = m_memos[0];
        g_league->m_lastInjuryNewsDay = m_memos[1];
        g_league->m_lastTransactionNewsDay = m_memos[2];
    }

private:
    int32_t m_memos[3];
};

}  // namespace

bool HoldsItsMovesBeforeADaysEnd(const CTeam& sent, const CTeamFileTail& tail) {
    if (!g_league || !g_league->m_internetLeague || !tail.present) return false;
    if (tail.written.year != (g_league->m_year & 0xFF) || tail.written.day >= g_league->m_currentDay) return false;
    if (sent.m_number < 1 || sent.m_number > g_league->m_teamCount) return false;
    CTeam here;
    here.Load(sent.m_number);
    if (here.m_moveCount != sent.m_moveCount) return false;
    // A file that brings no line this copy lacks is refused as before.
    const int held = LastMoveWithNews(sent.m_number);
    return std::any_of(tail.news.begin(), tail.news.end(), [held](const CMoveNewsLine& line) { return line.move > held; });
}

FailedSaveFate TakeTeamFileNews(CTeam& club, const CTeamFileTail& tail) {
    const int held = LastMoveWithNews(club.m_number);
    // The clubs whose pages the lines are on, the file's own as its caller
    // holds it.
    std::vector<std::unique_ptr<CTeam>> others;
    std::vector<CTeam*> clubs = {&club};
    for (const CMoveNewsLine& line : tail.news) {
        if (line.move <= held || line.club == 0 || line.club > g_league->m_teamCount) continue;
        if (std::any_of(clubs.begin(), clubs.end(), [&](const CTeam* c) { return c->m_number == line.club; })) continue;
        others.push_back(std::make_unique<CTeam>());
        others.back()->Load(line.club);
        clubs.push_back(others.back().get());
    }
    const CLeagueNewsMemos memos;
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    WriteTakenMoveNews(club.m_number, tail.news, held, clubs);
    for (auto c = clubs.rbegin(); c != clubs.rend(); ++c) (*c)->Save((*c)->m_number);
    const FailedSaveFate fate = EndSaveUnit() ? FailedSaveFate::Landed : SettleFailedLeagueSave();
    if (fate == FailedSaveFate::Undone) memos.PutBack();
    return fate;
}

FailedSaveFate TakeTeamFiles(const std::vector<CTakenTeamFile>& files) {
    const int clubs = g_league ? g_league->m_teamCount : 0;
    std::set<int> numbers, before;
    std::vector<int> newsHeld;
    std::vector<CTeam*> takenClubs;
    for (const CTakenTeamFile& file : files) {
        numbers.insert(file.club->m_number);
        takenClubs.push_back(file.club);
        CTeam stored;
        stored.Load(file.club->m_number);
        newsHeld.push_back(LastMoveWithNews(file.club->m_number));
        before.insert(std::begin(stored.m_organization), std::end(stored.m_organization));
    }
    // The places the club's manager set its men in for its next game (at
    // the end of the day before, by its lineups) follow the lineups the file
    // brings, until that game is played here: then the game set them, and
    // its file brings them to the file's copy.
    auto today = std::make_unique<CScheduleDay>();
    if (g_league) today->Load(g_league->m_currentDay);
    auto playedHere = [&today](int number) {
        return std::any_of(std::begin(today->m_games), std::end(today->m_games), [number](const CScheduledGame& game) {
            return game.m_gameId > 0 && game.m_played && (game.m_homeTeam == number || game.m_visitorTeam == number);
        });
    };
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    std::set<int> carried, held;
    // The news of the moves is written as their copy wrote it; undone, the
    // league's memos go back with the lines.
    const CLeagueNewsMemos leagueMemos;
    for (size_t i = 0; i < files.size() && g_league; ++i)
        WriteTakenMoveNews(files[i].club->m_number, files[i].tail->news, newsHeld[i], takenClubs);
    for (const CTakenTeamFile& file : files) {
        // A file of no move the club lacks here, whose club has played a game
        // here since it was written (in its copy, whose game file brought
        // the moves, or here), holds from before the game what the game
        // moved: the next starter, and the days its men on the disabled list
        // have left. They stay as the game left them. A file of moves the
        // game was played without takes them over the game, as the game's
        // file is taken in the copy that holds them (GameFileMoves.h).
        const bool gameSince =
            file.sent->m_moveCount == file.club->m_moveCount && PlayedSinceWritten(*file.club, *file.tail);
        const uint8_t nextStarter = file.club->m_nextStarter;
        TakeClubMoves(*file.sent, *file.club);
        if (gameSince) file.club->m_nextStarter = nextStarter;
        held.insert(std::begin(file.club->m_organization), std::end(file.club->m_organization));
        const bool placed = !playedHere(file.club->m_number);
        for (const auto& man : file.tail->men) {
            CPlayer* here = g_allPlayers[man->m_id - 1];
            const int16_t dlDays = here->m_dlDays;
            TakeManMoves(*man, *here);
            if (gameSince) here->m_dlDays = dlDays;
            if (placed) here->m_gamePosition = man->m_gamePosition;
            here->Save(man->m_id);
            carried.insert(man->m_id);
        }
    }
    // The clubs of the league that no file changes hold their men still.
    for (int number = 1; number <= clubs; ++number) {
        if (numbers.count(number)) continue;
        CTeam other;
        other.Load(number);
        held.insert(std::begin(other.m_organization), std::end(other.m_organization));
    }
    for (int id : before) {
        if (id == 0 || held.count(id) || carried.count(id) || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1]) continue;
        ReleaseAsHisClubDid(*g_allPlayers[id - 1]);
        g_allPlayers[id - 1]->Save(id);
    }
    for (auto file = files.rbegin(); file != files.rend(); ++file) file->club->Save(file->club->m_number);
    const FailedSaveFate fate = EndSaveUnit() ? FailedSaveFate::Landed : SettleFailedLeagueSave();
    if (fate == FailedSaveFate::Undone) leagueMemos.PutBack();
    return fate;
}

std::pair<CString, CString> PlayerBox(const CPlayer& player, const char* where) {
    const CString born = IntToText(player.m_birthMonth) + "/" + IntToText(player.m_birthDay) + "/" +
                         IntToText(player.m_birthYear);
    SelectFontIndex(1);
    return {"Player " + IntToText(player.m_id) + " " + where + ", born " + born + " :",
            FitText("", player.FirstName() + " " + player.LastName(), "", 290)};
}

CExchangeRefusal TeamFileDateRefusal(const CTeamFileTail& tail) {
    CExchangeRefusal refusal = SeasonWrittenReason(tail.written);
    if (refusal.reason) return refusal;
    // Written before a day's end here: its copy writes it anew at each
    // ordinary end of a day, whose work weighs no club against another, and
    // that file comes in. An end that weighs every club together (a week's,
    // a month's) weighed the club with its moves in its copy and without
    // them here: the copies have parted.
    refusal = WrittenDayReason(tail.written, "Its copy writes it anew when it ends a day :",
                               "import the one it wrote on %s !");
    if (refusal.reason && tail.written.day < g_league->m_currentDay)
        refusal.details.push_back({"Refused again, the copies have parted :", "one takes the other's league folder."});
    return refusal;
}

void SayExchangeRefusal(const CExchangeRefusal& refusal, const CString& path) {
    ShowPathMessage(refusal.reason, "", path);
    for (const auto& [first, second] : refusal.details) ShowMessage(first, second);
}

bool SaidTeamFileCannotCome(const CTeam& sent, const CTeamFileTail& tail, const CString& path) {
    auto say = [&](const CExchangeRefusal& refusal) {
        SayExchangeRefusal(refusal, path);
        return true;
    };
    if (!g_league) return false;
    const CPlayer* other = nullptr;
    if (!TeamFileMenAreSound(tail, sent, &other)) {
        if (!other) return say({"Not a valid team file :", {}});
        return say({"The players are not this league's :",
                    {PlayerBox(*other, "in the file"), PlayerBox(*g_allPlayers[other->m_id - 1], "here")}});
    }
    CTeam here;
    here.Load(sent.m_number);
    if (sent.m_moveCount < here.m_moveCount)
        return say({"This team file is older than the club here :",
                    {{"The club made moves here since : import", "the latest file its copy wrote !"}}});
    return false;
}
