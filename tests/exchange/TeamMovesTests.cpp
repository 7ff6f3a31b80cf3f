// A club's moves across the copies of an internet league: its team file, as
// a copy exports it and the others take it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/ClubMoves.h"
#include "platform/files/WriteGuard.h"
#include "team/FrontOfficeScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamOptionsScreen.h"
#include "team/TeamScreenCommon.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "team/TransactionsScreen.h"
#include "tests/exchange/ExchangeFixture.h"
#include "ui/toolkit/PathMessage.h"
#include "ui/OneSave.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> g_outsideASave;
void CollectOutsideASave(const std::string& realPath, const char* what) {
    g_outsideASave.push_back(realPath + " " + what);
}

// A league made by hand may lack its exchange folder. A club's export makes
// it inside the export's own save, as every change of the league is made,
// and writes nothing of the league outside a save.
TEST_F(ExchangeTest, AClubsExportMakesAMissingExchangeFolderInsideItsSave) {
    const fs::path folder = fs::path(ResolvePath(g_appFolder + g_leagueFolder)) / "EXPIMP";
    fs::remove_all(folder);
    g_outsideASave.clear();
    const WriteOutsideSaveReport previous = SetWriteOutsideSaveReport(CollectOutsideASave);
    CTeam team;
    team.Load(1);
    backend.Key(VK_RETURN);  // "Export done :"
    team.Export();
    SetWriteOutsideSaveReport(previous);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(g_outsideASave.empty()) << g_outsideASave.front();
    EXPECT_TRUE(fs::exists(folder / "TEAM1.EXP"));
}


// The small league as both copies hold it before a club's move: the copy
// that makes the move, exports the club's file and keeps its league; the
// other, put back as it was, takes the file.
class TeamFileMoves : public ExchangeTest {
protected:
    fs::path m_folder, m_kept;

    void SetUp() override {
        ExchangeTest::SetUp();
        // A man of club 3 hurt for weeks, and the league as every copy has it.
        CTeam three;
        three.Load(3);
        CPlayer* hurt = g_allPlayers[three.m_activeRoster[2] - 1];
        hurt->m_injuryDays = 30;
        hurt->m_injuryKind = 1;
        ASSERT_TRUE(RunAsOneSave([] {
            g_league->Save();
            SaveAllPlayers();
        }));
        m_folder = ResolvePath(g_appFolder + g_leagueFolder);
        m_kept = m_folder.parent_path() / "kept";
        fs::remove_all(m_kept);
        fs::copy(m_folder, m_kept, fs::copy_options::recursive);
    }
    // The league as it stands now is the one every copy holds.
    void Keep() {
        fs::remove_all(m_kept);
        fs::copy(m_folder, m_kept, fs::copy_options::recursive);
    }
    void PutLeagueBack() {
        fs::remove_all(m_folder);
        fs::copy(m_kept, m_folder, fs::copy_options::recursive);
        g_league->Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    }
    // The men and the clubs, every club's news memos aside: each copy heads
    // its news with its own days, and a move's news is its own copy's.
    static std::map<std::string, std::string> MenAndClubs() {
        std::map<std::string, std::string> files = {{"players.dat", Read("players.dat")}, {"Teams.dat", Read("Teams.dat")}};
        std::string& teams = files["Teams.dat"];
        for (size_t at = 0; at + CTeam::kSize <= teams.size(); at += CTeam::kSize)
            std::fill(teams.begin() + static_cast<long>(at) + kNewsMemosAt, teams.begin() + static_cast<long>(at) + 2996, '\0');
        return files;
    }
    std::string Export(int number) {
        CTeam team;
        team.Load(number);
        backend.Key(VK_RETURN);  // "Export done :"
        team.Export();
        EXPECT_TRUE(backend.ScriptDone());
        return Read(("EXPIMP\\TEAM" + std::to_string(number) + ".EXP").c_str());
    }
    static void WriteTeamFile(int number, const std::string& bytes) {
        std::ofstream(ResolvePath(g_appFolder + g_leagueFolder + "\\EXPIMP\\TEAM" + std::to_string(number) + ".EXP"),
                      std::ios::binary | std::ios::trunc)
            << bytes;
    }
    // A move of club 3 made in this copy, the club's file exported and taken
    // by the other (this one put back as it was): the men and clubs of the
    // two copies the same.
    void TakenByTheOtherCopy(const std::function<void()>& move) {
        PutLeagueBack();
        const auto before = MenAndClubs();
        move();
        backend.DropScript();
        const auto moved = MenAndClubs();
        EXPECT_TRUE(moved != before) << "the move changed nothing";
        const std::string file = Export(3);
        PutLeagueBack();
        WriteTeamFile(3, file);
        CTeam named;
        named.m_number = 3;
        Import(3, 1, "Import done !", std::string(MessagePathLine("", named.ExchangeFilePath()).str()));
        const auto taken = MenAndClubs();
        for (const auto& [name, bytes] : moved)
            EXPECT_TRUE(bytes == taken.at(name)) << name << " differs:" << RecordDifferences(bytes, taken.at(name),
                                                     name == "Teams.dat" ? CTeam::kSize : CPlayer::RECORD_SIZE);
    }
    // The club's file imported from its options screen, which shows so many
    // boxes, the last one's lines given.
    void Import(int number, int boxes, const std::string& first, const std::string& second) {
        CTeam team;
        team.Load(number);
        for (int i = 0; i < boxes; ++i) backend.Key(VK_RETURN);
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageBoxShows(first.c_str(), second.c_str())) << first << " / " << second;
    }
};

}  // namespace

// Each move of a club's own screens, made in one copy, reaches the other by
// the club's team file whole: the men as the move left them (a release's
// man a free agent without his contract, a signing's contract and club, a
// promotion's contract, an extension, the days of the disabled list) and the
// club (its rosters, and its books charged with a release), the same bytes
// in both copies.
TEST_F(TeamFileMoves, EveryMoveOfAClubsScreensReachesTheOtherCopyWhole) {
    CTeam three;
    three.Load(3);
    const int minor = three.m_aaaRoster[0], active = three.m_activeRoster[0], hurt = three.m_activeRoster[2];
    int freeAgent = 0;
    for (int i = 0; i < g_allPlayers.GetSize() && !freeAgent; ++i)
        if (g_allPlayers[i]->m_isFreeAgent && !g_allPlayers[i]->m_retired && g_allPlayers[i]->m_experience > 0)
            freeAgent = i + 1;
    ASSERT_TRUE(minor && active && freeAgent);
    ASSERT_GT(g_allPlayers[minor - 1]->m_contract.m_salary, 0);
    ASSERT_TRUE(g_league->m_financesOn);
    auto onTransactions = [](const std::function<void(CTeam&, CTransactionsScreen&)>& move) {
        return [move] {
            CTeam team;
            team.Load(3);
            team.LoadOrganization();
            CTransactionsScreen screen(&team);
            move(team, screen);
        };
    };
    auto negotiated = [](int id, bool extension) {
        return [id, extension] {
            CTeam team;
            team.Load(3);
            team.LoadOrganization();
            CNegotiateContractScreen screen(&team, g_allPlayers[id - 1], extension);
            screen.m_offer.m_years = 3;
            screen.m_offer.m_salary = 750000;
            screen.Submit();
        };
    };
    const struct {
        const char* name;
        std::function<void()> move;
    } moves[] = {
        {"a release", onTransactions([&](CTeam&, CTransactionsScreen& screen) {
             backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);  // "release ... ?": Yes (Left from No); the charge: Yes
             screen.Release(minor);
         })},
        {"a man sent down and another called up", onTransactions([&](CTeam&, CTransactionsScreen& screen) {
             backend.Key(VK_RIGHT).Key(VK_RETURN);  // the chooser's first level, AAA (from Back)
             screen.Demote(active);
             screen.Promote(minor);
         })},
        {"a free agent signed to a contract", negotiated(freeAgent, false)},
        {"an extension of a man's contract", negotiated(active, true)},
        {"a man put on the disabled list", onTransactions([&](CTeam&, CTransactionsScreen& screen) {
             screen.PutOnDisabledList(hurt);
         })},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        TakenByTheOtherCopy(m.move);
    }
}

// A team file carries the day it was written: its records have been through
// the ends of its copy's days before it. Taken on a later day here, it would
// come after a day's end this copy made without its moves, and its copy with
// them: refused, naming the file its copy writes anew at an ordinary day's
// end and, refused again, the copies apart (a week's end signs, trades and
// develops by the moves), one to take the other's folder. Taken before its
// day here, it waits until this copy has ended the day before. The folder as
// it was.
TEST_F(TeamFileMoves, ATeamFileIsTakenOnTheDayItWasWritten) {
    const int today = g_league->m_currentDay;
    auto endTheDay = [] {
        ASSERT_TRUE(RunAsOneSave([] {
            g_league->AdvanceDay();
            SaveAllPlayers();
        }));
    };
    const std::string ofToday = Export(3);
    endTheDay();
    const std::string ofTomorrow = Export(3);
    WriteTeamFile(3, ofToday);
    auto before = LeagueFiles();
    Import(3, 3, "Refused again, the copies have parted :", "one takes the other's league folder.");
    EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";

    PutLeagueBack();
    ASSERT_EQ(g_league->m_currentDay, today);
    WriteTeamFile(3, ofTomorrow);
    before = LeagueFiles();
    CTeam three;
    three.Load(3);
    Import(3, 2, "Its copy had ended " + std::to_string(g_league->m_month) + "/" + std::to_string(g_league->m_dayOfMonth) +
                     " : import it",
           "when this copy has ended that day too !");
    EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    endTheDay();
    CTeam named;
    named.m_number = 3;
    Import(3, 1, "Import done !", std::string(MessagePathLine("", named.ExchangeFilePath()).str()));
}

// A team file with fewer of its club's moves than the club here was written
// before moves this copy holds (a later file of the club came in, or the club
// moved here since): refused, the folder as it was; the later file goes in.
TEST_F(TeamFileMoves, AnOlderTeamFileOfAClubIsRefused) {
    const std::string older = Export(3);
    {
        CTeam team;
        team.Load(3);
        team.LoadOrganization();
        CTransactionsScreen screen(&team);
        backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);  // "release ... ?": Yes (Left from No); the charge: Yes
        screen.Release(team.m_aaaRoster[0]);
        backend.DropScript();
    }
    const std::string later = Export(3);
    WriteTeamFile(3, older);
    const auto before = LeagueFiles();
    Import(3, 2, "The club made moves here since : import", "the latest file its copy wrote !");
    EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    WriteTeamFile(3, later);
    CTeam named;
    named.m_number = 3;
    Import(3, 1, "Import done !", std::string(MessagePathLine("", named.ExchangeFilePath()).str()));
}

// The men a team file carries are its club's, as this league has them: a
// man of another league's under the id of one of the club's men (his name
// changed, the file's check made anew, as another league's file has its
// own) is named in the refusal as the file and this copy have him; a man of
// another club's is no part of a team file. The folder as it was.
TEST_F(TeamFileMoves, TheMenOfATeamFileAreItsClubsOwn) {
    const std::string file = Export(3);
    CTeam three, four;
    three.Load(3);
    four.Load(4);
    const long long firstMan = CTeam::kSize + 4;
    CPlayer man;
    man.ReadRecordBytes(reinterpret_cast<const unsigned char*>(file.data()) + firstMan);
    ASSERT_EQ(man.m_id, three.m_organization[0]);
    auto withFirstMan = [&](const CPlayer& sent) {
        std::vector<unsigned char> bytes(file.begin(), file.end());
        const std::vector<unsigned char> record = sent.RecordBytes();
        std::copy(record.begin(), record.end(), bytes.begin() + firstMan);
        SealExchangeBytes(bytes);
        return std::string(bytes.begin(), bytes.end());
    };
    CPlayer renamed = man;
    CopyToField("Otherleague", renamed.m_firstName, CPlayer::NAME_SIZE);
    CPlayer ofAnotherClub = *g_allPlayers[four.m_organization[0] - 1];
    struct Case {
        const char* what;
        std::string bytes;
        int boxes;
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {"another league's man", withFirstMan(renamed), 3, "Player " + std::to_string(man.m_id) + " here, born " +
                                                                std::to_string(man.m_birthMonth) + "/" +
                                                                std::to_string(man.m_birthDay) + "/" +
                                                                std::to_string(man.m_birthYear) + " :",
         Name(&man)},
        {"another club's man", withFirstMan(ofAnotherClub), 1, "Not a valid team file :",
         std::string(MessagePathLine("", [] {
                         CTeam named;
                         named.m_number = 3;
                         return named.ExchangeFilePath();
                     }()).str())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTeamFile(3, c.bytes);
        const auto before = LeagueFiles();
        Import(3, c.boxes, c.first, c.second);
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    }
}

// A club's past (its standings, totals and this year's books) differs
// between the copies only by a game of the club of the day, played in one
// and not yet in the other; a team file never changes it. A file of a club
// without a game today whose standings differ from the club's here is not as
// its copy wrote it: refused as damaged, the folder as it was. With a game
// of the club today it is taken, and the standings here stay as they were.
TEST_F(TeamFileMoves, ATeamFilesPastDiffersOnlyByAGameOfTheDay) {
    std::string file = Export(3);
    {
        // A win more, at home against a right-handed starter, as a game of
        // the day leaves the club.
        std::vector<unsigned char> bytes(file.begin(), file.end());
        for (const int at : {1632 + 0, 1632 + 1, 1632 + 3, 1632 + 7}) ++bytes[at];
        SealExchangeBytes(bytes);
        file.assign(bytes.begin(), bytes.end());
    }
    WriteTeamFile(3, file);
    const auto before = LeagueFiles();
    Import(3, 2, "It is not as its copy wrote it : copy", "the file from that copy again !");
    EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";

    PutGame(g_league->m_currentDay, 0, 9, 3, 4);
    const std::string teams = Read("Teams.dat");
    CTeam named;
    named.m_number = 3;
    Import(3, 1, "Import done !", std::string(MessagePathLine("", named.ExchangeFilePath()).str()));
    EXPECT_EQ(Read("Teams.dat").substr(3 * CTeam::kSize + 1632, 136), teams.substr(3 * CTeam::kSize + 1632, 136));
}

namespace {

// A club's own screen run over club 3 with a script of input, and the club
// saved as the screen's caller saves it.
void OnScreen(const std::function<void(CTeam&)>& run) {
    CTeam team;
    team.Load(3);
    team.LoadOrganization();
    run(team);
    ASSERT_TRUE(RunAsOneSave([&team] { team.Save(3); }));
}

std::string Text(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The team file's record changed as the change leaves it, its check made
// anew (as anyone who changes a file by hand can).
std::string WithRecord(const std::string& file, const std::function<void(CTeam&)>& change) {
    std::vector<unsigned char> bytes(file.begin(), file.end());
    CTeam sent;
    DecodeRecord(sent, bytes.data(), CTeam::kSize);
    change(sent);
    EncodeRecordInto(sent, bytes.data(), CTeam::kSize);
    SealExchangeBytes(bytes);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Every field a club's own screens set, changed once through its screen in
// one copy (names cut to a prefix of the old, the abbreviation to two of
// its letters, the control, each tendency, the front office's market,
// loyalty, ticket price, cash and each figure of last year, the staff, the
// rotation cut from five to three while the next starter is the fourth man,
// the lineups and depth charts): the club's file, exported there, is taken
// by the other copy, and the two copies hold the same men and clubs. (The
// transactions are the moves of the test above.)
TEST_F(TeamFileMoves, EveryFieldAClubsScreensSetIsTakenAndTheCopiesAgree) {
    {
        CTeam three;
        three.Load(3);
        three.m_rotationSize = 5;
        three.m_nextStarter = 4;
        three.m_isHuman = 0;
        ASSERT_TRUE(RunAsOneSave([&three] { three.Save(3); }));
        ASSERT_GE(Text(three.m_abbreviation, 5).size(), 3u);
        Keep();
    }
    auto options = [this](const std::function<void(CTeam&)>& script) {
        return [this, script] {
            OnScreen([this, &script](CTeam& team) {
                CTeamOptionsScreen screen(&team);
                script(team);
                backend.KeyDown(VK_ESCAPE);
                screen.Run();
            });
        };
    };
    auto prefix = [](const char* field, size_t width) {
        const std::string name = Text(field, width);
        return name.substr(0, name.size() - 1);
    };
    auto frontOffice = [this](int x, int y, const char* typed) {
        return [this, x, y, typed] {
            OnScreen([&](CTeam& team) {
                CFrontOfficeScreen screen(&team);
                backend.Click(x, y);
                if (typed) backend.Type(typed).Key(VK_RETURN);
                backend.Click(700, 585);
                screen.Run();
            });
        };
    };
    // The staff screen saves the club itself on Back and Yes.
    auto staff = [this](int x) {
        return [this, x] {
            CTeam team;
            team.Load(3);
            team.LoadOrganization();
            CPitchingStaffScreen screen(&team);
            backend.Click(x, 585).Click(775, 585).Key(VK_RETURN);
            screen.Run();
        };
    };
    auto direct = [](const std::function<void(CTeam&)>& change) {
        return [change] { OnScreen(change); };
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the city cut short", options([&](CTeam& t) { backend.Click(85, 85).Type(prefix(t.m_city, 50).c_str()).Key(VK_RETURN); })},
        {"the nickname cut short",
         options([&](CTeam& t) { backend.Click(85, 115).Type(prefix(t.m_nickname, 50).c_str()).Key(VK_RETURN); })},
        {"the abbreviation cut to two letters",
         options([&](CTeam& t) { backend.Click(85, 145).Type(Text(t.m_abbreviation, 5).substr(0, 2).c_str()).Key(VK_RETURN); })},
        {"the manager cut short",
         options([&](CTeam& t) { backend.Click(85, 175).Type(prefix(t.m_manager, 50).c_str()).Key(VK_RETURN); })},
        {"controlled by a human manager", options([this](CTeam&) { backend.Click(85, 205); })},
        {"stealing", options([this](CTeam&) { backend.Click(85, 335); })},
        {"the sacrifice bunt", options([this](CTeam&) { backend.Click(85, 360); })},
        {"the hit and run", options([this](CTeam&) { backend.Click(85, 385); })},
        {"the hook", options([this](CTeam&) { backend.Click(85, 410); })},
        {"pitching around", options([this](CTeam&) { backend.Click(85, 435); })},
        {"another home park", direct([](CTeam& t) { t.m_homePark = static_cast<uint8_t>(t.m_homePark == 1 ? 2 : 1); })},
        {"the market", frontOffice(300, 95, nullptr)},
        {"the fans' loyalty", frontOffice(300, 120, nullptr)},
        {"the ticket price", frontOffice(350, 465, nullptr)},
        {"the cash", frontOffice(100, 415, "1500000")},
        {"last year's attendance", frontOffice(500, 185, "2100000")},
        {"last year's attendance revenue", frontOffice(500, 210, "17000000")},
        {"last year's broadcasting", frontOffice(500, 260, "9000000")},
        {"last year's merchandising", frontOffice(500, 285, "4000000")},
        {"last year's play-off revenue", frontOffice(500, 310, "250000")},
        {"last year's payroll", frontOffice(500, 365, "31000000")},
        {"the rotation cut to three, the fourth man next", staff(675)},
        {"the next starter", staff(525)},
        {"the automatic staff", staff(375)},
        {"the spot starter's chance", direct([](CTeam& t) { t.m_spotStartPct = 35; })},
        {"two men of a lineup swapped", direct([](CTeam& t) { std::swap(t.m_lineups[0][0], t.m_lineups[0][1]); })},
        {"a depth chart's regular and his backup swapped",
         direct([](CTeam& t) { std::swap(t.m_depthCharts[2][3][0], t.m_depthCharts[2][3][1]); })},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        TakenByTheOtherCopy([&] {
            c.change();
            EXPECT_TRUE(backend.ScriptDone());
        });
    }
}

// What no screen of a club sets, or a value none of them leaves, changed in
// its team file (the check made anew): refused as damaged, the folder as it
// was. The fields the league sets (the affiliates, the sub-league, the
// designated hitter), the sixth tendency and the bytes the record keeps
// zero; the standings and this year's gate without a game of the club
// today; values a record may hold but no screen leaves: an emptied name, an
// abbreviation of four letters, a rotation or a next starter of none, a
// ticket price below the front office's, no home park.
TEST_F(TeamFileMoves, WhatNoScreenOfAClubSetsIsRefused) {
    const std::string file = Export(3);
    const struct {
        const char* name;
        std::function<void(CTeam&)> change;
    } changes[] = {
        {"the AAA affiliate", [](CTeam& t) { CopyToField("Elsewhere", t.m_aaaAffiliate, 50); }},
        {"the A affiliate cut short", [](CTeam& t) { t.m_aAffiliate[std::max<size_t>(strnlen(t.m_aAffiliate, 50), 1) - 1] = 0; }},
        {"the sub-league", [](CTeam& t) { t.m_subLeague = static_cast<uint8_t>(1 - t.m_subLeague); }},
        {"the designated hitter", [](CTeam& t) { t.m_useDh = static_cast<uint8_t>(1 - t.m_useDh); }},
        {"the intentional walks", [](CTeam& t) { t.m_strategy[5] = static_cast<int8_t>(t.m_strategy[5] == 1 ? -1 : 1); }},
        {"a byte kept zero", [](CTeam& t) { t.m_reserved1770[2] = 7; }},
        {"a win more", [](CTeam& t) { ++t.m_wins; }},
        {"this year's attendance", [](CTeam& t) { t.m_attendance += 30000; }},
        {"an emptied city", [](CTeam& t) { std::fill(std::begin(t.m_city), std::end(t.m_city), '\0'); }},
        {"an abbreviation of four letters", [](CTeam& t) { std::memcpy(t.m_abbreviation, "ABCD", 5); }},
        {"a rotation of none", [](CTeam& t) { t.m_rotationSize = 0; }},
        {"a next starter of none", [](CTeam& t) { t.m_nextStarter = 0; }},
        {"a ticket price of 3 dollars", [](CTeam& t) { t.m_ticketPrice = 3; }},
        {"no home park", [](CTeam& t) { t.m_homePark = 0; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const std::string changed = WithRecord(file, c.change);
        ASSERT_NE(changed.substr(0, CTeam::kSize), WithRecord(file, [](CTeam&) {}).substr(0, CTeam::kSize));
        WriteTeamFile(3, changed);
        const auto before = LeagueFiles();
        Import(3, 2, "It is not as its copy wrote it : copy", "the file from that copy again !");
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    }
}

// Two files exported from one visit of the club's options screen, each after
// a change of it: the later carries the later change and more moves than
// the earlier, so that a copy that took the later refuses the earlier (which
// would take the later change back), the folder as it was, and keeps the
// later change. (The visit is run as two turns of the screen's loop over the
// same club, so that the first file can be read before the second is
// written over it; the club is saved once, as the team screen saves it when
// the visit ends.)
TEST_F(TeamFileMoves, AnEarlierExportOfOneVisitOfTheOptionsScreenIsRefusedAfterALaterOne) {
    PutLeagueBack();
    std::string files[2];
    {
        CTeam team;
        team.Load(3);
        team.LoadOrganization();
        CTeamOptionsScreen screen(&team);
        const char* cities[2] = {"Earlier", "Later"};
        for (int turn = 0; turn < 2; ++turn) {
            backend.Click(85, 85).Type(cities[turn]).Key(VK_RETURN);
            backend.Click(150, 585).Key(VK_RETURN);  // Export Team; "Export done :"
            backend.KeyDown(VK_ESCAPE);
            screen.Run();
            ASSERT_TRUE(backend.ScriptDone());
            files[turn] = Read("EXPIMP\\TEAM3.EXP");
        }
        ASSERT_TRUE(ChangeTeamAsOneSave(&team, [] {}));
    }
    PutLeagueBack();
    CTeam named;
    named.m_number = 3;
    WriteTeamFile(3, files[1]);
    Import(3, 1, "Import done !", std::string(MessagePathLine("", named.ExchangeFilePath()).str()));
    WriteTeamFile(3, files[0]);
    const auto before = LeagueFiles();
    Import(3, 2, "The club made moves here since : import", "the latest file its copy wrote !");
    EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    CTeam three;
    three.Load(3);
    EXPECT_EQ(Text(three.m_city, 50), "Later");
}
