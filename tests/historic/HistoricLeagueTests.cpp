#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "game/FieldingCheck.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "scorebook/GameNotes.h"
#include "data/Injury.h"
#include "data/Park.h"
#include "data/Startup.h"
#include "data/Player.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "replay/Rating.h"
#include "players/Development.h"
#include "players/TalentBounds.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleGenerator.h"
#include "season/ScheduleScreen.h"
#include "season/Standings.h"
#include "ui/toolkit/PathMessage.h"
#include "season/SeasonDriver.h"
#include "setup/CreateLeagueScreen.h"
#include "replay/Import.h"
#include "setup/HistoricTeams.h"
#include "setup/LeagueFolders.h"
#include "setup/LeagueLoading.h"
#include "setup/LeagueSetupScreen.h"
#include "replay/StatsDatabase.h"
#include "tests/historic/RealDatabaseYear.h"
#include "tests/historic/HistoricLeagueFixture.h"
#include "tests/historic/RealClubs.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "tools/exampledb/ExampleDatabase.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// The four files of a statistics database in a folder, each opened with its
// header line, its lines ending as given.
struct CDatabaseFiles {
    std::ofstream master, batting, pitching, fielding;
    CDatabaseFiles(const std::string& folder, const char* end)
        : master(folder + "/master.csv"),
          batting(folder + "/batting.csv"),
          pitching(folder + "/pitching.csv"),
          fielding(folder + "/fielding.csv") {
        master << "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear" << end;
        batting << "stint,playerID,yearID,teamID,lgID,G,AB,R,H,TB,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,HBP,SO,POS" << end;
        pitching << "stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO" << end;
        fielding << "stint,playerID,POS,yearID,teamID,lgID,G,PO,A,E,DP" << end;
    }
};

// A database of the clubs given, written here: for each club `players(n)`
// players (club n counted from 1 in the order given), fifteen batters first,
// then pitchers. The master file is UTF-8: one name carries an accent.
template <class Count>
void WriteClubsDatabase(const std::string& folder, int year, const std::vector<RealClub>& clubs, Count players) {
    CDatabaseFiles files(folder, "\r\n");
    std::ofstream &master = files.master, &batting = files.batting, &pitching = files.pitching,
                  &fielding = files.fielding;
    const char* const letters[] = {"C", "1", "2", "3", "S", "L", "O", "R", "D", "C", "1", "2", "3", "S", "O"};
    const char* const codes[] = {"C", "1B", "2B", "3B", "SS", "LF", "OF", "RF", "", "C", "1B", "2B", "3B", "SS", "OF"};
    const std::string yearText = std::to_string(year);
    for (int team = 1; team <= static_cast<int>(clubs.size()); ++team) {
        const std::string& club = clubs[team - 1].code;
        const char* league = clubs[team - 1].league.c_str();
        const int count = players(team);
        for (int k = 0; k < count; ++k) {
            const std::string id = "pl" + std::to_string(team) + "x" + std::to_string(k);
            // Two born around the opening day of April 1: on it, and a day later.
            const char* birthday = k == 0 ? "4,1," : (k == 1 ? "4,2," : "5,5,");
            const std::string last = team == 1 && k == 2 ? "Pe\xC3\xB1" "a" : "Player" + std::to_string(k);
            master << id << "," << last << ",Club" << team << ",R,R," << birthday << year - 31 + k % 8 << ","
                   << year - 6 << "\r\n";
            std::string line = "1," + id + "," + yearText + "," + club + "," + league + ",";
            if (k < 15 && k < count - 5) {
                // One third baseman's letter is none the game knows.
                const char* letter = team == 2 && k == 3 ? "X" : letters[k];
                batting << line << "140,500,60,135,200,25,4,12,60,3,4,5,3,50,2,2,70," << letter << "\r\n";
                if (*codes[k]) fielding << "1," << id << "," << codes[k] << "," << yearText << "," << club << ","
                                        << league << ",140,300,200,10,30\r\n";
            } else {
                batting << line << "30,60,3,10,12,2,0,0,3,5,0,0,0,2,0,0,25,P\r\n";
                // One pitcher's ID in capitals: the same player, made once.
                if (team == 1 && k == 15)
                    for (char& ch : line) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
                pitching << line << (k < 20 ? "12,10,32,32,8,1,0,210.333,200,85,18,65,130" : "4,4,55,0,0,0,12,80.000,70,30,7,30,60")
                         << "\r\n";
                fielding << "1," << id << ",P," << yearText << "," << club << "," << league << ",32,10,30,2,2\r\n";
            }
        }
    }
}

TEST_F(HistoricLeagueTest, The1961LeagueFromTheFixtureDatabase) {
    CreateHistoric(1961, "Sixty One", FixtureLeagueDatabase());
    ASSERT_EQ(g_leagueFolder, CString("Sixty One.lg"));
    EXPECT_EQ(Text(g_league->m_name, 25), CString("Sixty One"));
    EXPECT_EQ(g_league->m_year, 1961);
    EXPECT_EQ(g_league->m_replayMode, 1);
    EXPECT_EQ(g_league->m_weekday, Weekday(1961, 4, 1));
    EXPECT_EQ(g_league->m_currentDay, 91);
    EXPECT_EQ(g_league->m_teamCount, 18);
    EXPECT_EQ(g_league->m_playoffRoundCount, 1);
    EXPECT_EQ(g_league->m_seriesLength[0], 7);
    EXPECT_EQ(g_league->m_subLeagues[0].m_useDh, 0) << "league A had no designated hitter in 1961";
    EXPECT_FALSE(IsFile(g_appFolder + "Sixty One.lg\\records.dat"));
    EXPECT_EQ(ReadPlayerCount(), g_allPlayers.GetSize());

    // The clubs: league A 1-10, league N 11-18, with the year's codes.
    struct Club {
        int number;
        const char* city;
        const char* code;
        int subLeague;
    } const clubs[] = {{1, "Baltimore", "BAL", 0},   {3, "Chicago (A)", "CHI", 0}, {7, "Los Angeles (A)", "LA", 0},
                       {10, "Washington", "WAS", 0}, {11, "Chicago (N)", "CHI", 1}, {14, "Los Angeles (N)", "LA", 1},
                       {18, "St. Louis", "STL", 1}};
    for (const Club& c : clubs) {
        auto team = Team(c.number);
        EXPECT_EQ(Text(team->m_city, 50), CString(c.city));
        EXPECT_EQ(Text(team->m_abbreviation, 5), CString(c.code));
        EXPECT_EQ(team->m_subLeague, c.subLeague);
        EXPECT_EQ(team->m_homePark, 31);
    }
    EXPECT_EQ(Text(g_league->m_subLeagues[0].m_abbreviation, 3), CString("A"));
    EXPECT_EQ(Text(g_league->m_subLeagues[1].m_abbreviation, 3), CString("N"));
    EXPECT_EQ(g_league->m_subLeagues[1].m_firstTeam, 11);
    EXPECT_EQ(g_league->m_subLeagues[1].m_lastTeam, 18);

    // Every player is his record number; each is on the club of the league
    // where he spent the most of his year, or a free agent when no club of
    // his lines is in the league.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_EQ(g_allPlayers[i]->m_id, i + 1);
    auto byName = PlayersByName();
    struct Placed {
        const char* name;
        int team;  // 0 a free agent
    } const placed[] = {
        {"Roy Branson", 1},    {"Milo Fenwick", 5},   // two stints: the club of his most at-bats
        {"Marty Kellner", 10},                        // a lower-case id in the batting file
        {"Stan Pruitt", 14},                          // a pitcher who never batted
        {"Dewey Moss", 11},    {"Gene Lindquist", 0}, // a club not in the league
        {"Fritz Zeller", 8},   {"Clyde Abbott", 9},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(byName.count(p.name));
        const CPlayer& player = *byName[p.name];
        EXPECT_EQ(TeamOf(player), p.team);
        EXPECT_EQ(player.m_isFreeAgent, p.team == 0 ? 1 : 0);
    }
    EXPECT_FALSE(byName.count("Stu Futrell")) << "his first season is 1962";
    EXPECT_FALSE(byName.count("John Henry Ghost")) << "no line of 1961";

    // Names, hands and ages from the master file.
    const CPlayer& zeller = *byName["Fritz Zeller"];
    EXPECT_EQ(zeller.m_bats, 'S') << "B is a switch hitter";
    EXPECT_EQ(zeller.m_age, 24) << "born April 4, 1936: 25 only after April 1";
    EXPECT_EQ(byName["Clyde Abbott"]->m_throws, 'R') << "an empty hand throws right";
    EXPECT_EQ(byName["Paul Jessup"]->m_age, 49);
    ASSERT_TRUE(byName.count("Vic Nash"));
    EXPECT_EQ(byName["Vic Nash"]->m_age, 0) << "no birth date";
    EXPECT_TRUE(byName.count(" Voss")) << "an empty first name";

    // Splits: the season's at-bats shared two thirds against right-handers.
    const CPlayer& sanders = *byName["Al Sanders"];
    EXPECT_EQ(sanders.m_referenceBatting.m_atBats, 580);
    EXPECT_EQ(sanders.m_referenceBattingVsRight.m_atBats, 387);
    EXPECT_EQ(sanders.m_referenceBattingVsLeft.m_atBats, 193);
    // Fielding: a position without a line of the year keeps the default.
    EXPECT_DOUBLE_EQ(sanders.m_positionFieldingPct[2], 0.93);
    EXPECT_NE(sanders.m_positionFieldingPct[9], 0.93);
    // Ratings: a regular hitter and a starting pitcher have them.
    EXPECT_GT(sanders.m_battingRatings[0].m_homeRuns, 0);
    const CPlayer& eckhart = *byName["Jed Eckhart"];
    EXPECT_EQ(eckhart.m_isPitcher, 1);
    EXPECT_GT(eckhart.m_pitchingRatings[0].m_atBatsAgainst + eckhart.m_pitchingRatings[0].m_strikeouts, 0);
    // Contracts are asked of every imported player.
    for (const auto& [name, player] : byName) EXPECT_GT(player->m_contract.m_salary, 0) << name;

    // The league reads back as it was left.
    const int players = g_allPlayers.GetSize();
    const int splitAtBats = sanders.m_referenceBattingVsRight.m_atBats;
    const int homeRunRating = sanders.m_battingRatings[0].m_homeRuns;
    ASSERT_TRUE(SwitchToLeague(m_openFolder));
    ASSERT_TRUE(SwitchToLeague("Sixty One.lg"));
    EXPECT_EQ(g_allPlayers.GetSize(), players);
    const CPlayer& reread = *PlayersByName()["Al Sanders"];
    EXPECT_EQ(reread.m_referenceBattingVsRight.m_atBats, splitAtBats);
    EXPECT_EQ(reread.m_battingRatings[0].m_homeRuns, homeRunRating);
    EXPECT_EQ(TeamOf(reread), 17);
}

// The import of a replayed year keeps what each man did with the club he is
// placed with (that of the most of his year), beside his whole season, and
// gives him the position of his most games: a first baseman of 99 games for
// Boston whose last line is a few pinch-hitting games for Detroit stays a
// first baseman; a pitcher of one start for Boston and 27 for Philadelphia
// is Philadelphia's man of 27 starts; a man of one line for the whole
// outfield keeps its games apart from centre field's; an infielder of two
// positions has his games at each, and at bat only as a designated hitter;
// a man of a line of centre field plays there.
TEST_F(HistoricLeagueTest, AReplayedYearKeepsEachMansSeasonWithHisClub) {
    const std::string folder = m_league->ProgramFolder() + "/withclubs1961";
    ASSERT_TRUE(CreateFolder(g_appFolder + "withclubs1961"));
    WriteFixture(folder, false);
    auto append = [&](const char* file, std::initializer_list<const char*> lines) {
        std::ofstream out(folder + "/" + file, std::ios::app);
        for (const char* line : lines) out << line << "\n";
    };
    append("master.csv", {"wendtvi01,Wendt,Vic,R,R,2,9,1925,1947", "hustibi01,Husting,Bill,R,R,3,6,1933,1955",
                          "ormeda01,Orme,Danny,R,R,1,21,1929,1950", "maysew01,Mayse,Will,R,R,5,6,1931,1951",
                          "pinsava01,Pinsard,Vada,L,L,8,11,1938,1958", "curtoch01,Curton,Chet,R,R,4,4,1934,1956"});
    append("batting.csv", {"1,wendtvi01,1961,BOS,A,99,317,33,83,136,16,2,11,60,0,6,0,0,38,3,2,43,1",
                           "2,wendtvi01,1961,DET,A,8,6,0,1,1,0,0,0,1,0,0,0,0,0,0,0,1,",
                           "1,hustibi01,1961,BOS,A,3,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,P",
                           "2,hustibi01,1961,PHI,N,30,70,4,12,14,2,0,0,4,5,0,0,0,3,0,0,30,P",
                           "1,ormeda01,1961,WAS,A,138,493,61,128,163,30,1,1,37,15,3,15,5,77,0,3,62,3",
                           "1,maysew01,1961,SF,N,154,572,129,176,334,32,3,40,123,0,6,18,9,81,6,2,77,O",
                           "1,pinsava01,1961,CIN,N,154,607,101,208,302,34,8,16,87,4,6,23,10,39,5,3,63,O",
                           "1,curtoch01,1961,CIN,N,150,560,80,160,250,25,6,18,80,2,4,10,5,50,3,2,70,O"});
    append("pitching.csv", {"1,hustibi01,1961,BOS,A,0,1,3,1,0,0,0,9.000,10,5,1,4,3",
                            "2,hustibi01,1961,PHI,N,12,10,30,27,15,2,0,220.000,210,80,15,60,90"});
    append("fielding.csv", {"1,wendtvi01,1B,1961,BOS,A,86,664,67,7,65", "1,hustibi01,P,1961,BOS,A,3,0,2,0,0",
                            "2,hustibi01,P,1961,PHI,N,30,8,40,2,3", "1,ormeda01,2B,1961,WAS,A,61,144,170,7,52",
                            "1,ormeda01,3B,1961,WAS,A,73,75,173,16,14", "1,maysew01,CF,1961,SF,N,153,385,7,8,2",
                            "1,pinsava01,CF,1961,CIN,N,153,391,16,8,4", "1,curtoch01,OF,1961,CIN,N,148,300,10,6,2"});
    CreateHistoric(1961, "With Clubs", "withclubs1961");
    ASSERT_EQ(g_leagueFolder, CString("With Clubs.lg"));
    auto byName = PlayersByName();
    for (const char* name : {"Vic Wendt", "Bill Husting", "Danny Orme", "Milo Fenwick"}) ASSERT_TRUE(byName.count(name)) << name;

    const CPlayer& wendt = *byName["Vic Wendt"];
    EXPECT_EQ(TeamOf(wendt), 2);
    EXPECT_EQ(wendt.m_position, 3) << "99 games at first base, 8 at bat only";
    EXPECT_GT(wendt.m_positionRatings[3], 0);
    EXPECT_EQ(wendt.m_referenceBatting.m_atBats, 323);
    EXPECT_EQ(wendt.m_clubAtBats, 317);
    EXPECT_EQ(wendt.m_clubGames, 99);
    EXPECT_EQ(wendt.m_clubPositionGames[3], 86);
    EXPECT_EQ(wendt.m_clubPositionGames[10], 13);

    const CPlayer& husting = *byName["Bill Husting"];
    EXPECT_EQ(TeamOf(husting), 15);
    EXPECT_EQ(husting.m_referencePitching.m_gamesStarted, 28);
    EXPECT_EQ(husting.m_clubStarts, 27);
    EXPECT_EQ(husting.m_clubInnings, 220);
    EXPECT_EQ(husting.m_clubGames, 30);

    const CPlayer& orme = *byName["Danny Orme"];
    EXPECT_EQ(orme.m_position, 5);
    EXPECT_GT(orme.m_positionRatings[4], 0);
    EXPECT_GT(orme.m_positionRatings[5], 0);
    EXPECT_EQ(orme.m_clubPositionGames[4], 61);
    EXPECT_EQ(orme.m_clubPositionGames[5], 73);
    EXPECT_EQ(orme.m_clubPositionGames[10], 4);

    // Two clubs: Kansas City's line of the whole outfield, Detroit's 90
    // games at third, the most, give his position and his club.
    const CPlayer& fenwick = *byName["Milo Fenwick"];
    EXPECT_EQ(TeamOf(fenwick), 5);
    EXPECT_EQ(fenwick.m_position, 5);
    EXPECT_EQ(fenwick.m_clubAtBats, 320);
    EXPECT_EQ(fenwick.m_clubPositionGames[0], 0);
    EXPECT_EQ(fenwick.m_clubPositionGames[5], 88);
    EXPECT_GT(fenwick.m_positionRatings[7] * fenwick.m_positionRatings[8] * fenwick.m_positionRatings[9], 0);
    // One club's line of the whole outfield stays apart from centre field.
    ASSERT_TRUE(byName.count("Chet Curton"));
    EXPECT_EQ(byName["Chet Curton"]->m_clubPositionGames[0], 148);
    EXPECT_EQ(byName["Chet Curton"]->m_clubPositionGames[8], 0);

    // The general outfield's letter is centre field where the man's line is
    // of centre field; a man of the whole outfield's line is given a spot of
    // it in turn, as every one of them is.
    for (const char* name : {"Will Mayse", "Vada Pinsard"}) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(byName[name]->m_position, 8) << name;
    }
    ASSERT_TRUE(byName.count("Chet Curton"));
    EXPECT_GE(byName["Chet Curton"]->m_position, 7);
    EXPECT_LE(byName["Chet Curton"]->m_position, 9);

    // What a club of the league does not know, nobody has: a free agent's
    // club season is empty.
    const CPlayer& lindquist = *byName["Gene Lindquist"];
    EXPECT_FALSE(lindquist.HasClubSeason());
    // It reads back as written.
    ASSERT_TRUE(SwitchToLeague(m_openFolder));
    ASSERT_TRUE(SwitchToLeague("With Clubs.lg"));
    EXPECT_EQ(PlayersByName()["Vic Wendt"]->m_clubPositionGames[10], 13);
}

TEST_F(HistoricLeagueTest, AWholeHistoricLeagueFromTheMainMenuToAWeekOfGames) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "full1961"));
    WriteClubsDatabase(m_league->ProgramFolder() + "/full1961", 1961, RealClubsOf(1961), [](int) { return 25; });
    // Create League, Historic League, the year, the name, the database; then
    // Continue League to the league screen and back, and Quit.
    backend.Click(100, 240).Click(575, 365);
    backend.Type("1961").Key(VK_RETURN).Type("Full Season").Key(VK_RETURN).Type("full1961").Key(VK_RETURN);
    backend.Key(VK_RETURN);  // the schedule is still to be made
    backend.Key(VK_RETURN).Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Full Season.lg"));
    EXPECT_EQ(g_allPlayers.GetSize(), 18 * 25);
    for (int n = 1; n <= 18; ++n) {
        int members = 0;
        const auto team = Team(n);
        for (uint16_t id : team->m_organization) members += id != 0;
        EXPECT_EQ(members, 25) << n;
    }
    // The unknown letter: he plays where he fielded.
    auto byName = PlayersByName();
    ASSERT_TRUE(byName.count("Club2 Player3"));
    EXPECT_EQ(byName["Club2 Player3"]->m_position, 5);
    EXPECT_EQ(byName["Club1 Player0"]->m_age, 31) << "born April 1, 1930";
    EXPECT_EQ(byName["Club1 Player1"]->m_age, 29) << "born April 2, 1931";
    EXPECT_TRUE(byName.count("Club1 Pe\xF1" "a")) << "a name of a UTF-8 master file";
    SimulateAWeekOfANewSchedule();
}

TEST_F(HistoricLeagueTest, StructureOfEachEraWithoutADatabase) {
    struct Case {
        int year;
        const char* name;
        int teams, leagues, divisions;
        int teamsA[3];
        int rounds, series[3];
        int dhA;
    } const cases[] = {
        // The one league of 1900, the National League's, has no postseason.
        {1900, "Nineteen Hundred", 8, 1, 1, {8, 0, 0}, 0, {0, 0, 0}, 0},
        {1901, "Nineteen One", 16, 2, 1, {8, 0, 0}, 1, {7, 0, 0}, 0},
        {1969, "Sixty Nine", 24, 2, 2, {6, 6, 0}, 2, {7, 7, 0}, 0},
        {1972, "Seventy Two", 24, 2, 2, {6, 6, 0}, 2, {7, 7, 0}, 0},
        {1973, "Seventy Three", 24, 2, 2, {6, 6, 0}, 2, {7, 7, 0}, 1},
        {1998, "Ninety Eight", 30, 2, 3, {5, 5, 4}, 3, {5, 7, 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        CreateHistoric(c.year, c.name, "");
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        EXPECT_EQ(g_league->m_year, c.year);
        EXPECT_EQ(g_league->m_weekday, Weekday(c.year, 4, 1));
        EXPECT_EQ(g_league->m_teamCount, c.teams);
        EXPECT_EQ(g_league->m_replayMode, 0) << "no players were imported";
        EXPECT_EQ(g_allPlayers.GetSize(), 0);
        EXPECT_EQ(g_league->m_subLeagues[0].m_useDh, c.dhA);
        EXPECT_EQ(g_league->m_playoffRoundCount, c.rounds);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(g_league->m_seriesLength[r], c.series[r]);
        int next = 1;
        for (int d = 0; d < 3; ++d) {
            const CSubLeague& a = g_league->m_subLeagues[0];
            for (int slot = 0; slot < 10; ++slot)
                EXPECT_EQ(a.m_teamNumbers[d][slot], slot < c.teamsA[d] ? next++ : 0) << d << " " << slot;
        }
        EXPECT_EQ(g_league->m_subLeagueCount, c.leagues);
        EXPECT_EQ(Text(g_league->m_subLeagues[0].m_abbreviation, 3), CString(c.leagues == 1 ? "N" : "A"));
        if (c.leagues == 2) {
            EXPECT_EQ(g_league->m_subLeagues[1].m_firstTeam, next);
            EXPECT_EQ(g_league->m_subLeagues[1].m_lastTeam, c.teams);
        } else {
            EXPECT_EQ(g_league->m_subLeagues[0].m_lastTeam, c.teams);
        }
        for (int n = 1; n <= c.teams; ++n) {
            auto team = Team(n);
            EXPECT_EQ(Text(team->m_city, 50), HistoricTeamCity(n, c.year));
            EXPECT_EQ(team->m_useDh, g_league->m_subLeagues[team->m_subLeague].m_useDh);
        }
        EXPECT_FALSE(IsFile(g_appFolder + c.name + ".lg\\records.dat"));
    }
    // 1998: league N's central division holds teams 20 to 25.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(g_league->m_subLeagues[1].m_teamNumbers[1][slot], 20 + slot);
}

// A man's real line already holds his parks: the park his historic club
// plays in adds nothing to what he hits or allows, while the template it
// came from keeps its own park.
TEST_F(HistoricLeagueTest, AHistoricClubsParkAddsNothingToItsMensLines) {
    CPark templatePark;
    {
        CNewLeagueBuild inTemplate("create\\2000");
        templatePark.Load(CPark::kMinorLeaguePark);
    }
    ASSERT_TRUE(std::any_of(std::begin(templatePark.m_factors), std::end(templatePark.m_factors),
                            [](int16_t factor) { return factor != 100; }))
        << "the template's park moves the figures";
    CreateHistoric(1961, "Parks", FixtureLeagueDatabase());
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Parks.lg"));
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        SCOPED_TRACE(n);
        CPark park;
        park.Load(Team(n)->m_homePark);
        for (int16_t factor : park.m_factors) EXPECT_EQ(factor, 100);
        // The rest of the park is the template's.
        EXPECT_EQ(Text(park.m_name, 40), Text(templatePark.m_name, 40));
        EXPECT_EQ(park.m_capacity, templatePark.m_capacity);
    }
    // What a hitter and a pitcher bring to a game there is what they bring
    // to a game in no park at all.
    int compared = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer& p = *g_allPlayers[i];
        const int team = TeamOf(p);
        if (team == 0) continue;
        CPark park;
        park.Load(Team(team)->m_homePark);
        for (const bool left : {false, true}) {
            p.PrepareMatchupRatings(left, false, nullptr);
            const CBattingLine batting = p.m_batting;
            const CPitchingLine pitching = p.m_pitching;
            p.PrepareMatchupRatings(left, false, &park);
            EXPECT_EQ(p.m_batting.m_homeRuns, batting.m_homeRuns) << Text(p.m_lastName, 15).str();
            EXPECT_EQ(p.m_batting.m_triples, batting.m_triples) << Text(p.m_lastName, 15).str();
            EXPECT_EQ(p.m_batting.m_average, batting.m_average) << Text(p.m_lastName, 15).str();
            EXPECT_EQ(p.m_pitching.m_homeRuns, pitching.m_homeRuns) << Text(p.m_lastName, 15).str();
            EXPECT_EQ(p.m_pitching.m_averageAgainst, pitching.m_averageAgainst) << Text(p.m_lastName, 15).str();
        }
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// A historic league made from a template of more clubs than its year had
// keeps none of the template's clubs past its own: their organisations name
// players the new league does not have.
TEST_F(HistoricLeagueTest, AHistoricLeagueKeepsNoTemplateClubPastItsOwn) {
    CLeaguePlan plan;  // thirty clubs, and the two all-star teams after them
    plan.folder = "create\\2000";
    plan.freeAgents = 0;
    ASSERT_TRUE(BuildTemplateLeague(plan));
    const std::vector<unsigned char> empty(CTeam::kSize, 0);
    std::vector<unsigned char> record(CTeam::kSize);
    for (const auto& [year, name] : {std::pair{1900, "Nineteen Hundred"}, std::pair{1961, "Sixty One"}}) {
        SCOPED_TRACE(year);
        CreateHistoric(year, name, "");
        ASSERT_EQ(g_leagueFolder, CString(name) + ".lg");
        const CString path = LeagueFilePath("Teams.dat");
        int past = 0;
        for (int n = g_league->m_teamCount + 1;; ++n) {
            std::fill(record.begin(), record.end(), 1);
            if (ReadFileBytes(path, static_cast<long long>(n) * CTeam::kSize, record.data(), CTeam::kSize) <= 0) break;
            ++past;
            EXPECT_TRUE(record == empty) << "record " << n;
        }
        EXPECT_EQ(past, 32 - g_league->m_teamCount);
    }
}

TEST_F(HistoricLeagueTest, ADatabaseThatCannotBeFoundOrReadMakesNoLeague) {
    // No master.csv where the path leads: the message names the file looked
    // for, nothing of the league is made, and its name stays free for the
    // right path.
    {
        CCreateLeagueScreen screen;
        screen.m_startingYear = 1961;
        backend.Type("No Database").Key(VK_RETURN).Type("nowhere").Key(VK_RETURN).Key(VK_RETURN);
        try {
            screen.CreateHistoricLeague();
        } catch (const CScriptExhausted&) {
            ADD_FAILURE() << "more was asked after the message";
        }
        EXPECT_TRUE(backend.ScriptDone());
        const std::vector<uint16_t> shown = MessageLines();
        EXPECT_TRUE(shown == MessageLines("Could not open database !", MessagePathLine("", "nowhere\\master.csv")))
            << "the message names the file looked for";
    }
    EXPECT_EQ(g_leagueFolder, m_openFolder);
    EXPECT_FALSE(IsFolder(g_appFolder + "No Database.lg"));
    EXPECT_FALSE(IsFolder(g_appFolder + "~No Database.lg.making"));
    g_pressedCommand = 0;
    CreateHistoric(1961, "No Database", FixtureLeagueDatabase());
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, CString("No Database.lg"));
    EXPECT_GT(g_allPlayers.GetSize(), 18 * 10);

    // A master.csv without the other files: the loader names what is wrong
    // and nothing of the league is made.
    const CString open = g_leagueFolder;
    ASSERT_TRUE(CreateFolder(g_appFolder + "halfdb"));
    ASSERT_TRUE(CopyFileTo(CString(kDatabase) + "/master.csv", g_appFolder + "halfdb\\master.csv", false));
    CCreateLeagueScreen screen;
    screen.m_startingYear = 1961;
    backend.Type("Half Database").Key(VK_RETURN).Type("halfdb").Key(VK_RETURN).Key(VK_RETURN);
    screen.CreateHistoricLeague();
    EXPECT_TRUE(backend.ScriptDone());
    const std::vector<uint16_t> shown = MessageLines();
    EXPECT_TRUE(shown == MessageLines("Could not open fielding.csv !", MessagePathLine("", "halfdb\\fielding.csv")))
        << "the message names the file missing";
    EXPECT_EQ(g_leagueFolder, open);
    EXPECT_FALSE(IsFolder(g_appFolder + "Half Database.lg"));
}

TEST_F(HistoricLeagueTest, RealRookiesJoinTheirClubOrWaitForTheDraft) {
    struct Case {
        const char* name;
        bool assign;
        const char* path;
        int rookies;
        int team;  // of the one rookie of 1962, 0 a free agent
        int draftPending;
    } const cases[] = {
        {"Assigned", true, kDatabase, 1, 18, 0},
        {"Ordered by player", true, "byplayer", 1, 18, 0},
        {"Drafted", false, kDatabase, 1, 0, 1},
        {"No Path", false, "", 0, 0, 0},
    };
    FixtureLeagueDatabase(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateHistoric(1961, c.name, FixtureLeagueDatabase());
        ASSERT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        const int before = g_allPlayers.GetSize();
        ASSERT_GT(before, 0);
        g_league->m_year = 1962;
        g_league->m_rookieDraftPending = 1;
        if (c.assign)
            backend.Key(VK_RETURN);
        else
            backend.Key(VK_ESCAPE);
        backend.Type(c.path).KeyDown(VK_RETURN);
        // As the move to the next year takes them, inside its save.
        InCallerSave([] { ImportRealRookies(); });
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_league->m_rookieDraftPending, c.draftPending);
        ASSERT_EQ(g_allPlayers.GetSize(), before + c.rookies);
        EXPECT_EQ(ReadPlayerCount(), before + c.rookies);
        if (!c.rookies) continue;
        // What the rollover reads back of him.
        CPlayer rookie;
        rookie.Load(before + 1);
        EXPECT_EQ(Text(rookie.m_lastName, 15), CString("Futrell"));
        EXPECT_EQ(rookie.m_experience, 0);
        EXPECT_EQ(rookie.m_realLifeRegular, 1);
        EXPECT_EQ(rookie.m_contract.m_bigLeague, 0);
        EXPECT_EQ(rookie.m_battingHistory[0].m_year, 0) << "his career is not his yet";
        EXPECT_GT(rookie.m_battingRatings[0].m_atBats + rookie.m_battingRatings[0].m_average, 0);
        EXPECT_EQ(TeamOf(rookie), c.team);
        EXPECT_EQ(rookie.m_isFreeAgent, c.team == 0 ? 1 : 0);
    }
}

TEST_F(HistoricLeagueTest, CustomLeagueFromTheMainMenuThroughItsDraftToAWeekOfGames) {
    // Create League, Custom League: one league, one division of 4 teams,
    // fictional players; CONTINUE and the name.
    backend.Click(100, 240).Click(200, 365).Click(200, 115).Click(500, 115).Click(500, 115).Click(200, 315);
    backend.Click(400, 475).Type("Four Teams").Key(VK_RETURN);
    backend.Key(VK_RETURN);  // the schedule is still to be made
    // Continue League opens the draft: Continue Draft, Let Computer Finish
    // Draft, yes (Left from No, where the question opens), Back; then the
    // league screen and back, and Quit.
    backend.Key(VK_RETURN).Click(75, 585).Click(320, 585).Key(VK_LEFT).Key(VK_RETURN).Click(750, 585);
    backend.Key(VK_RETURN).Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Four Teams.lg"));
    EXPECT_EQ(g_league->m_teamCount, 4);
    EXPECT_EQ(g_league->m_draftInProgress, 0);
    EXPECT_EQ(g_allPlayers.GetSize(), 4 * 42);
    int signed_ = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) signed_ += TeamOf(*g_allPlayers[i]) != 0;
    EXPECT_GT(signed_, 4 * 25);
    SimulateAWeekOfANewSchedule();
}

TEST_F(HistoricLeagueTest, TheMoveToTheNextYearTakesItsRealRookies) {
    CreateHistoric(1961, "Into Sixty Two", FixtureLeagueDatabase());
    ASSERT_EQ(g_leagueFolder, CString("Into Sixty Two.lg"));
    const int before = g_allPlayers.GetSize();
    // "Import real rookies ?" yes, assign them yes, the database.
    backend.Key(VK_RETURN).Key(VK_RETURN).Type(kDatabase).KeyDown(VK_RETURN);
    g_league->ProceedToNextYear();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_year, 1962);
    ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
    const CPlayer& rookie = *g_allPlayers[before];
    EXPECT_EQ(Text(rookie.m_lastName, 15), CString("Futrell"));
    EXPECT_EQ(TeamOf(rookie), 18);
    EXPECT_EQ(rookie.m_experience, 0);
}

// The move's totals are the level the next season is drawn against: a
// league played on from a real year stays near that year while its men play
// as its men did, and follows its men part of the way when they play apart
// from it, so that one season's luck neither sets the level alone nor is
// lost. Against the real year its lines add up to: a season played as the
// real one keeps it; a season of .240 and a home run in 25 at-bats moves
// each rate toward the season, between a third and two thirds of the way;
// a season of no at-bats leaves the totals as they were. The move makes its
// own rookies here; with the real ones it plays the real year's rates.
TEST_F(HistoricLeagueTest, TheMoveTakesTheLeaguesTotalsTowardTheSeasonPlayed) {
    enum Season { kAsTheRealYear, kApart, kNothing };
    const struct {
        const char* name;
        Season season;
    } cases[] = {{"Totals As Real", kAsTheRealYear}, {"Totals Played", kApart}, {"Totals Unplayed", kNothing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateHistoric(1961, c.name, FixtureLeagueDatabase());
        // The real year: the sum of the men's lines of 1961.
        double atBats = 0, hits = 0, homeRuns = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CSeasonBatting& real = g_allPlayers[i]->m_referenceBatting;
            atBats += real.m_atBats;
            hits += real.m_hits;
            homeRuns += real.m_homeRuns;
        }
        ASSERT_GT(atBats, 0);
        const double realAverage = hits / atBats, realHomeRuns = homeRuns / atBats;
        const CLeagueTotals made = g_league->m_leagueTotals;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            CSeasonBatting& season = p->m_seasonBatting;
            season = CSeasonBatting();
            if (c.season == kAsTheRealYear) season = p->m_referenceBatting;
            if (c.season != kApart) continue;
            season.m_atBats = 400;
            season.m_hits = 96;
            season.m_homeRuns = 16;
        }
        // "Import real rookies ?" no: the move makes its own.
        backend.Key(VK_RIGHT).Key(VK_RETURN);
        g_league->ProceedToNextYear();
        EXPECT_TRUE(backend.ScriptDone());
        const CLeagueTotals& moved = g_league->m_leagueTotals;
        ASSERT_GT(moved.m_atBats, 0);
        const double average = moved.m_average, homeRunRate = static_cast<double>(moved.m_homeRuns) / moved.m_atBats;
        switch (c.season) {
            case kAsTheRealYear:
                EXPECT_NEAR(average, realAverage, .002);
                EXPECT_NEAR(homeRunRate, realHomeRuns, .02 * realHomeRuns);
                break;
            case kApart: {
                // The share of the way from the real year to the season.
                const double averageWay = (average - realAverage) / (.240 - realAverage);
                const double homeRunWay = (homeRunRate - realHomeRuns) / (.040 - realHomeRuns);
                EXPECT_GE(averageWay, 1.0 / 3);
                EXPECT_LE(averageWay, 2.0 / 3);
                EXPECT_GE(homeRunWay, 1.0 / 3);
                EXPECT_LE(homeRunWay, 2.0 / 3);
                EXPECT_EQ(moved.m_plateAppearances, moved.m_atBats + moved.m_walks + moved.m_hitByPitch);
                break;
            }
            case kNothing:
                EXPECT_EQ(moved.m_atBats, made.m_atBats);
                EXPECT_EQ(moved.m_hits, made.m_hits);
                EXPECT_EQ(moved.m_homeRuns, made.m_homeRuns);
                break;
        }
    }
}

// A move that takes the new year's real rookies from the database plays the
// year's real rates: those of the leagues whose pitchers batted when the
// league plays without the designated hitter, of every league when it plays
// with it or when no league tells them apart. A batter of rate b against a
// pitcher of rate p hits b * p / l in a league of rate l, so men of the
// level m its totals stand at play the real r drawn against m * m / r. The
// walks it draws are the year's less the intentional ones, which its managers
// give on top at the same leagues' rate. The steals a time on first its
// managers follow are those of the same leagues.
TEST_F(HistoricLeagueTest, TheRealRookiesMovePlaysTheRealYearsRates) {
    struct Case {
        const char* name;
        bool moreLines;  // a pitcher's batting in N, an A league of no pitcher batting
        bool dh;
        bool fielderPitched;  // the A league's batter of 500 at-bats pitched a game
        // The real year's at-bats, hits, doubles, triples, home runs, walks
        // less the intentional ones, hit batsmen and strikeouts.
        double real[8];
        // Its intentional walks in ten thousand times up.
        int intentionalWalks;
    };
    // The walks 85, 89 and 149 hold 4, 4 and 9 intentional ones, of 1019,
    // 1084 and 1646 times up.
    const Case cases[] = {
        {"One league", false, false, false, {930, 260, 45, 8, 17, 81, 4, 120}, 39},
        {"Pitchers bat", true, false, false, {990, 269, 46, 8, 17, 85, 5, 145}, 37},
        {"With the DH", true, true, false, {1490, 409, 71, 11, 37, 140, 7, 200}, 55},
        // A fielder's game on the mound makes no league one whose pitchers bat.
        {"A fielder pitched", true, false, true, {990, 269, 46, 8, 17, 85, 5, 145}, 37},
    };
    const std::string fixture = m_league->ProgramFolder() + "/" + FixtureLeagueDatabase();
    for (const bool fielderPitched : {false, true}) {
        const char* folder = fielderPitched ? "fielder1962" : "more1962";
        const std::string more = m_league->ProgramFolder() + "/" + folder;
        ASSERT_TRUE(CreateFolder(g_appFolder + folder));
        for (const char* name : {"master.csv", "batting.csv", "pitching.csv", "fielding.csv"}) {
            std::ifstream in(fixture + "/" + name);
            std::ofstream out(more + "/" + name);
            out << in.rdbuf();
            if (std::string(name) == "batting.csv")
                out << "1,mossde01,1962,CHI,N,32,60,3,9,10,1,0,0,2,5,0,0,0,4,0,1,25,1\n"
                    << "1,bransro01,1962,BAL,A,150,500,70,140,231,25,3,20,80,1,5,2,1,60,5,2,55,1\n";
            if (std::string(name) == "pitching.csv") {
                out << "1,mossde01,1962,CHI,N,12,10,32,30,7,1,0,195.000,195,85,19,70,110\n";
                if (fielderPitched) out << "1,bransro01,1962,BAL,A,0,0,1,0,0,0,0,1.000,1,0,0,0,0\n";
            }
        }
    }
    auto counts = [](const CLeagueTotals& t) {
        return std::vector<double>{double(t.m_atBats), double(t.m_hits), double(t.m_doubles), double(t.m_triples),
                                   double(t.m_homeRuns), double(t.m_walks), double(t.m_hitByPitch), double(t.m_strikeouts)};
    };
    // The steals a time on first of 1962's lines of the database, of one
    // league or of all.
    auto stealsATimeOnFirst = [this](const char* folder, const char* league) {
        RealDatabaseYear real;
        std::string error;
        EXPECT_TRUE(real.Read(m_league->ProgramFolder() + "/" + folder, 1962, &error)) << error;
        double steals = 0, times = 0;
        for (const RealMan& m : real.Men())
            for (const RealStint& s : m.clubs) {
                if (league && s.league != league) continue;
                steals += s.stolenBases;
                times += s.hits - s.doubles - s.triples - s.homeRuns + s.battingWalks + s.hitByPitch;
            }
        return times > 0 ? steals / times : 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateHistoric(1961, c.name, FixtureLeagueDatabase());
        ASSERT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        std::vector<double> level = counts(g_league->m_leagueTotals);
        ASSERT_GT(level[0], 0);
        // The men's level of walks is that of the walks they drew: it stood
        // halfway to the season they played, whose walks held intentional
        // ones.
        const double drawnWalks = TotalsOfReferenceLines(true).m_walks, allWalks = TotalsOfReferenceLines().m_walks;
        ASSERT_LT(drawnWalks, allWalks) << "the season played holds intentional walks";
        level[5] *= std::sqrt(drawnWalks / allWalks);
        g_league->m_year = 1962;
        g_league->m_subLeagues[0].m_useDh = c.dh ? 1 : 0;
        // Assign them yes, the database.
        backend.Key(VK_RETURN)
            .Type(c.fielderPitched ? "fielder1962" : c.moreLines ? "more1962" : FixtureLeagueDatabase())
            .KeyDown(VK_RETURN);
        // Its men made one error a nine innings in the season just played.
        double steals = 0;
        InCallerSave([&steals] { steals = ImportRealRookies(1.0); });
        EXPECT_TRUE(backend.ScriptDone());
        const char* folder = c.fielderPitched ? "fielder1962" : c.moreLines ? "more1962" : FixtureLeagueDatabase();
        EXPECT_NEAR(steals, stealsATimeOnFirst(folder, c.moreLines && !c.dh ? "N" : nullptr), 1e-12);
        // They make the year's share of their errors: its lines made 18
        // errors in the 195 innings of its one pitcher (and the fielder's
        // one); the fixture's own lines of 1962 pitch none, and the share
        // stays unset.
        const double realErrors = c.moreLines ? 27.0 * 18 / (3 * (195 + (c.fielderPitched ? 1 : 0))) : 0;
        EXPECT_NEAR(g_league->m_errorScale, realErrors, 1e-9);
        const CLeagueTotals& got = g_league->m_leagueTotals;
        const std::vector<double> drawn = counts(got);
        ASSERT_GT(drawn[0], 0);
        for (size_t k = 1; k < level.size(); ++k) {
            SCOPED_TRACE(k);
            const double m = level[k] / level[0], r = c.real[k] / c.real[0], l = drawn[k] / drawn[0];
            // The men's level against itself plays the real rate.
            EXPECT_NEAR(m * m / l, r, r * 1e-3 + 2 / drawn[0]);
        }
        EXPECT_EQ(got.m_plateAppearances, got.m_atBats + got.m_walks + got.m_hitByPitch);
        EXPECT_DOUBLE_EQ(got.m_average, drawn[1] / drawn[0]);
        // The season's development keeps them.
        EXPECT_EQ(got.m_playsRealYear, 1);
        EXPECT_EQ(g_league->m_realIntentionalWalks, c.intentionalWalks);
    }
}

// A league played on from a real year plays the new year's rates with the
// men of the new season, whoever left at the move: the real rookies come,
// and those who retire no longer play. A batter of rate b against a pitcher
// of rate p hits b * p / l, each as often as his lines say he played; after
// a season played as the real 1961 was, the move plays the same whether the
// best hitters retire, the worst or only those whose time has come.
TEST_F(HistoricLeagueTest, TheRealRookiesMovePlaysTheRealYearWhoeverRetires) {
    enum Retiring { kTheirTime, kTheBest, kTheWorst };
    const struct {
        const char* name;
        Retiring retiring;
    } cases[] = {{"Their Time", kTheirTime}, {"The Best Retire", kTheBest}, {"The Worst Retire", kTheWorst}};
    // Hits and home runs an at-bat the men play against the league's totals.
    auto played = [] {
        const CLeagueTotals& l = g_league->m_leagueTotals;
        double batted[2] = {}, batWeight = 0, pitched[2] = {}, pitchWeight = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (p.m_retired) continue;
            const CBattingLine& b = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
            const double atBats = p.m_referenceBatting.m_atBats;
            batted[0] += atBats * b.m_average;
            batted[1] += atBats * b.m_homeRuns / 550.0;
            batWeight += atBats;
            if (!p.m_isPitcher) continue;
            const CPitchingLine& q = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            const double against = p.m_referencePitching.m_atBatsAgainst;
            pitched[0] += against * q.m_averageAgainst;
            pitched[1] += against * q.m_homeRuns / 550.0;
            pitchWeight += against;
        }
        return std::vector<double>{batted[0] / batWeight * pitched[0] / pitchWeight / l.m_average,
                                   batted[1] / batWeight * pitched[1] / pitchWeight /
                                       (static_cast<double>(l.m_homeRuns) / l.m_atBats)};
    };
    std::vector<double> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same men in every case.
        CrtSrand(7);
        CreateHistoric(1961, c.name, FixtureLeagueDatabase());
        ASSERT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        // The season as the real one; a half of the hitters retire.
        std::vector<CPlayer*> hitters;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            p->m_seasonBatting = p->m_referenceBatting;
            p->m_seasonPitching = p->m_referencePitching;
            if (!p->m_isPitcher && p->m_referenceBatting.m_atBats > 0) hitters.push_back(p);
        }
        ASSERT_GT(hitters.size(), 20u);
        std::sort(hitters.begin(), hitters.end(), [&c](const CPlayer* a, const CPlayer* b) {
            const double x = a->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
            const double y = b->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
            return c.retiring == kTheBest ? x > y : x < y;
        });
        std::vector<int> retiring;
        for (size_t i = 0; c.retiring != kTheirTime && i < hitters.size() / 2; ++i) {
            hitters[i]->m_age = 44;
            retiring.push_back(hitters[i]->m_id);
        }
        const int men = g_allPlayers.GetSize();
        // "Import real rookies ?" yes, assign them yes, the database.
        backend.Key(VK_RETURN).Key(VK_RETURN).Type(FixtureLeagueDatabase()).KeyDown(VK_RETURN);
        g_league->ProceedToNextYear();
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_league->m_year, 1962);
        ASSERT_GT(g_allPlayers.GetSize(), men) << "the rookies of 1962";
        for (int id : retiring) ASSERT_TRUE(g_allPlayers[id - 1]->m_retired) << id;
        const std::vector<double> after = played();
        if (first.empty()) first = after;
        EXPECT_NEAR(after[0], first[0], .002 * first[0]);
        EXPECT_NEAR(after[1], first[1], .01 * first[1]);
    }
}

// The move of a league played on from a real year sets the next year's
// totals by what its men's ratings play, times the share its seasons have
// drawn over them, not by the season's own counts: a season's chance read as
// the men's level would come back the next year with its sign turned. Two
// leagues alike, whose third seasons (the second of totals that play a real
// year, whose share the move before has kept) differ by their home runs
// alone, a lucky 30 % more in one: the move weighs that season's own share
// half, so the totals it leaves differ by about half of what the season's
// counts taken whole would give (1.079 against 1.153, the square root of
// the luck, 1.140, being all of it), and the hits alike stay alike.
TEST_F(HistoricLeagueTest, TheMoveTakesASeasonsLuckAtHalfItsWeight) {
    const double luck = 1.3;
    std::vector<double> homeRuns, hits;
    for (const double seasonLuck : {1.0, luck}) {
        const std::string name = seasonLuck == 1.0 ? "Even" : "Lucky";
        SCOPED_TRACE(name);
        CrtSrand(7);
        CreateHistoric(1961, name.c_str(), FixtureLeagueDatabase());
        ASSERT_EQ(g_leagueFolder, CString(name.c_str()) + ".lg");
        for (int season = 1; season <= 3; ++season) {
            // Each man plays his last season again (the real year's lines in
            // the first); the third season's home runs by the luck given.
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                CPlayer* p = g_allPlayers[i];
                if (p->m_retired) continue;
                p->m_seasonBatting = p->m_referenceBatting;
                p->m_seasonPitching = p->m_referencePitching;
                if (season == 3)
                    p->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(
                        std::lround(p->m_referenceBatting.m_homeRuns * seasonLuck));
            }
            // "Import real rookies ?" yes, assign them yes, the database.
            backend.Key(VK_RETURN).Key(VK_RETURN).Type(FixtureLeagueDatabase()).KeyDown(VK_RETURN);
            g_league->ProceedToNextYear();
            ASSERT_TRUE(backend.ScriptDone());
            // The fixture's real lines end with 1963's.
            if (season < 3) {
                ASSERT_EQ(g_league->m_leagueTotals.m_playsRealYear, 1) << "the totals play the real year";
            }
        }
        const CLeagueTotals& t = g_league->m_leagueTotals;
        homeRuns.push_back(static_cast<double>(t.m_homeRuns) / t.m_atBats);
        hits.push_back(static_cast<double>(t.m_hits) / t.m_atBats);
    }
    // The share of the season's luck the totals kept, of what the season's
    // counts taken whole keep (the square root of the luck: 1.14).
    const double kept = std::log(homeRuns[1] / homeRuns[0]) / std::log(std::sqrt(luck));
    EXPECT_GT(kept, 0.3) << "the luck is some of the men's level";
    EXPECT_LT(kept, 0.8) << "no more than about half of it";
    EXPECT_NEAR(hits[1] / hits[0], 1, 0.01);
}

TEST_F(HistoricLeagueTest, TheDatabaseFolderAsTyped) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "db"));
    ASSERT_TRUE(CopyFileTo(CString(kDatabase) + "/master.csv", g_appFolder + "db\\master.csv", false));
    struct Case {
        const char* typed;
        const char* folder;
        bool message;
    } const cases[] = {
        {"db", "db\\", false}, {"db\\", "db\\", false}, {"DB/", "DB/", false}, {"", "", false}, {"nodb", "", true},
    };
    for (const Case& c : cases) {
        backend.Type(c.typed).KeyDown(VK_RETURN);
        if (c.message) backend.Key(VK_RETURN);
        EXPECT_EQ(AskStatsDatabaseFolder(), CString(c.folder)) << c.typed;
        EXPECT_TRUE(backend.ScriptDone()) << c.typed;
    }
}

// The clubs of 1959: Los Angeles, not New York, in the National League. With
// twelve players a club every club gets its own; when a club gets fewer than
// a game needs, the message names it and no league is made.
TEST_F(HistoricLeagueTest, EveryClubOf1959GetsItsPlayersOrNoLeagueIsMade) {
    const std::vector<RealClub> clubs = RealClubsOf(1959);
    ASSERT_TRUE(CreateFolder(g_appFolder + "db1959"));
    WriteClubsDatabase(m_league->ProgramFolder() + "/db1959", 1959, clubs, [](int) { return 12; });
    CreateHistoric(1959, "Fifty Nine", "db1959");
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Fifty Nine.lg"));
    EXPECT_EQ(OrganisationSizes(), std::vector<int>(16, 12));
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_EQ(g_allPlayers[i]->m_isFreeAgent, 0) << i + 1;
    int losAngeles = 0;
    for (int n = 1; n <= 16; ++n)
        if (Text(Team(n)->m_abbreviation, 3) == CString("LA")) losAngeles = n;
    ASSERT_GT(losAngeles, 8) << "a club of league N";

    // Los Angeles and Boston with nine players, one short of a game's ten.
    const CString open = g_leagueFolder;
    const int players = g_allPlayers.GetSize();
    ASSERT_TRUE(CreateFolder(g_appFolder + "short1959"));
    WriteClubsDatabase(m_league->ProgramFolder() + "/short1959", 1959, clubs, [&clubs](int team) {
        const RealClub& club = clubs[team - 1];
        return (club.code == "LA" || (club.code == "BOS" && club.league == "A")) ? 9 : 12;
    });
    const std::vector<uint16_t> expected = MessageLines("Fewer than 10 players in the database:", "Boston, Los Angeles !");
    DrawBackgroundScreen();
    backend.Type("Too Few").Key(VK_RETURN).Type("short1959").Key(VK_RETURN).Key(VK_RETURN);
    CCreateLeagueScreen screen;
    screen.m_startingYear = 1959;
    screen.CreateHistoricLeague();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(MessageLines() == expected) << "the message names the two clubs";
    Screenshot("historic_clubs_short_of_players");
    EXPECT_EQ(g_leagueFolder, open);
    EXPECT_EQ(g_allPlayers.GetSize(), players);
    EXPECT_FALSE(IsFolder(g_appFolder + "Too Few.lg"));
    EXPECT_EQ(g_importMasterLines.GetSize() + g_importBattingLines.GetSize() + g_importIds.GetSize(), 0);

    // A database without a line of the year: every club is short, and the
    // message names what fits on its line.
    const std::vector<uint16_t> many = MessageLines("Fewer than 10 players in the database:", "Baltimore, Boston and 14 more !");
    DrawBackgroundScreen();
    backend.Type("Other Year").Key(VK_RETURN).Type("db1959").Key(VK_RETURN).Key(VK_RETURN);
    CCreateLeagueScreen otherYear;
    otherYear.m_startingYear = 1960;
    otherYear.CreateHistoricLeague();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(MessageLines() == many);
    EXPECT_EQ(g_leagueFolder, open);
    EXPECT_FALSE(IsFolder(g_appFolder + "Other Year.lg"));
}

// A club without players cannot play; the roster check says so in words of
// its own, not with the too-many line's maximum.
TEST_F(HistoricLeagueTest, TheRosterCheckOfAClubWithoutPlayersSaysSoInItsOwnWords) {
    CreateHistoric(1959, "No Players", "");
    ASSERT_EQ(g_leagueFolder, CString("No Players.lg"));
    const std::vector<uint16_t> own = MessageLines("Chicago (A) has no players on the roster.",
                                                   "No game can be played without players! ");
    const std::vector<uint16_t> tooMany = MessageLines("Chicago (A) has no players on the roster.", "The maximum is 25! ");
    ASSERT_FALSE(own == tooMany);
    DrawBackgroundScreen();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    backend.Key(VK_RETURN);
    {
        // The game made as a day's play makes it, inside the day's save.
        CCallerSave save;
        CGame game(4, 3, true, false, 1);  // Chicago (A) away, checked first
        EXPECT_FALSE(game.m_readyToPlay);
    }
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(MessageLines() == own);
    Screenshot("roster_check_no_players");
    ClearGameNotes();
}

// The fixture database with lines of men of a handful of real innings added:
// to each file, the lines given.
void AddDatabaseLines(const std::string& folder, const std::map<std::string, std::vector<std::string>>& lines) {
    for (const auto& [file, added] : lines) {
        std::ofstream out(folder + "/" + file, std::ios::app);
        for (const std::string& line : added) out << line << "\n";
    }
}

}  // namespace

void HistoricLeagueTest::PlayOnWithTheRookiesOf1962(const std::map<std::string, std::vector<std::string>>& lines) {
    const char* path = FixtureLeagueDatabase();
    AddDatabaseLines(m_league->ProgramFolder() + "/" + path, lines);
    CreateHistoric(1961, "Played On", path);
    ASSERT_EQ(g_leagueFolder, CString("Played On.lg"));
    g_league->m_replayMode = 0;
    g_league->m_year = 1962;
    backend.Key(VK_RETURN).Type(path).KeyDown(VK_RETURN);
    InCallerSave([] {
        ImportRealRookies();
        g_league->Save();
    });
    ASSERT_TRUE(backend.ScriptDone());
}

namespace {

// A real rookie's talent is his career's. A slugger called up for a few
// weeks (20 at-bats, no home run) who then hit 40 home runs a season (55 in
// his best three) for ten years is rated from his first season, near the
// league's middle, but his talent levels are those of his career (a
// home-run level of 5), and his development moves him toward them season by
// season, as the league's own men are moved toward theirs, and toward his
// best seasons at his peak ages; a runner of such a first season, who
// then stole 60 bases a season, runs as his career did. Levels and running
// taken from the first season held every such rookie at the league's
// middle, and a league played on lost its stars.
TEST_F(HistoricLeagueTest, ARealRookieHasTheTalentOfHisCareerAndGrowsIntoIt) {
    std::vector<std::string> batting = {"1,sluggjo01,1962,CHI,N,8,20,2,4,4,0,0,0,1,0,0,0,0,1,0,0,6,R",
                                        "1,speedjo01,1962,CHI,N,8,20,2,5,5,0,0,0,1,0,0,0,0,1,0,0,4,R",
                                        "1,briefjo01,1962,CHI,N,6,15,2,4,10,0,0,2,3,0,0,0,0,1,0,0,6,R"};
    for (int year = 1963; year <= 1972; ++year) {
        // His three best seasons, at 26 to 28, stand past his career.
        const bool best = year >= 1966 && year <= 1968;
        batting.push_back("1,sluggjo01," + std::to_string(year) + ",CHI,N,150,550,90,160," + (best ? "357" : "312") +
                          ",28,2," + (best ? "55" : "40") + ",110,0,5,2,1,70,5,3,100,R");
        batting.push_back("1,speedjo01," + std::to_string(year) +
                          ",CHI,N,150,550,90,160,196,18,6,2,40,8,3,60,12,50,1,3,60,R");
    }
    ASSERT_NO_FATAL_FAILURE(PlayOnWithTheRookiesOf1962(
        {{"master.csv", {"sluggjo01,Slugger,Joe,R,R,5,5,1940,1962", "speedjo01,Speed,Joe,R,R,5,5,1940,1962",
                         "briefjo01,Brief,Joe,R,R,5,5,1940,1962"}},
         {"batting.csv", batting},
         {"fielding.csv", {"1,sluggjo01,RF,1962,CHI,N,8,10,0,0,0", "1,speedjo01,CF,1962,CHI,N,8,10,0,0,0",
                           "1,briefjo01,LF,1962,CHI,N,6,6,0,0,0"}}}));
    // Speed and stealing grow but rarely: they are his career's running
    // (60 steals and 12 times caught a 550 at-bats) from the first.
    const CPlayer* runner = PlayersByName()["Joe Speed"];
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->m_speed, 5);
    EXPECT_EQ(runner->m_stealing, 4);
    CPlayer* rookie = PlayersByName()["Joe Slugger"];
    ASSERT_NE(rookie, nullptr);
    ASSERT_NE(TeamOf(*rookie), 0);
    const int rated = rookie->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns;
    EXPECT_LT(rated, 24) << "his first season's rating";
    EXPECT_EQ(rookie->m_battingLevels[CPlayer::RATING_HR], 5) << "his career's 40 home runs a 550 at-bats";
    EXPECT_EQ(rookie->m_battingLevels[CPlayer::RATING_AVG], 3) << "his career's .291";
    // His development aims at his career's rates themselves, not at the
    // bottoms of his levels' bands (32 home runs, .250): 40 home runs and a
    // .291 average, moved to the league's level (its men, made from 1961's
    // lines, hit more home runs than the fixture's 1962 lines). The men the
    // league was made with know no career.
    EXPECT_GE(rookie->CareerAim(false, CPlayer::RATING_HR), 40);
    EXPECT_LE(rookie->CareerAim(false, CPlayer::RATING_HR), 60);
    EXPECT_NEAR(rookie->CareerAim(false, CPlayer::RATING_AVG), 0.291 * 550, 10);
    EXPECT_EQ(rookie->CareerAim(true, CPlayer::RATING_HR), -1) << "a batter develops no pitching";
    // At his peak ages he aims at his three best seasons' 55 home runs a 550
    // at-bats, moved as his career is, past his career's rate.
    EXPECT_GE(rookie->PeakRate(CPlayer::RATING_HR), 55);
    EXPECT_GE(rookie->PeakRate(CPlayer::RATING_HR), rookie->CareerAim(false, CPlayer::RATING_HR) + 8);
    // Two home runs in fifteen at-bats are no career to aim at.
    const CPlayer* brief = PlayersByName()["Joe Brief"];
    ASSERT_NE(brief, nullptr);
    EXPECT_EQ(brief->CareerAim(false, CPlayer::RATING_HR), -1);
    EXPECT_EQ(brief->PeakRate(CPlayer::RATING_HR), -1);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]->m_experience > 0) {
            EXPECT_EQ(g_allPlayers[i]->CareerAim(false, CPlayer::RATING_HR), -1) << i;
            EXPECT_EQ(g_allPlayers[i]->PeakRate(CPlayer::RATING_HR), -1) << i;
            break;
        }
    // Three seasons of weeks of development, each week in its save.
    for (int week = 0; week < 3 * 26; ++week) {
        if (week % 26 == 0) ++rookie->m_age;
        InCallerSave([] { RunWeeklyDevelopment(false); });
    }
    EXPECT_GE(rookie->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns, rated + 6)
        << "he grows toward his career's level (" << rated << " at first)";
}

// A real rookie whose first line was as a designated hitter comes to a
// league played on without one at the position he fielded that year, or at
// first base where he fielded none, as the league's own men were placed when
// it was made. Held as a designated hitter, no lineup of his club had his
// position: a slugger of such a first season sat in the minors through his
// best years, called up now and then only to fill the roster.
TEST_F(HistoricLeagueTest, ARealRookieOfADesignatedHittersLinePlaysWhereHeFieldedWithoutOne) {
    struct Case {
        const char* id;
        const char* name;
        const char* fielding;  // his first year's fielding line, or none
        int position;
    };
    const Case cases[] = {
        {"hitteaa01", "Aa Hitter", "1,hitteaa01,LF,1962,CHI,N,6,10,0,0,0", 7},
        {"hitteab01", "Ab Hitter", "1,hitteab01,1B,1962,CHI,N,2,10,1,0,1", 3},
        {"hitteac01", "Ac Hitter", nullptr, 3},
    };
    std::vector<std::string> master, batting, fielding;
    for (const Case& c : cases) {
        const std::string id = c.id, first = std::string(c.name).substr(0, 2);
        master.push_back(id + ",Hitter," + first + ",R,R,5,5,1950,1962");
        // Twenty-four games at bat, the position column empty, then a
        // slugger's careers.
        batting.push_back("1," + id + ",1962,CHI,N,24,67,7,18,25,2,1,1,8,0,1,0,0,4,0,0,12,");
        for (int year = 1963; year <= 1970; ++year)
            batting.push_back("1," + id + "," + std::to_string(year) + ",CHI,N,150,600,90,180,310,30,5,30,110,0,5,2,1,50,5,3,100,L");
        if (c.fielding) fielding.push_back(c.fielding);
    }
    ASSERT_NO_FATAL_FAILURE(
        PlayOnWithTheRookiesOf1962({{"master.csv", master}, {"batting.csv", batting}, {"fielding.csv", fielding}}));
    auto men = PlayersByName();
    for (const Case& c : cases) {
        const CPlayer* rookie = men[c.name];
        ASSERT_NE(rookie, nullptr) << c.name;
        EXPECT_EQ(rookie->m_position, c.position) << c.name;
        if (c.fielding) {
            EXPECT_GT(rookie->m_positionRatings[c.position], 0) << c.name << " is rated where he fielded";
        }
    }
}

// A real rookie plays where he fielded through his first seasons, not where
// the letter of his first line, often a few weeks, names: a centre fielder
// whose first line named left field for his one game there, a shortstop
// whose first line named no position (he fielded nowhere that year), an
// outfielder of right field whose line names only the outfield, and a
// second baseman moved to first late in his career. Placed by their first
// lines, the centre fielder stood in left, the shortstop at first base rated
// nowhere, and clubs benched them.
TEST_F(HistoricLeagueTest, ARealRookiePlaysWhereHeFieldedThroughHisFirstSeasons) {
    struct Case {
        const char* id;
        const char* name;
        const char* firstLetter;  // the position column of his first line
        const char* firstFielding;  // his first year's fielding code, or none
        const char* fielding;  // his code through the years after
        const char* lateFielding;  // from his seventh season, or none
        int position;
    };
    const Case cases[] = {
        {"centeaa01", "Aa Fielder", "L", "LF", "CF", nullptr, 8},
        {"shortab01", "Ab Fielder", "", nullptr, "SS", nullptr, 6},
        {"rightac01", "Ac Fielder", "O", "RF", "RF", nullptr, 9},
        {"secondad01", "Ad Fielder", "2", "2B", "2B", "1B", 4},
    };
    std::vector<std::string> master, batting, fielding;
    for (const Case& c : cases) {
        const std::string id = c.id, first = std::string(c.name).substr(0, 2);
        master.push_back(id + ",Fielder," + first + ",R,R,5,5,1940,1962");
        batting.push_back("1," + id + ",1962,CHI,N,6,12,1,3,3,0,0,0,1,0,0,1,0,1,0,0,2," + c.firstLetter);
        if (c.firstFielding) fielding.push_back("1," + id + "," + c.firstFielding + ",1962,CHI,N,1,1,0,0,0");
        for (int year = 1963; year <= 1974; ++year) {
            const std::string y = std::to_string(year);
            const char* code = c.lateFielding && year >= 1968 ? c.lateFielding : c.fielding;
            batting.push_back("1," + id + "," + y + ",CHI,N,150,560,80,150,190,20,5,3,45,5,3,40,10,50,1,2,70,O");
            fielding.push_back("1," + id + "," + code + "," + y + ",CHI,N,148,300,200,15,40");
        }
    }
    ASSERT_NO_FATAL_FAILURE(
        PlayOnWithTheRookiesOf1962({{"master.csv", master}, {"batting.csv", batting}, {"fielding.csv", fielding}}));
    auto men = PlayersByName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPlayer* rookie = men[c.name];
        ASSERT_NE(rookie, nullptr);
        EXPECT_EQ(rookie->m_position, c.position);
        EXPECT_GT(rookie->m_positionRatings[c.position], 0) << "he is rated where he plays";
    }
}

// A real rookie pitcher's role and stamina are his career's. An ace called up
// for three games in relief, who then started 38 games a season and pitched
// 290 innings for ten years, and a starter of a first season of three short
// starts who then went six innings a start, are rated by their careers; a
// reliever of 60 games a season stays a reliever. Rated from their first
// seasons, the ace and the short starter stood at a stamina of one or two,
// and the ace started no game.
TEST_F(HistoricLeagueTest, ARealRookiePitchersStaminaIsHisCareers) {
    std::vector<std::string> pitching = {"1,acejo01,1962,CHI,N,0,0,3,0,0,0,0,6.000,6,3,1,3,5",
                                         "1,shortjo01,1962,CHI,N,0,2,3,3,0,0,0,12.000,14,8,1,6,7",
                                         "1,relievjo01,1962,CHI,N,1,1,20,0,0,0,3,30.000,28,12,2,12,20"};
    for (int year = 1963; year <= 1972; ++year) {
        const std::string y = std::to_string(year);
        pitching.push_back("1,acejo01," + y + ",CHI,N,20,12,38,38,15,4,0,290.000,240,90,20,90,250");
        pitching.push_back("1,shortjo01," + y + ",CHI,N,12,12,32,32,3,1,0,192.000,190,85,18,70,120");
        pitching.push_back("1,relievjo01," + y + ",CHI,N,6,5,60,0,0,0,20,90.000,80,30,6,30,70");
    }
    ASSERT_NO_FATAL_FAILURE(PlayOnWithTheRookiesOf1962(
        {{"master.csv", {"acejo01,Ace,Joe,R,R,5,5,1940,1962", "shortjo01,Short,Joe,R,R,5,5,1940,1962",
                         "relievjo01,Reliever,Joe,R,R,5,5,1940,1962"}},
         {"pitching.csv", pitching},
         {"fielding.csv", {"1,acejo01,P,1962,CHI,N,3,1,0,0,0", "1,shortjo01,P,1962,CHI,N,3,1,0,0,0",
                           "1,relievjo01,P,1962,CHI,N,20,3,0,0,0"}}}));
    struct Case {
        const char* name;
        int role, leastStamina, mostStamina;
    } const cases[] = {
        {"Joe Ace", 1, 5, 5},
        {"Joe Short", 1, 3, 4},
        {"Joe Reliever", 2, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPlayer* p = PlayersByName()[c.name];
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pitcherRole, c.role);
        if (c.role == 1) {
            EXPECT_GE(p->m_starterStamina, c.leastStamina);
            EXPECT_LE(p->m_starterStamina, c.mostStamina);
        }
    }
}

// A founding man of a league played on keeps the real running of the
// season he was rated from only where his real career to it holds a
// season's at-bats: a man of two short stays (20 at-bats, his one try in his
// one time on first) went on every look of his new seasons, past his grades
// four times over, and was caught sixty times a season. The regular keeps
// his season's tries a time on first.
TEST_F(HistoricLeagueTest, AFoundingManOfAShortCareerRunsByHisGrades) {
    const char* path = FixtureLeagueDatabase();
    const std::string folder = m_league->ProgramFolder() + "/" + path;
    AddDatabaseLines(folder, {{"master.csv", {"shortch01,Short,Chet,R,R,5,5,1935,1961", "regulbo01,Regular,Bob,R,R,5,5,1935,1961"}},
                              {"batting.csv",
                               {"1,shortch01,1960,CHI,N,5,13,1,2,2,0,0,0,1,0,1,0,0,0,0,1,2,O",
                                "1,shortch01,1961,CHI,N,5,7,0,0,0,0,0,0,0,0,0,0,1,1,0,0,1,O",
                                "1,regulbo01,1960,CHI,N,150,560,80,150,190,20,5,3,45,5,3,20,10,50,1,2,70,O",
                                "1,regulbo01,1961,CHI,N,150,560,80,150,190,20,5,3,45,5,3,30,10,50,1,2,70,O"}},
                              {"fielding.csv",
                               {"1,shortch01,CF,1960,CHI,N,5,10,0,0,0", "1,shortch01,CF,1961,CHI,N,5,10,0,0,0",
                                "1,regulbo01,CF,1960,CHI,N,150,250,5,4,1", "1,regulbo01,CF,1961,CHI,N,150,250,5,4,1"}}});
    CreateHistoric(1961, "Founding", path);
    ASSERT_EQ(g_leagueFolder, CString("Founding.lg"));
    {
        auto men = PlayersByName();
        ASSERT_NE(men["Chet Short"], nullptr);
        ASSERT_NE(men["Bob Regular"], nullptr);
        // Rated from his season, as a replay runs him.
        EXPECT_NEAR(RealStealTriesATimeOnFirst(men["Chet Short"]), 1.0, 0.01);
    }
    MoveOnFromASeasonPlayedAsItsLines(path);
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_league->m_year, 1962);
    auto men = PlayersByName();
    ASSERT_NE(men["Chet Short"], nullptr);
    ASSERT_NE(men["Bob Regular"], nullptr);
    EXPECT_EQ(RealStealTriesATimeOnFirst(men["Chet Short"]), -1);
    // 40 tries in 122 singles, 50 walks and 2 hit by a pitch.
    EXPECT_NEAR(RealStealTriesATimeOnFirst(men["Bob Regular"]), 40 / 174.0, 0.01);
}

// A league played on from a real year steals as the real years did. Its
// managers give the steal sign as much more often as its men are rated to
// steal less than after its first season (so that a league of drafted men
// steals as it began); played on, the level it keeps moves at each move
// with the real rookies by the steals a time on first base of the new
// year's real lines over the last's. Here 1962's lines run far more than
// 1961's: the league's managers send its men as much more often.
TEST_F(HistoricLeagueTest, ALeaguePlayedOnStealsAsTheRealYearsDid) {
    const char* path = FixtureLeagueDatabase();
    const std::string folder = m_league->ProgramFolder() + "/" + path;
    AddDatabaseLines(folder, {{"master.csv", {"runnejo01,Runner,Joe,R,R,5,5,1940,1962"}},
                              {"batting.csv", {"1,runnejo01,1962,CHI,N,150,500,80,140,172,20,3,2,40,0,3,45,10,50,0,2,60,R"}},
                              {"fielding.csv", {"1,runnejo01,CF,1962,CHI,N,150,300,10,5,2"}}});
    // The steals a time on first of each year's lines, as the files hold them.
    auto realRate = [&folder](int year) {
        RealDatabaseYear real;
        std::string error;
        EXPECT_TRUE(real.Read(folder, year, &error)) << error;
        double steals = 0, times = 0;
        for (const RealMan& m : real.Men())
            for (const RealStint& s : m.clubs) {
                steals += s.stolenBases;
                times += s.hits - s.doubles - s.triples - s.homeRuns + s.battingWalks + s.hitByPitch;
            }
        return steals / times;
    };
    const double ratio = realRate(1962) / realRate(1961);
    ASSERT_GT(ratio, 1.2);
    CreateHistoric(1961, "Stealing", path);
    ASSERT_EQ(g_leagueFolder, CString("Stealing.lg"));
    MoveOnFromASeasonPlayedAsItsLines(path);
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_league->m_year, 1962);
    ASSERT_GT(g_league->m_ratedSteals, 0);
    // The level kept, after the first season of the men as rated now,
    // moves by the year's steals over the last's; the men are sent on as
    // many more looks as make it, here past what the most, four times as
    // many, make: a sign of 300 a thousand looks goes on 1 - 0.7^4 of them.
    EXPECT_NEAR(g_league->m_ratedStealsKept / RatedStealsOfMen(), ratio, 1e-9 * ratio);
    EXPECT_LT(RatedStealsOfMen(4), g_league->m_ratedStealsKept);
    EXPECT_EQ(KeptSignWeighing(), 4);
    EXPECT_NEAR(KeptStealSign(300), 1000 * (1 - std::pow(0.7, 4)), 1);
    // A league read again runs on from the same.
    const double kept = g_league->m_ratedStealsKept;
    ClearGameNotes();
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ASSERT_TRUE(ReadLeagueData().IsEmpty());
    EXPECT_EQ(g_league->m_ratedStealsKept, kept);
    EXPECT_NEAR(g_league->m_realStealRate, realRate(1962), 1e-9);
}

// A rookie whose whole real record is one game (a third of an inning, two
// walks, three earned runs) is rated from it and developed, week after week,
// through seasons of a career league played on from a historic one: his
// ratings stay where a pitcher's can be, and the league opens again.
TEST_F(HistoricLeagueTest, ARookieOfOneRealGameDevelopsWithinAPitchersBoundsAndTheLeagueOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(
        PlayOnWithTheRookiesOf1962({{"master.csv", {"wilshte01,Wilshusen,Terry,R,R,1,1,1940,1962"}},
                                    {"pitching.csv", {"1,wilshte01,1962,STL,N,0,0,1,0,0,0,0,0.333,0,3,0,2,0"}},
                                    {"fielding.csv", {"1,wilshte01,P,1962,STL,N,1,0,0,0,0"}}}));
    const CPlayer* rookie = PlayersByName()["Terry Wilshusen"];
    ASSERT_NE(rookie, nullptr);
    const int id = rookie->m_id;
    ASSERT_NE(TeamOf(*rookie), 0);
    // He comes with talent levels, as every man of the league's own year:
    // his first development has a band to move his ratings in.
    for (int t = 0; t < 6; ++t) {
        EXPECT_TRUE(rookie->m_pitchingLevels[t] >= 1 && rookie->m_pitchingLevels[t] <= 5) << "pitching level " << t;
        EXPECT_TRUE(rookie->m_battingLevels[t] >= 1 && rookie->m_battingLevels[t] <= 5) << "batting level " << t;
    }

    // Eight seasons of weekly development with his club, a year older each.
    constexpr int kSeasons = 8, kWeeks = 26;
    CTeam team;
    team.Load(TeamOf(*rookie));
    team.LoadOrganization();
    CPlayer* him = nullptr;
    for (int i = 0; i < team.m_roster.GetSize(); ++i)
        if (team.m_roster[i]->m_id == id) him = team.m_roster[i];
    ASSERT_NE(him, nullptr);
    {
        // Developed and kept as the day's end does it, inside the day's save.
        CCallerSave save;
        for (int season = 1; season <= kSeasons; ++season) {
            for (int week = 0; week < kWeeks; ++week) DevelopPitcher(him, &team);
            ++him->m_age;
            SCOPED_TRACE(season);
            // Never past the best a pitcher's talent reaches: .150 against,
            // ten walks a 550 at-bats.
            const CPitchingLine& overall = him->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            EXPECT_GE(overall.m_averageAgainst, PitcherRatingMin(1, 5) - 0.01);
            EXPECT_GE(overall.m_walks, PitcherRatingMin(5, 5) - 3);
        }
        team.SaveRosterPlayers();
    }

    // The league as a start reads it.
    ClearGameNotes();
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    const CString damaged = ReadLeagueData();
    EXPECT_TRUE(damaged.IsEmpty()) << damaged.str();
}

// A real rookie stands among the men he joins as he stood among the men of
// his year: the league's men were rated at the year it was made from (its
// totals play each new year's rates), so a rookie who hit .300 in a year
// that hit .200 is a better hitter among them than one who hit .300 in a year
// that hit .300, and a pitcher of such a year no better than his league. A
// league made from 1961 takes the same two rookies, a batter and a pitcher of
// whole seasons, in a year that hits as 1961, in one of few hits and home
// runs and in one of many: against 1961 each is rated as far above or below
// it as his lines were above or below his year's, wherever the seasons
// played on have taken the league's totals.
TEST_F(HistoricLeagueTest, ARealRookieStandsAmongTheMenAsAmongThoseOfHisYear) {
    struct Case {
        const char* name;
        int atBats, hits, homeRuns;  // the rest of the year's hitting
        bool playedOn;               // the totals moved by seasons since 1961
    } const cases[] = {
        {"Rookies As 1961", 3000, 807, 64, false},
        {"Rookies As 1961 Played On", 3000, 807, 64, true},
        {"Rookies Of Few Runs", 3000, 540, 25, true},
        {"Rookies Of Many Runs", 3000, 1000, 160, true},
    };
    const std::string fixture = m_league->ProgramFolder() + "/" + FixtureLeagueDatabase();
    // The year's other lines: Rourke and Futrell of the fixture, the rookie
    // batter, and a regular of 1961 whose line sets the year's rates.
    const double knownAtBats = 580 + 350 + 600, knownHits = 170 + 90 + 180, knownHomeRuns = 12 + 5 + 24;
    int levelHits = 0;
    std::array<double, 4> rated[std::size(cases)];  // the batter's average and home runs, the pitcher's
    double ofYear[std::size(cases)][2] = {};         // the year's average and home runs an at-bat
    double ofLevel[2] = {};                          // the made-from year's
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        const std::string folder = "rookies" + std::to_string(k);
        ASSERT_TRUE(CreateFolder(g_appFolder + folder.c_str()));
        const std::string path = m_league->ProgramFolder() + "/" + folder;
        for (const char* name : {"master.csv", "batting.csv", "pitching.csv", "fielding.csv"}) {
            std::ifstream in(fixture + "/" + name);
            std::ofstream out(path + "/" + name);
            out << in.rdbuf();
        }
        AddDatabaseLines(path, {{"master.csv", {"rookba01,Rookie,Batter,R,R,4,4,1940,1962",
                                                "rookpi01,Rookie,Pitcher,R,R,5,5,1940,1962"}},
                                {"batting.csv", {"1,rookba01,1962,PIT,N,150,600,90,180,270,30,3,24,90,5,3,2,2,60,5,2,80,7",
                                                 "1,bransro01,1962,BAL,A,150," + std::to_string(c.atBats) + ",300," +
                                                     std::to_string(c.hits) + ",0,0,0," + std::to_string(c.homeRuns) +
                                                     ",0,0,0,0,0,300,0,10,400,3"}},
                                {"pitching.csv", {"1,rookpi01,1962,STL,N,15,10,35,35,10,2,0,250.000,200,80,16,60,150"}},
                                {"fielding.csv", {"1,rookba01,LF,1962,PIT,N,150,250,10,5,2",
                                                  "1,rookpi01,P,1962,STL,N,35,10,40,2,3"}}});
        // Every case draws alike.
        CrtSrand(1);
        CreateHistoric(1961, c.name, folder.c_str());
        ASSERT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        const CLeagueTotals level = g_league->m_leagueTotals;
        if (k == 0) {
            levelHits = level.m_hits;
            ofLevel[0] = static_cast<double>(level.m_hits) / level.m_atBats;
            ofLevel[1] = static_cast<double>(level.m_homeRuns) / level.m_atBats;
        }
        ASSERT_GT(level.m_atBats, 0);
        ASSERT_EQ(level.m_hits, levelHits) << "every case made alike";
        // Seasons played on have moved the totals from that year, as the men
        // played and changed; the men were rated at the year.
        if (c.playedOn) {
            g_league->m_leagueTotals.m_hits = RoundHalfUp(level.m_hits * 0.9);
            g_league->m_leagueTotals.m_homeRuns = RoundHalfUp(level.m_homeRuns * 0.8);
            g_league->m_leagueTotals.m_average = static_cast<double>(g_league->m_leagueTotals.m_hits) / level.m_atBats;
        }
        ImportRookiesOf1962(folder.c_str());
        ASSERT_TRUE(backend.ScriptDone());
        const CPlayer* batter = PlayersByName()["Batter Rookie"];
        const CPlayer* pitcher = PlayersByName()["Pitcher Rookie"];
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
        // His ratings and his year's rates.
        const CBattingLine& batted = batter->m_battingRatings[CPlayer::RATINGS_OVERALL];
        const CPitchingLine& pitched = pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        rated[k] = {batted.m_average, double(batted.m_homeRuns), pitched.m_averageAgainst, double(pitched.m_homeRuns)};
        ofYear[k][0] = (knownHits + c.hits) / (knownAtBats + c.atBats);
        ofYear[k][1] = (knownHomeRuns + c.homeRuns) / (knownAtBats + c.atBats);
    }
    // Against the same level, each as far from it as in his year: his line
    // (a .300 average and 24 home runs in 600 at-bats, .211 and 16 in 950
    // against) weighs against his year's league as much in every year, as
    // his rating of the first case says (a rookie's season stands for him
    // only in part), and that weight of it is moved by the level's rate over
    // his own year's; the same where the totals have moved. Averages within
    // 2 %, home runs a 550 at-bats, whole counts of blocks of each hand,
    // within one and a half.
    const char* const what[4] = {"batter's average", "batter's home runs", "pitcher's average", "pitcher's home runs"};
    const double own[4] = {180.0 / 600, 24.0 / 600, 200.0 / 950, 16.0 / 950};
    for (size_t k = 1; k < std::size(cases); ++k) {
        for (int r = 0; r < 4; ++r) {
            const double unit = r % 2 ? 550 : 1, level = ofLevel[r % 2] * unit;
            const double line = own[r] * unit, weight = (rated[0][r] - level) / (line * level / (ofYear[0][r % 2] * unit) - level);
            const double expected = level * (1 - weight) + weight * line * level / (ofYear[k][r % 2] * unit);
            EXPECT_NEAR(rated[k][r], expected, r % 2 ? 1.5 : .02 * expected) << cases[k].name << ", " << what[r];
        }
    }
}

// A pitcher of twenty real innings at .150 against is a month's luck, not
// the league's best pitcher: he is rated toward his league, below the
// starters of whole seasons who pitched as well.
TEST_F(HistoricLeagueTest, APitcherOfAHandfulOfRealInningsIsRatedTowardHisLeague) {
    const char* path = FixtureLeagueDatabase();
    AddDatabaseLines(m_league->ProgramFolder() + "/" + path,
                     {{"master.csv", {"washbra01,Washburn,Ray,R,R,5,31,1938,1961"}},
                      {"pitching.csv", {"1,washbra01,1961,STL,N,1,1,3,3,1,0,0,20.333,10,3,1,2,12"}},
                      {"fielding.csv", {"1,washbra01,P,1961,STL,N,3,1,4,0,0"}}});
    CreateHistoric(1961, "Few Innings", path);
    ASSERT_EQ(g_leagueFolder, CString("Few Innings.lg"));
    const CPlayer* few = nullptr;
    double bestWholeSeason = 1;
    int bestValue = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p->m_isPitcher) continue;
        if (Text(p->m_lastName, 15) == CString("Washburn")) few = p;
        else if (p->m_referencePitching.m_innings >= 150) {
            bestWholeSeason = std::min(bestWholeSeason, p->m_pitchingRatings[0].m_averageAgainst);
            bestValue = std::max<int>(bestValue, p->m_valueRatings[0]);
        }
    }
    ASSERT_NE(few, nullptr);
    ASSERT_LT(bestWholeSeason, 1);
    const double own = 10.0 / (61 + 10);
    EXPECT_GT(few->m_pitchingRatings[0].m_averageAgainst, own + 0.05) << "moved toward the league";
    EXPECT_GT(few->m_pitchingRatings[0].m_averageAgainst, bestWholeSeason);
    EXPECT_LT(few->m_valueRatings[0], bestValue);
}

// A real rookie's one season stands for him only in part, a whole one as
// well as a month: the league played on keeps every man who ever came up, a
// dozen a club a year, each rated by his first year alone, and the luckiest
// whole seasons among them, taken as they stand, would make its regulars
// better season by season than the men it was made of. A batter of a whole
// season at .330 and a pitcher of one at .157 against, in a year that hit
// .279 as 1961 did, come at least a fifth of the way toward the league, and
// no further than it.
TEST_F(HistoricLeagueTest, ARealRookieOfAWholeSeasonIsRatedPartWayTowardHisLeague) {
    const char* path = FixtureLeagueDatabase();
    AddDatabaseLines(m_league->ProgramFolder() + "/" + path,
                     {{"master.csv", {"wholeba01,Whole,Bert,R,R,4,4,1940,1962", "wholepi01,Whole,Pete,R,R,5,5,1940,1962"}},
                      {"batting.csv", {"1,wholeba01,1962,PIT,N,150,600,90,198,290,30,5,25,90,5,3,2,2,60,5,2,70,9",
                                       "1,bransro01,1962,BAL,A,150,3000,300,807,0,0,0,64,0,0,0,0,0,300,0,10,400,3"}},
                      {"pitching.csv", {"1,wholepi01,1962,STL,N,18,8,35,35,15,4,0,250.000,140,50,10,60,200"}},
                      {"fielding.csv", {"1,wholeba01,RF,1962,PIT,N,150,250,10,5,2", "1,wholepi01,P,1962,STL,N,35,8,30,1,2"}}});
    CreateHistoric(1961, "Whole Seasons", path);
    ASSERT_EQ(g_leagueFolder, CString("Whole Seasons.lg"));
    ImportRookiesOf1962(path);
    ASSERT_TRUE(backend.ScriptDone());
    const CPlayer* batter = PlayersByName()["Bert Whole"];
    const CPlayer* pitcher = PlayersByName()["Pete Whole"];
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    // The year's hitting: Rourke and Futrell of the fixture, the rookie, and
    // a regular of 1961 whose line sets the year's rates.
    const double league = (170.0 + 90 + 198 + 807) / (580 + 350 + 600 + 3000);
    const double hit = 198.0 / 600, against = 140.0 / (3 * 250 + 140);
    const double batted = batter->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
    const double pitched = pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_averageAgainst;
    EXPECT_LT(batted, hit - (hit - league) / 5) << "the batter's average";
    EXPECT_GT(batted, league);
    EXPECT_GT(pitched, against + (league - against) / 5) << "the pitcher's average against";
    EXPECT_LT(pitched, league);
}

// A replayed year gives each man about his real work, so the rates he
// really had over it are his: a part-timer of 150 at-bats at .300, or of
// 60 innings at .308 against, keeps them rather than a league's mix. Only a
// man short of a qualifier's work who would lead the league is held to what
// the qualifiers reached: a lucky half-season of .417 and sixteen home runs
// in 120 at-bats leads nobody.
TEST_F(HistoricLeagueTest, AReplayedPartTimerKeepsHisRealRatesAndALuckyFewLeadNobody) {
    const char* path = FixtureLeagueDatabase();
    AddDatabaseLines(m_league->ProgramFolder() + "/" + path,
                     {{"master.csv", {"parttbo01,Parttime,Bob,R,R,5,31,1930,1955", "luckyjo01,Lucky,Joe,R,R,5,31,1935,1960",
                                      "longmal01,Longman,Al,R,R,5,31,1932,1956"}},
                      {"batting.csv", {"1,parttbo01,1961,STL,N,60,150,20,45,64,8,1,3,15,0,1,0,0,15,0,1,20,3",
                                       "1,luckyjo01,1961,STL,N,40,120,25,50,110,10,1,16,35,0,1,0,0,8,0,0,12,9"}},
                      {"pitching.csv", {"1,longmal01,1961,STL,N,3,3,30,0,0,0,2,60.000,80,40,6,25,30"}},
                      {"fielding.csv", {"1,parttbo01,1B,1961,STL,N,40,300,20,3,25", "1,luckyjo01,RF,1961,STL,N,20,30,1,1,0",
                                        "1,longmal01,P,1961,STL,N,30,4,10,1,0"}}});
    CreateHistoric(1961, "Part Time", path);
    ASSERT_EQ(g_leagueFolder, CString("Part Time.lg"));
    auto byName = PlayersByName();
    const CPlayer* part = byName["Bob Parttime"];
    const CPlayer* lucky = byName["Joe Lucky"];
    const CPlayer* longman = byName["Al Longman"];
    ASSERT_NE(part, nullptr);
    ASSERT_NE(lucky, nullptr);
    ASSERT_NE(longman, nullptr);
    EXPECT_NEAR(part->m_battingRatings[0].m_average, .300, .004);
    EXPECT_NEAR(longman->m_pitchingRatings[0].m_averageAgainst, 80.0 / (180 + 80), .004);

    // The qualifiers of his league: a batter of 3.1 times at the plate a
    // game of the most games a man played (155), a pitcher of an inning a
    // game.
    double bestAverage = 0;
    int mostHomeRuns = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        const CSeasonBatting& b = p->m_referenceBatting;
        if (p->m_isPitcher || b.m_atBats + b.m_walks + b.m_hitByPitch < 3.1 * 155) continue;
        bestAverage = std::max(bestAverage, p->m_battingRatings[0].m_average);
        mostHomeRuns = std::max<int>(mostHomeRuns, p->m_battingRatings[0].m_homeRuns);
    }
    ASSERT_GT(bestAverage, .290);
    EXPECT_LE(lucky->m_battingRatings[0].m_average, bestAverage + .001);
    EXPECT_GE(lucky->m_battingRatings[0].m_average, bestAverage - .015) << "as good as the best, no league's mix";
    EXPECT_LE(lucky->m_battingRatings[0].m_homeRuns, mostHomeRuns + 1);
}

// A database ordered by player gives the league and the rookies that the
// same database ordered by year gives.
TEST_F(HistoricLeagueTest, ADatabaseOrderedByPlayerGivesTheSameLeagueAndRookies) {
    std::map<std::string, int> teams[2];
    const char* const paths[2] = {FixtureLeagueDatabase(false), FixtureLeagueDatabase(true)};
    const char* const names[2] = {"By Year", "By Player"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(names[k]);
        CreateHistoric(1961, names[k], paths[k]);
        ASSERT_EQ(g_leagueFolder, CString(names[k]) + ".lg");
        for (const auto& [name, player] : PlayersByName()) teams[k][name] = TeamOf(*player);
        // The rookies of 1962, each with his club.
        const int before = g_allPlayers.GetSize();
        ImportRookiesOf1962(paths[k]);
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
        EXPECT_EQ(TeamOf(*g_allPlayers[before]), 18) << "Stu Futrell of St. Louis";
    }
    EXPECT_EQ(teams[1], teams[0]);
    EXPECT_GT(teams[0].size(), 20u);
}

// ---- A dead-ball league ------------------------------------------------------

// Every club of 1900 with the same season, as the dead-ball years hit: few
// home runs, many triples, a staff of four starters who finish their games,
// two spare arms and two pitchers with fewer than 20 innings.
struct DeadBallBatter {
    const char* letter;  // the batting file's position
    const char* field;   // the fielding file's
    int atBats, hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, steals, sacrifices;
};
const DeadBallBatter kDeadBallBatters[] = {
    {"C", "C", 420, 110, 13, 4, 1, 30, 32, 5, 6, 12},    {"1", "1B", 540, 158, 22, 10, 4, 40, 30, 6, 20, 10},
    {"2", "2B", 530, 147, 18, 8, 2, 42, 30, 6, 25, 15},  {"3", "3B", 520, 142, 18, 8, 3, 38, 34, 5, 18, 12},
    {"S", "SS", 530, 138, 17, 8, 2, 36, 38, 6, 22, 14},  {"L", "LF", 540, 160, 22, 11, 5, 46, 26, 5, 30, 10},
    {"O", "OF", 560, 168, 21, 12, 4, 52, 27, 5, 35, 12}, {"R", "RF", 540, 158, 24, 9, 5, 42, 31, 6, 25, 10},
    {"C", "C", 150, 36, 4, 1, 0, 10, 14, 1, 2, 4},       {"2", "2B", 180, 45, 5, 2, 0, 12, 16, 2, 6, 5},
    {"O", "OF", 160, 42, 6, 2, 0, 12, 15, 1, 8, 4},
};
struct DeadBallPitcher {
    int games, starts, complete, innings, hits, earnedRuns, homeRuns, walks, strikeouts;
    int atBats, hitsAtBat;  // his own batting
};
const DeadBallPitcher kDeadBallPitchers[] = {
    {38, 34, 30, 300, 310, 105, 6, 80, 90, 110, 22}, {36, 32, 28, 280, 300, 105, 6, 80, 80, 100, 20},
    {34, 30, 25, 260, 285, 100, 5, 75, 70, 95, 19},  {30, 26, 20, 230, 255, 95, 5, 70, 60, 85, 17},
    {20, 10, 6, 110, 130, 50, 3, 35, 30, 40, 8},     {15, 3, 1, 45, 55, 22, 1, 15, 12, 15, 3},
    {3, 1, 0, 12, 18, 9, 0, 6, 3, 4, 1},             {2, 0, 0, 7, 12, 6, 0, 4, 2, 2, 0},
};

// What a league hit and pitched: hits and what they were made of, earned
// runs in outs.
struct HitMix {
    double hits = 0, doubles = 0, triples = 0, homeRuns = 0, earnedRuns = 0, outs = 0;
    double Of(double count) const { return hits > 0 ? count / hits : 0; }
    double Era() const { return outs > 0 ? earnedRuns * 27 / outs : 0; }
};

// The dead-ball database in folder; what its lines add up to.
HitMix WriteDeadBallMixDatabase(const std::string& folder) {
    CDatabaseFiles files(folder, "\n");
    std::ofstream &master = files.master, &batting = files.batting, &pitching = files.pitching,
                  &fielding = files.fielding;
    HitMix mix;
    const std::vector<RealClub> clubs = RealClubsOf(1900);
    for (size_t team = 0; team < clubs.size(); ++team) {
        const std::string club = clubs[team].code + "," + clubs[team].league;
        int k = 0;
        auto newPlayer = [&](const char* throws) {
            const std::string id = "db" + std::to_string(team + 1) + "x" + std::to_string(k);
            master << id << ",Player" << k << ",Club" << team + 1 << ",R," << throws << ",5,5," << 1870 + k % 8 << ",1895\n";
            ++k;
            return id;
        };
        auto battingLine = [&](const std::string& id, int games, int atBats, int hits, int doubles, int triples,
                               int homeRuns, int walks, int strikeouts, int hitByPitch, int steals, int sacrifices,
                               const char* letter) {
            const int totalBases = hits + doubles + 2 * triples + 3 * homeRuns;
            batting << "1," << id << ",1900," << club << "," << games << "," << atBats << "," << hits / 2 << "," << hits
                    << "," << totalBases << "," << doubles << "," << triples << "," << homeRuns << "," << hits / 3 << ","
                    << sacrifices << ",," << steals << ",," << walks << ",," << hitByPitch << "," << strikeouts << ","
                    << letter << "\n";
            mix.hits += hits;
            mix.doubles += doubles;
            mix.triples += triples;
            mix.homeRuns += homeRuns;
        };
        for (const DeadBallBatter& b : kDeadBallBatters) {
            const std::string id = newPlayer("R");
            const int games = b.atBats / 4;
            battingLine(id, games, b.atBats, b.hits, b.doubles, b.triples, b.homeRuns, b.walks, b.strikeouts, b.hitByPitch,
                        b.steals, b.sacrifices, b.letter);
            fielding << "1," << id << "," << b.field << ",1900," << club << "," << games << "," << games * 2 << ","
                     << games * 2 << "," << games / 5 << "," << games / 10 << "\n";
        }
        for (const DeadBallPitcher& p : kDeadBallPitchers) {
            const std::string id = newPlayer(k % 3 == 0 ? "L" : "R");
            battingLine(id, p.games, p.atBats, p.hitsAtBat, p.hitsAtBat / 10, p.hitsAtBat / 20, 0, p.atBats / 20,
                        p.atBats / 5, 0, 0, p.atBats / 15, "P");
            const int decisions = p.starts + p.games / 4;
            pitching << "1," << id << ",1900," << club << "," << decisions / 2 << "," << decisions - decisions / 2 << ","
                     << p.games << "," << p.starts << "," << p.complete << ",0,0," << p.innings << ".000," << p.hits
                     << "," << p.earnedRuns << "," << p.homeRuns << "," << p.walks << "," << p.strikeouts << "\n";
            fielding << "1," << id << ",P,1900," << club << "," << p.games << "," << p.games / 3 << "," << p.games
                     << ",1,0\n";
            mix.earnedRuns += p.earnedRuns;
            mix.outs += 3.0 * p.innings;
        }
    }
    return mix;
}

// What the pitchers of the league are rated to allow per hit: the hits of
// their split blocks at their averages against, and what those are made of.
HitMix RatedMix(bool smallSeasons) {
    HitMix mix;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        if (!p.m_isPitcher || (p.m_referencePitching.m_innings < 20) != smallSeasons) continue;
        for (int block : {CPlayer::RATINGS_VS_LEFT, CPlayer::RATINGS_VS_RIGHT}) {
            const CPitchingLine& rating = p.m_pitchingRatings[block];
            mix.hits += rating.m_averageAgainst * 550;
            mix.doubles += rating.m_doubles;
            mix.triples += rating.m_triples;
            mix.homeRuns += rating.m_homeRuns;
        }
    }
    return mix;
}

// A season of 1900 from the dead-ball database. The pitchers, the few with
// a season too small to measure included, are rated to allow the league's
// mix of hits; the league then plays it. Without the year's league the
// small seasons were rated to the late 1990s (about six times the home runs)
// and every pitcher to 26 doubles and two to four triples per 550 at-bats.
TEST_F(HistoricLeagueTest, ADeadBallLeaguePlaysItsOwnMixOfHits) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "db1900"));
    const HitMix given = WriteDeadBallMixDatabase(m_league->ProgramFolder() + "/db1900");
    // The ratings drawn for the small seasons, whatever ran before.
    CrtSrand(1900);
    CreateHistoric(1900, "Dead Ball", "db1900");
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Dead Ball.lg"));
    ASSERT_EQ(g_allPlayers.GetSize(), 8 * 19);

    struct Rated {
        const char* what;
        HitMix mix;
        double homeRunsFrom, homeRunsTo;  // of the league's per hit
    } const rated[] = {
        // Their own home runs; a split without one in under 50 innings at
        // the league's rate.
        {"measured seasons", RatedMix(false), 0.8, 1.25},
        // The band's pitcher is worse than his league: more of his hits
        // leave the park.
        {"small seasons", RatedMix(true), 1.0, 1.5},
    };
    for (const Rated& r : rated) {
        SCOPED_TRACE(r.what);
        ASSERT_GT(r.mix.hits, 0);
        EXPECT_NEAR(r.mix.Of(r.mix.doubles), given.Of(given.doubles), 0.05 * given.Of(given.doubles));
        EXPECT_NEAR(r.mix.Of(r.mix.triples), given.Of(given.triples), 0.15 * given.Of(given.triples));
        EXPECT_GE(r.mix.Of(r.mix.homeRuns), r.homeRunsFrom * given.Of(given.homeRuns));
        EXPECT_LE(r.mix.Of(r.mix.homeRuns), r.homeRunsTo * given.Of(given.homeRuns));
    }

    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(140, 1900));

    HitMix played;
    double smallSeasonOuts = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        played.hits += p.m_seasonBatting.m_hits;
        played.doubles += p.m_seasonBatting.m_doubles;
        played.triples += p.m_seasonBatting.m_triples;
        played.homeRuns += p.m_seasonBatting.m_homeRuns;
        const double outs = 3.0 * p.m_seasonPitching.m_innings + p.m_seasonPitching.m_thirds;
        played.outs += outs;
        played.earnedRuns += p.m_seasonPitching.m_earnedRuns;
        if (p.m_isPitcher && p.m_referencePitching.m_innings < 20) smallSeasonOuts += outs;
    }
    printf("given:  2B/H %.3f  3B/H %.3f  HR/H %.3f  ERA %.2f\n", given.Of(given.doubles), given.Of(given.triples),
           given.Of(given.homeRuns), given.Era());
    printf("played: 2B/H %.3f  3B/H %.3f  HR/H %.3f  ERA %.2f  (%.0f hits; pitchers of under 20 real innings %.1f%% of "
           "the innings)\n",
           played.Of(played.doubles), played.Of(played.triples), played.Of(played.homeRuns), played.Era(), played.hits,
           100 * smallSeasonOuts / played.outs);
    // About 11,500 hits: 1,500 doubles, 640 triples and 220 home runs, whose
    // counts alone vary by 2.6, 4 and 7 %; ratings in whole counts per 550,
    // of splits shared out in whole counts and of one where a split has none
    // (the pitchers' at bat among them), add about a sixth to the home runs
    // here, where every club has the same men and nothing evens the
    // roundings out; and the small seasons' band its surplus on the few
    // innings the bullpen gives them. The regulars, who bat most of the
    // at-bats now as they really did, carry most of that rounding: the
    // dead-ball years are asked to come within 35 per cent of their home
    // runs.
    ASSERT_GT(played.hits, 10000);
    EXPECT_NEAR(played.Of(played.doubles), given.Of(given.doubles), 0.1 * given.Of(given.doubles));
    EXPECT_NEAR(played.Of(played.triples), given.Of(given.triples), 0.15 * given.Of(given.triples));
    EXPECT_NEAR(played.Of(played.homeRuns), given.Of(given.homeRuns), 0.35 * given.Of(given.homeRuns));
    // The starters finish most of their games, as the real ones did, and the
    // pitchers of a few real innings (an ERA near 6) pitch half a per cent
    // of the innings: about a tenth above the database's ERA.
    EXPECT_NEAR(played.Era(), given.Era(), 0.3 * given.Era());
}

// A database of 1902 whose two leagues hit apart, written in folder: every
// club's fifteen batters of 550 at-bats, their home runs per 550 a whole
// count (1 to 3 a man in the National League, 3 to 9 in the American), and
// eight pitchers. Its shortstops field .932 (51 errors on 751 chances) and
// have played three games at first base without an error. What its
// leagues' lines add up to: home runs and at-bats by league.
struct ApartLeagues {
    std::map<std::string, double> homeRuns, atBats;
};
ApartLeagues WriteApartDatabase(const std::string& folder) {
    CDatabaseFiles files(folder, "\n");
    const char* const letters[] = {"C", "1", "2", "3", "S", "L", "O", "R"};
    const char* const codes[] = {"C", "1B", "2B", "3B", "SS", "LF", "OF", "RF"};
    ApartLeagues sums;
    int team = 0;
    for (const RealClub& club : RealClubsOf(1902)) {
        ++team;
        const int times = club.league == "A" ? 3 : 1;
        for (int k = 0; k < 23; ++k) {
            const std::string id = "ap" + std::to_string(team) + "x" + std::to_string(k);
            files.master << id << ",Player" << k << ",Club" << team << ",R,R,5,5," << 1872 + k % 8 << ",1896\n";
            const std::string line = "1," + id + ",1902," + club.code + "," + club.league + ",";
            const std::string fielding = "," + std::string("1902,") + club.code + "," + club.league + ",";
            if (k < 15) {
                const int homeRuns = times * (1 + k % 3);
                files.batting << line << "140,550,70,150," << 150 + 20 + 3 * homeRuns << ",20,0," << homeRuns
                              << ",50,5,0,10,0,40,0,3,40," << letters[k % 8] << "\n";
                if (k % 8 == 4) {
                    files.fielding << "1," << id << ",SS" << fielding << "137,250,450,51,60\n";
                    files.fielding << "1," << id << ",1B" << fielding << "3,20,1,0,2\n";
                } else {
                    files.fielding << "1," << id << "," << codes[k % 8] << fielding << "140,300,200,20,30\n";
                }
                sums.homeRuns[club.league] += homeRuns;
                sums.atBats[club.league] += 550;
            } else {
                files.batting << line << "35,90,5,15,15,0,0,0,3,5,0,0,0,4,0,0,30,P\n";
                files.pitching << line << "14,12,30,28,25,2,0,250.000,250,80," << times * 2 << ",60,70\n";
                files.fielding << "1," << id << ",P" << fielding << "30,10,60,5,2\n";
                sums.atBats[club.league] += 90;
            }
        }
    }
    return sums;
}

// The league of its year whose first name (Club n) names the club of a
// man of WriteApartDatabase.
std::string ApartLeagueOf(const CPlayer& p) {
    const std::string first(p.m_firstName, strnlen(p.m_firstName, sizeof p.m_firstName));
    return RealClubsOf(1902)[std::atoi(first.c_str() + 4) - 1].league;
}

// The text the player screen drew at a point.
std::string ScreenTextAt(int x, int y) {
    for (const CScreenText& t : g_playerScreenTexts)
        if (t.x == x && t.y == y) return static_cast<const char*>(t.text);
    return "<none>";
}

// Two leagues of one year, the American hitting three times the National's
// home runs. The import sets each man among all the year's clubs, at the
// square root of all clubs' rate over his league's: 1.41 times his own in
// the National League, 0.82 in the American. Each league's batters are rated
// to that, on the whole, as the import makes the league: counts of 1 to 9
// moved and rounded again each fell short (2 of 2.8, 1 of 1.4).
TEST_F(HistoricLeagueTest, TwoLeaguesThatHitApartAreEachSetAmongAllTheYearsClubs) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "apart1902"));
    ApartLeagues given = WriteApartDatabase(m_league->ProgramFolder() + "/apart1902");
    CrtSrand(1902);
    CreateHistoric(1902, "Apart", "apart1902");
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Apart.lg"));

    const double all = (given.homeRuns["A"] + given.homeRuns["N"]) / (given.atBats["A"] + given.atBats["N"]);
    for (const char* league : {"A", "N"}) {
        SCOPED_TRACE(league);
        const double own = given.homeRuns[league] / given.atBats[league];
        // The batters' split blocks against their real home runs, two
        // blocks a man: 240 counts, whose draws move the sum by about 1 %.
        double rated = 0, real = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (p.m_isPitcher || p.m_referenceBatting.m_atBats != 550 || ApartLeagueOf(p) != league) continue;
            for (int block : {CPlayer::RATINGS_VS_LEFT, CPlayer::RATINGS_VS_RIGHT}) {
                rated += p.m_battingRatings[block].m_homeRuns;
                real += p.m_referenceBatting.m_homeRuns;
            }
        }
        ASSERT_GT(real, 0);
        EXPECT_NEAR(rated / real, std::sqrt(all / own), 0.03 * std::sqrt(all / own));
    }
}

// A replayed man's fielding percentage is his own wherever a fan reads it:
// a shortstop of .932 reads .932 on his General screen and on his Fielding
// Statistics beside it, and his three games at first base without an error
// 1.000. The game's error check alone reads the shortstop's as a replayed
// league plays it (the General screen showed .898 beside the .932 of his
// Fielding Statistics, and first base .851).
TEST_F(HistoricLeagueTest, AReplayedShortstopReadsHisOwnFieldingPercentageOnBothScreens) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "apart1902"));
    WriteApartDatabase(m_league->ProgramFolder() + "/apart1902");
    CrtSrand(1902);
    CreateHistoric(1902, "Apart", "apart1902");
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Apart.lg"));
    CPlayer* shortstop = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && !shortstop; ++i)
        if (g_allPlayers[i]->m_position == 6) shortstop = g_allPlayers[i];
    ASSERT_NE(shortstop, nullptr);
    const double real = 700.0 / 751;
    EXPECT_DOUBLE_EQ(shortstop->m_positionFieldingPct[6], real);
    EXPECT_DOUBLE_EQ(shortstop->m_positionFieldingPct[3], 1.0);
    CFieldingCheck check;
    EXPECT_NEAR(check.Pct(shortstop, 6), PlayedFieldingPct(real, 6), 1e-12);
    // A percentage that is not his line's, as a league made before the real
    // one was kept holds the reading itself, is read as it stands, not
    // read down a second time.
    {
        const double kept = shortstop->m_positionFieldingPct[6];
        shortstop->m_positionFieldingPct[6] = PlayedFieldingPct(real, 6);
        CFieldingCheck before;
        EXPECT_DOUBLE_EQ(before.Pct(shortstop, 6), PlayedFieldingPct(real, 6));
        shortstop->m_positionFieldingPct[6] = kept;
    }

    CPlayerScreen screen(shortstop, nullptr);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(ScreenTextAt(410 + 40 * 5, 130), ".932");
    EXPECT_EQ(ScreenTextAt(410 + 40 * 2, 130), "1.000");
    backend.Click(350, 585).Key(VK_ESCAPE);  // Fielding Statistics
    screen.Run();
    EXPECT_EQ(ScreenTextAt(530, 100 + 40 * 5 + 15), ".932");
}

// A historic league of each year whose clubs changed, built from a database
// of that year's real clubs, plays its first week from a schedule generated
// as the schedule editor's Generate Schedule makes it.
class HistoricYearTest : public HistoricLeagueTest, public ::testing::WithParamInterface<int> {};

TEST_P(HistoricYearTest, TheRealClubsOfTheYearPlayTheirFirstWeek) {
    const int year = GetParam();
    const std::vector<RealClub> clubs = RealClubsOf(year);
    const std::string database = "db" + std::to_string(year);
    ASSERT_TRUE(CreateFolder(g_appFolder + database.c_str()));
    WriteClubsDatabase(m_league->ProgramFolder() + "/" + database, year, clubs, [](int) { return 25; });
    CreateHistoric(year, "Real Clubs", database.c_str());
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Real Clubs.lg"));
    ASSERT_EQ(g_league->m_teamCount, static_cast<int>(clubs.size()));
    EXPECT_EQ(OrganisationSizes(), std::vector<int>(clubs.size(), 25));
    EXPECT_EQ(g_allPlayers.GetSize(), static_cast<int>(clubs.size()) * 25);
    EXPECT_TRUE(PlayersByName().count("Club1 Pe\xF1" "a"));
    SimulateAWeekOfANewSchedule();
}

INSTANTIATE_TEST_SUITE_P(ClubsChanged, HistoricYearTest,
                         ::testing::Values(1900, 1901, 1902, 1903, 1953, 1954, 1955, 1958, 1961, 1962, 1965, 1966,
                                           1968, 1969, 1970, 1972, 1977, 1993, 1994, 1997, 1998));

// A database of the clubs given in which club n (from 1) played games(n)
// games: ten batters, one at each position, and five starters whose starts
// add up to the club's games.
template <class Games>
void WriteSeasonDatabase(const std::string& folder, int year, const std::vector<RealClub>& clubs, Games games) {
    CDatabaseFiles files(folder, "\n");
    std::ofstream &master = files.master, &batting = files.batting, &pitching = files.pitching,
                  &fielding = files.fielding;
    const char* const letters[] = {"C", "1", "2", "3", "S", "L", "O", "R", "C", "O"};
    const char* const codes[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "OF"};
    for (int team = 1; team <= static_cast<int>(clubs.size()); ++team) {
        const std::string club = clubs[team - 1].code + "," + clubs[team - 1].league;
        const int played = games(team);
        for (int k = 0; k < 15; ++k) {
            const std::string id = "s" + std::to_string(team) + "x" + std::to_string(k);
            master << id << ",Player" << k << ",Club" << team << ",R,R,5,5," << year - 28 << "," << year - 5 << "\n";
            const std::string line = "1," + id + "," + std::to_string(year) + "," + club + ",";
            if (k < 10) {
                batting << line << "130,480,60,130,190,22,5,8,55,3,2,6,3,45,0,2,60," << letters[k] << "\n";
                fielding << "1," << id << "," << codes[k] << "," << year << "," << club << ",130,250,150,9,20\n";
            } else {
                const int starts = played / 5 + (k == 10 ? played % 5 : 0);
                batting << line << "35,80,4,12,14,2,0,0,4,4,0,0,0,3,0,0,30,P\n";
                pitching << line << "14,12," << starts << "," << starts << ",15,2,0," << starts * 8 << ".000,"
                         << starts * 8 << "," << starts * 3 << ",4,60,100\n";
                fielding << "1," << id << ",P," << year << "," << club << "," << starts << ",8,40,2,2\n";
            }
        }
    }
}

// A historic league replays its year's shape: Generate Schedule offers the
// games its clubs played and an all-star break only in a year that had an
// all-star game; the postseason is the year's, none in a year without one;
// and the computer's trades are off, so that nobody leaves his real club.
// Each database's clubs played a game or two more or fewer than the
// schedule (ties replayed, rainouts never made up), as the real ones did.
TEST_F(HistoricLeagueTest, AReplayedYearIsOfferedItsOwnSeasonAndPostseason) {
    struct Case {
        int year;
        int (*games)(int club);
        int offered;
        bool allStarBreak;
        int rounds;
        int finalLength;  // games of the last round's series
        int leagueSeriesLength;  // the round before it; 0 none
    } const cases[] = {
        {1900, [](int n) { return 139 + n % 4; }, 140, false, 0, 0, 0},
        {1902, [](int n) { return 137 + n % 6; }, 140, false, 0, 0, 0},
        {1903, [](int n) { return 136 + n % 7; }, 140, false, 1, 9, 0},
        {1904, [](int n) { return 154 + n % 5; }, 154, false, 0, 0, 0},
        {1905, [](int n) { return 152 + n % 6; }, 154, false, 1, 7, 0},
        {1932, [](int n) { return 152 + n % 5; }, 154, false, 1, 7, 0},
        {1933, [](int n) { return 149 + n % 8; }, 154, true, 1, 7, 0},
        // The American League's ten clubs played 162 games (and a tie),
        // the National League's eight 154.
        {1961, [](int n) { return n <= 10 ? 163 : 155; }, 162, true, 1, 7, 0},
        {1987, [](int n) { return 161 + n % 2; }, 162, true, 2, 7, 7},
        // A database of shorter seasons than the real ones: its own.
        {1987, [](int n) { return 119 + n % 3; }, 120, true, 2, 7, 7},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const std::string database = "season" + std::to_string(++made);
        const std::string name = "Shape " + std::to_string(made);
        ASSERT_TRUE(CreateFolder(g_appFolder + database.c_str()));
        WriteSeasonDatabase(m_league->ProgramFolder() + "/" + database, c.year, RealClubsOf(c.year), c.games);
        CreateHistoric(c.year, name.c_str(), database.c_str());
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_leagueFolder, CString(name.c_str()) + ".lg");
        ASSERT_EQ(g_league->m_replayMode, 1);
        // What was made is what the league's files hold.
        g_league->Load();
        EXPECT_EQ(g_league->m_computerTradesOn, 0);
        CScheduleGenerator offer(false);
        EXPECT_EQ(offer.m_numberOfGames, c.offered);
        EXPECT_EQ(offer.m_allStarBreak, c.allStarBreak ? 1 : 0);
        EXPECT_EQ(g_league->m_playoffRoundCount, c.rounds);
        const int last = c.rounds - 1;
        for (int r = 0; r < 3; ++r) {
            const int length = r == last ? c.finalLength : (r == last - 1 ? c.leagueSeriesLength : 0);
            EXPECT_EQ(g_league->m_seriesLength[r], length) << "round " << r + 1;
        }
        EXPECT_EQ(Text(g_league->m_roundNames[0], 40), CString(c.rounds == 0   ? ""
                                                               : c.rounds == 1 ? "World Championship"
                                                                               : "League Series"));
    }
}

// A historic league made before it kept its clubs' games is offered its
// year's schedule; a league that replays no historic year the modern one.
TEST_F(HistoricLeagueTest, ALeagueWithoutItsClubsGamesIsOfferedItsYearsSchedule) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "season1902"));
    WriteSeasonDatabase(m_league->ProgramFolder() + "/season1902", 1902, RealClubsOf(1902), [](int) { return 100; });
    CreateHistoric(1902, "Made Before", "season1902");
    ASSERT_EQ(g_leagueFolder, CString("Made Before.lg"));
    {
        CScheduleGenerator offer(false);
        EXPECT_EQ(offer.m_numberOfGames, 100);
    }
    g_league->m_realSeasonGames = 0;
    {
        CScheduleGenerator offer(false);
        EXPECT_EQ(offer.m_numberOfGames, 140);
        EXPECT_EQ(offer.m_allStarBreak, 0);
    }
    // A career league of the same year, and the 1999 replay, play the
    // modern season.
    g_league->m_replayMode = 0;
    {
        CScheduleGenerator offer(false);
        EXPECT_EQ(offer.m_numberOfGames, 162);
        EXPECT_EQ(offer.m_allStarBreak, 1);
    }
    g_league->m_replayMode = 1;
    g_league->m_year = 1999;
    {
        CScheduleGenerator offer(false);
        EXPECT_EQ(offer.m_numberOfGames, 162);
        EXPECT_EQ(offer.m_allStarBreak, 1);
    }
}

// A year of two leagues without a postseason ends with its regular season:
// no series is scheduled.
TEST_F(HistoricLeagueTest, TwoLeaguesOfAYearWithoutAPostseasonEndWithTheRegularSeason) {
    ASSERT_TRUE(CreateFolder(g_appFolder + "season1902"));
    WriteSeasonDatabase(m_league->ProgramFolder() + "/season1902", 1902, RealClubsOf(1902), [](int) { return 140; });
    CreateHistoric(1902, "No Series", "season1902");
    ASSERT_EQ(g_leagueFolder, CString("No Series.lg"));
    Generate(4);
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    backend.SetIdleLimit(1000000);
    CSeasonDriver driver;
    ASSERT_TRUE(driver.PlayRegularSeason());
    g_league->Load();
    EXPECT_EQ(g_league->m_seasonOver, 1);
    EXPECT_EQ(g_league->m_inPostseason, 0);
    for (const auto& series : g_league->m_seriesTeams)
        for (uint8_t team : series) EXPECT_EQ(team, 0);
}

}  // namespace

namespace {

// The README's text from the heading given to the next heading.
std::string ReadmeSection(const std::string& heading) {
    std::ifstream in(TREBANE_SOURCE_DIR "/README.md");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find(heading);
    if (at == std::string::npos) return "";
    const size_t end = text.find("\n#", at + heading.size());
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

// The README's example, as a new user types it: the example database that
// the build stages in the program folder, Create League, Historic League,
// the year, a name, the database's path; the schedule from League Setup,
// Edit Schedule, Generate Schedule; then Continue League, Schedule and Sim
// Week. Every club of 1961 gets its full roster and the week is played.
TEST_F(HistoricLeagueTest, TheReadmesExampleMakesA1961LeagueThatPlaysAWeek) {
    const std::string example = ReadmeSection("### The example database");
    ASSERT_FALSE(example.empty());
    // What the README tells the user to type.
    for (const char* typed : {"`example1961`", "`1961`", "`Example 1961`", "\"League Setup\", \"Edit Schedule\", "
                                                                           "\"Generate Schedule\", \"CONTINUE\""})
        ASSERT_NE(example.find(typed), std::string::npos) << typed;
    ASSERT_TRUE(CreateFolder(g_appFolder + "example1961"));
    ASSERT_TRUE(WriteExampleDatabase(m_league->ProgramFolder() + "/example1961"));

    // Create League, Historic League, the year, the name, the database, the
    // note that the schedule is still to be made.
    backend.Click(100, 240).Click(575, 365);
    backend.Type("1961").Key(VK_RETURN).Type("Example 1961").Key(VK_RETURN).Type("example1961").Key(VK_RETURN);
    backend.Key(VK_RETURN);
    // League Setup, Edit Schedule, Generate Schedule, CONTINUE, Back, Back.
    backend.Click(100, 320).Click(100, 590).Click(430, 585).Click(400, 405).Click(750, 585).Click(700, 590);
    // Continue League, Schedule, Sim Week to the end of the first week and
    // again for a whole one; Back, Back and Quit.
    backend.Click(100, 80).Click(65, 585).Click(360, 585).Click(360, 585);
    backend.Click(750, 585).Click(750, 585).KeyDown(VK_ESCAPE);
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Example 1961.lg"));
    ASSERT_EQ(g_league->m_teamCount, 18);
    EXPECT_EQ(OrganisationSizes(), std::vector<int>(18, kExamplePlayersPerClub));
    EXPECT_EQ(g_allPlayers.GetSize(), 18 * kExamplePlayersPerClub);
    EXPECT_EQ(g_league->m_replayMode, 1);
    // Saturday and Sunday, then a whole week: every game of those days is
    // played, and every team played most of its days.
    EXPECT_EQ(g_league->m_currentDay, g_league->m_openingDay + 2 + 7);
    int scheduled = 0, played = 0;
    for (int d = g_league->m_openingDay; d < g_league->m_currentDay; ++d)
        for (const CScheduledGame& g : Day(d).m_games) {
            scheduled += g.m_gameId > 0;
            played += g.m_played;
        }
    EXPECT_EQ(played, scheduled);
    EXPECT_GE(played, 18 / 2 * 6);
    for (int n = 1; n <= 18; ++n) EXPECT_GE(Team(n)->m_gamesPlayed, 6) << n;
}

// A replay league ends with its season. Its league screen says how it goes
// on, where a career league's "Proceed to Next Season" stands, and the
// README tells the same way: League Setup, League Mode to CAREER; then the
// move to the next season, which takes the real rookies of the year.
TEST_F(HistoricLeagueTest, AFinishedReplayLeagueGoesOnAsTheReadmeAndItsScreenSay) {
    const std::string way = ReadmeSection("### After the season");
    for (const char* words : {"\"League Setup\"", "\"League Mode :\"", "CAREER", "switches the computer's trades on",
                              "\"Proceed to Next Season\"", "\"Import real rookies ?\""})
        EXPECT_NE(way.find(words), std::string::npos) << words;

    CreateHistoric(1961, "Going On", FixtureLeagueDatabase());
    ASSERT_EQ(g_leagueFolder, CString("Going On.lg"));
    ASSERT_EQ(g_league->m_replayMode, 1);
    auto proceeds = [](const CLeagueScreen& screen) {
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
            if (screen.m_buttons[i]->CommandId() == 7) return true;
        return false;
    };
    // Where the button of a career league stands.
    auto strip = [] {
        std::vector<uint16_t> pixels;
        for (int y = 520; y < 565; ++y)
            for (int x = 150; x < 650; ++x) pixels.push_back(g_primarySurface->GetPixel(x, y));
        return pixels;
    };
    std::vector<uint16_t> playing, over;
    {
        CLeagueScreen screen;
        playing = strip();
    }
    g_league->m_seasonOver = 1;
    {
        CLeagueScreen screen;
        EXPECT_FALSE(proceeds(screen));
        over = strip();
        Screenshot("league_replay_season_over");
    }
    EXPECT_FALSE(over == playing) << "the finished replay league says how it goes on";

    // League Setup, "League Mode :", Yes to playing on, Back.
    backend.Click(85, 75).Click(350, 360).Click(700, 590);
    ASSERT_EQ(g_league->m_computerTradesOn, 0);
    OpenLeagueSetup();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_replayMode, 0);
    EXPECT_EQ(g_league->m_computerTradesOn, 1) << "played on, its clubs trade";
    {
        CLeagueScreen screen;
        EXPECT_TRUE(proceeds(screen));
    }
    // "Import real rookies ?" yes, assign them yes, the database.
    const int before = g_allPlayers.GetSize();
    backend.Key(VK_RETURN).Key(VK_RETURN).Type(kDatabase).KeyDown(VK_RETURN);
    g_league->ProceedToNextYear();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_year, 1962);
    EXPECT_EQ(g_allPlayers.GetSize(), before + 1) << "the rookie of 1962";
}

// A replayed year played on as a career league goes through the offseason
// as one: its clubs' money runs from the switch, veterans whose contracts
// have run out leave for free agency, the clubs sign men from it, and each
// club's books hold the year its games were played in.
TEST_F(HistoricLeagueTest, APlayedOnLeagueGoesThroughTheOffseasonAsACareerLeague) {
    const char* path = FixtureLeagueDatabase();
    CreateHistoric(1961, "Played On", path);
    ASSERT_EQ(g_leagueFolder, CString("Played On.lg"));
    Generate(8);
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    backend.SetIdleLimit(1000000);
    CSeasonDriver driver;
    ASSERT_TRUE(driver.PlayRegularSeason());
    ASSERT_TRUE(driver.PlayPostseason());
    ASSERT_EQ(g_league->m_financesOn, 0);

    // League Setup, "League Mode :", Yes to playing on, Back.
    backend.Click(85, 75).Click(350, 360).Click(700, 590);
    OpenLeagueSetup();
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_league->m_replayMode, 0);
    EXPECT_EQ(g_league->m_financesOn, 1) << "a career league's clubs pay and earn";

    std::vector<int> before(g_allPlayers.GetSize() + 1);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) before[i + 1] = TeamOf(*g_allPlayers[i]);
    // "Import real rookies ?" yes, assign them yes, the database.
    backend.Key(VK_RETURN).Key(VK_RETURN).Type(path).KeyDown(VK_RETURN);
    driver.ProceedToNextSeason();
    driver.RunFreeAgency();
    driver.RunRookieDraft();
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_league->m_year, 1962);

    int left = 0, signedOn = 0;
    for (size_t id = 1; id < before.size(); ++id) {
        const CPlayer& p = *g_allPlayers[static_cast<int>(id) - 1];
        if (p.m_retired || before[id] == 0) continue;
        const int now = TeamOf(p);
        left += now == 0;
        signedOn += now != 0 && now != before[id];
    }
    EXPECT_GT(left + signedOn, 0) << "veterans whose contracts ran out went to free agency";
    EXPECT_GT(signedOn, 0) << "the clubs signed men of other clubs from free agency";
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        const auto team = Team(n);
        SCOPED_TRACE(n);
        EXPECT_GT(team->m_lastYearAttendance, 0) << "the season played is the club's last year";
        EXPECT_GT(static_cast<long long>(team->m_lastYearMerchandisingRevenue) + team->m_lastYearBroadcastRevenue +
                      team->m_lastYearAttendanceRevenue,
                  0);
        EXPECT_GT(team->m_lastYearPayroll, 0);
    }
}

// The README tells that a historic league is made with the computer's
// trades off, and where League Setup switches them on.
TEST_F(HistoricLeagueTest, TheReadmeSaysAHistoricLeagueIsMadeWithoutTheComputersTrades) {
    const std::string section = ReadmeSection("## Historic leagues");
    for (const char* words : {"made with the computer's trades off", "\"CM Trades :\"", "Generate Schedule, which offers",
                              "break only from 1933"})
        EXPECT_NE(section.find(words), std::string::npos) << words;
    ASSERT_TRUE(CreateFolder(g_appFolder + "season1902"));
    WriteSeasonDatabase(m_league->ProgramFolder() + "/season1902", 1902, RealClubsOf(1902), [](int) { return 140; });
    CreateHistoric(1902, "Trades Off", "season1902");
    ASSERT_EQ(g_leagueFolder, CString("Trades Off.lg"));
    // League Setup, "CM Trades :", Back.
    backend.Click(85, 193).Click(700, 590);
    OpenLeagueSetup();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_computerTradesOn, 1);
}

// A club without the designated hitter has none. A man who only batted (the
// position letter of his line empty) or who batted most as a designated
// hitter for a club that had one is shown, in a club without one, where he
// fielded most that year, else where his line of the nearest year before
// names him, else at first base; he is rated nowhere he did not field. In
// 1987 the American League had the designated hitter and the National
// League did not; in 1961 neither had it.
TEST_F(HistoricLeagueTest, AClubWithoutTheDesignatedHitterShowsNoManAsOne) {
    const struct Man {
        const char *id, *name;
        std::vector<const char*> batting, fielding;
        int position1961, position1987;  // -1: no line that year
    } men[] = {
        // Fifteen games at bat only for New York of league A, a catcher the
        // year before and a first baseman before that.
        {"onlybat01", "Adler",
         {"1,onlybat01,1960,NY,A,7,7,1,2,5,0,0,1,3,0,1,0,0,1,0,0,1,C", "1,onlybat01,1958,NY,A,9,9,1,2,2,0,0,0,0,0,0,0,0,1,0,0,1,1",
          "1,onlybat01,1961,NY,A,15,12,2,4,5,1,0,0,3,0,0,0,0,3,1,0,1,", "1,onlybat01,1986,NY,A,7,7,1,2,5,0,0,1,3,0,1,0,0,1,0,0,1,C",
          "1,onlybat01,1987,NY,A,15,12,2,4,5,1,0,0,3,0,0,0,0,3,1,0,1,"},
         {},
         2,
         10},
        // The same in league N; in 1987 the line of the year before names no
        // position and the one before it right field.
        {"onlybat02", "Brook",
         {"1,onlybat02,1960,CHI,N,7,7,1,2,5,0,0,1,3,0,1,0,0,1,0,0,1,S", "1,onlybat02,1961,CHI,N,9,7,0,1,1,0,0,0,0,0,0,0,0,1,0,0,1,",
          "1,onlybat02,1985,CHI,N,7,7,1,2,5,0,0,1,3,0,1,0,0,1,0,0,1,R", "1,onlybat02,1986,CHI,N,4,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,",
          "1,onlybat02,1987,CHI,N,9,7,0,1,1,0,0,0,0,0,0,0,0,1,0,0,1,"},
         {},
         6,
         9},
        // A first year at bat only in league N.
        {"rookie01", "Crane",
         {"1,rookie01,1961,PHI,N,3,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,", "1,rookie01,1987,PHI,N,3,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,"},
         {},
         3,
         3},
        // Placed with league N's Philadelphia, 33 games in left field and the
        // most of his at-bats, then 65 as league A's designated hitter (1987)
        // or at bat only (1961).
        {"traded01", "Drury",
         {"1,traded01,1961,PHI,N,33,110,7,31,38,4,0,1,10,0,1,0,1,6,0,0,20,L",
          "2,traded01,1961,NY,A,65,100,13,28,46,6,0,4,21,0,2,1,0,14,0,1,32,",
          "1,traded01,1987,PHI,N,33,110,7,31,38,4,0,1,10,0,1,0,1,6,0,0,20,L",
          "2,traded01,1987,NY,A,65,100,13,28,46,6,0,4,21,0,2,1,0,14,0,1,32,D"},
         {"1,traded01,LF,1961,PHI,N,30,40,2,1,0", "1,traded01,LF,1987,PHI,N,30,40,2,1,0"},
         7,
         7},
    };
    for (const int year : {1961, 1987}) {
        SCOPED_TRACE(year);
        const std::string name = "bat" + std::to_string(year);
        ASSERT_TRUE(CreateFolder(g_appFolder + name.c_str()));
        const std::string folder = m_league->ProgramFolder() + "/" + name;
        WriteClubsDatabase(folder, year, RealClubsOf(year), [](int) { return 12; });
        {
            std::ofstream master(folder + "/master.csv", std::ios::app), batting(folder + "/batting.csv", std::ios::app),
                fielding(folder + "/fielding.csv", std::ios::app);
            for (const Man& m : men) {
                master << m.id << "," << m.name << ",Bat,R,R,5,5,1935,1955\r\n";
                for (const char* line : m.batting) batting << line << "\r\n";
                for (const char* line : m.fielding) fielding << line << "\r\n";
            }
        }
        CreateHistoric(year, ("Bat Only " + std::to_string(year)).c_str(), name.c_str());
        ASSERT_TRUE(backend.ScriptDone());
        auto byName = PlayersByName();
        for (const Man& m : men) {
            SCOPED_TRACE(m.id);
            ASSERT_TRUE(byName.count(std::string("Bat ") + m.name));
            const CPlayer& p = *byName[std::string("Bat ") + m.name];
            EXPECT_EQ(p.m_position, year == 1961 ? m.position1961 : m.position1987);
            for (int position = 2; position <= 9; ++position)
                if (p.m_referenceFielding[position].m_games == 0) {
                    EXPECT_EQ(p.m_positionRatings[position], 0) << position;
                }
        }
        // Nor is any other man a designated hitter where his club has none;
        // the clubs of the designated hitter keep theirs.
        int hitters = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const int club = TeamOf(p);
            if (p.m_position != 10) continue;
            ++hitters;
            EXPECT_TRUE(club > 0 && Team(club)->m_useDh) << i + 1;
        }
        EXPECT_EQ(hitters > 0, year == 1987);
    }
}

// A man of a dozen real at-bats, none in the field, bats for others about as
// often as he really did, though he is the best bat on his club's bench:
// the bench's other men, of sixty real games and a weak bat, take the rest.
TEST_F(HistoricLeagueTest, AManOfADozenRealAtBatsPinchHitsAboutAsOftenAsHeDid) {
    const std::string folder = m_league->ProgramFolder() + "/bench1961";
    ASSERT_TRUE(CreateFolder(g_appFolder + "bench1961"));
    {
        CDatabaseFiles files(folder, "\n");
        const std::vector<RealClub> clubs = RealClubsOf(1961);
        const char* const letters[] = {"C", "1", "2", "3", "S", "L", "O", "R", "C", "2", "S", "O"};
        const char* const codes[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "2B", "SS", "CF"};
        for (size_t t = 0; t < clubs.size(); ++t) {
            const std::string club = clubs[t].code + "," + clubs[t].league;
            for (int k = 0; k < 22; ++k) {
                const std::string id = "b" + std::to_string(t + 1) + "x" + std::to_string(k);
                files.master << id << ",Man" << k << ",Club" << t + 1 << ",R,R,5,5," << 1930 + k << ",1955\n";
                const std::string line = "1," + id + ",1961," + club + ",";
                if (k < 12) {
                    const bool regular = k < 8;
                    files.batting << line
                                  << (regular ? "150,550,70,150,220,25,4,12,70,3,4,5,3,55,2,2,80,"
                                              : "60,100,8,20,24,2,0,0,6,2,0,0,0,6,0,0,25,")
                                  << letters[k] << "\n";
                    files.fielding << "1," << id << "," << codes[k] << ",1961," << club << (regular ? ",150" : ",50")
                                   << ",300,200,10,30\n";
                } else {
                    files.batting << line << "32,60,3,10,12,2,0,0,3,5,0,0,0,2,0,0,25,P\n";
                    files.pitching << line
                                   << (k < 17 ? "12,10,32,32,8,1,0,210.333,200,85,18,65,130" : "4,4,50,0,0,0,12,80.000,70,30,7,30,60")
                                   << "\n";
                    files.fielding << "1," << id << ",P,1961," << club << ",32,10,30,2,2\n";
                }
            }
        }
        // Fifteen games at bat only, a catcher the year before.
        files.master << "onlybat01,Adler,Bat,R,R,5,5,1936,1960\n";
        files.batting << "1,onlybat01,1960,BAL,A,7,7,1,2,5,0,0,1,3,0,1,0,0,1,0,0,1,C\n"
                      << "1,onlybat01,1961,BAL,A,15,12,2,4,5,1,0,0,3,0,0,0,0,3,1,0,1,\n";
    }
    CreateHistoric(1961, "Bench", "bench1961");
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Bench.lg"));
    const CPlayer* adler = PlayersByName()["Bat Adler"];
    ASSERT_NE(adler, nullptr);
    ASSERT_EQ(TeamOf(*adler), 1);
    Generate(154, 3, false);
    backend.SetIdleLimit(1000000);
    CrtSrand(7);
    // Eight weeks: long enough that a bench taking the best bat every time
    // (about every other game) stands far above twice his real share, and a
    // bench holding him to his share far below it.
    for (int week = 0; week < 8; ++week) SimulateAWeek();
    adler = PlayersByName()["Bat Adler"];
    const auto club = Team(1);
    ASSERT_EQ(club->GetPlayerLevel(adler->m_id), 1) << "he is on the bench all the while";
    const double share = 15.0 * club->m_gamesPlayed / 154;
    printf("club games %d: his games %d, at-bats %d (his real share of the games %.1f)\n", club->m_gamesPlayed,
           adler->m_seasonBatting.m_games, adler->m_seasonBatting.m_atBats, share);
    EXPECT_GT(club->m_gamesPlayed, 40);
    EXPECT_LE(adler->m_seasonBatting.m_games, 2 * share + 3);
}

// A historic league's men are rated by the one year it was made from, the
// luck of that year among it: played on, the next year's leaders would stand
// where that year's did, and the luckiest further (a league played on from
// 1961 hit four men past 50 home runs in 1962, whose real leaders hit 49).
// The first move takes each man's rated counts from his last three seasons
// as his next one follows them: a man of 61 home runs after 16 and 39 stands
// near 40, a man of three alike seasons near them; his talent levels follow.
// The later moves leave the ratings to the weeks' development.
TEST_F(HistoricLeagueTest, TheFirstMoveRatesTheFoundingMenByTheirLastSeasonsNotTheirLuckiest) {
    CreateHistoric(1961, "Founders", FixtureLeagueDatabase());
    std::vector<CPlayer*> batters;
    for (int i = 0; i < g_allPlayers.GetSize() && batters.size() < 2; ++i)
        if (!g_allPlayers[i]->m_isPitcher) batters.push_back(g_allPlayers[i]);
    ASSERT_EQ(batters.size(), 2u);
    struct Season {
        int year, atBats, homeRuns;
    };
    // His rating, his seasons before the year and the year as played.
    auto give = [](CPlayer* p, int rating, std::vector<Season> before, Season year) {
        for (CBattingLine& block : p->m_battingRatings) block.m_homeRuns = static_cast<uint8_t>(rating);
        for (CBattingHistoryRow& row : p->m_battingHistory) row = CBattingHistoryRow();
        for (size_t k = 0; k < before.size(); ++k) {
            CBattingHistoryRow& row = p->m_battingHistory[k];
            row.m_year = static_cast<uint16_t>(before[k].year);
            row.m_atBats = static_cast<uint16_t>(before[k].atBats);
            row.m_hits = static_cast<uint16_t>(before[k].atBats / 4);
            row.m_homeRuns = static_cast<uint8_t>(before[k].homeRuns);
        }
        p->m_seasonBatting = CSeasonBatting();
        p->m_seasonBatting.m_games = 150;
        p->m_seasonBatting.m_atBats = static_cast<uint16_t>(year.atBats);
        p->m_seasonBatting.m_hits = static_cast<uint16_t>(year.atBats / 4);
        p->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(year.homeRuns);
        p->ComputeRatingGrades();
        p->ComputeRatingLevels();
    };
    CPlayer* lucky = batters[0];
    CPlayer* steady = batters[1];
    give(lucky, 57, {{1959, 433, 16}, {1960, 499, 39}}, {1961, 590, 61});
    give(steady, 40, {{1959, 550, 40}, {1960, 550, 40}}, {1961, 550, 40});
    const int luckyId = lucky->m_id, steadyId = steady->m_id;
    // A reliever of fifty innings at .250 against, his first season: his
    // counts are his fifty innings' at-bats, not a whole season's.
    CPlayer* reliever = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && !reliever; ++i)
        if (g_allPlayers[i]->m_isPitcher) reliever = g_allPlayers[i];
    ASSERT_NE(reliever, nullptr);
    for (CPitchingLine& block : reliever->m_pitchingRatings) block.m_averageAgainst = 0.250;
    for (CPitchingHistoryRow& row : reliever->m_pitchingHistory) row = CPitchingHistoryRow();
    reliever->m_seasonPitching = CSeasonPitching();
    reliever->m_seasonPitching.m_games = 30;
    reliever->m_seasonPitching.m_innings = 50;
    reliever->m_seasonPitching.m_hits = 50;
    reliever->ComputeRatingGrades();
    const int relieverId = reliever->m_id;
    auto homeRuns = [](int id) { return int(g_allPlayers[id - 1]->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns); };
    // "Import real rookies ?" no: the move makes its own.
    backend.Key(VK_RIGHT).Key(VK_RETURN);
    g_league->ProceedToNextYear();
    ASSERT_TRUE(backend.ScriptDone());
    EXPECT_GE(homeRuns(luckyId), 32);
    EXPECT_LE(homeRuns(luckyId), 44) << "his 61 of 1961 after 16 and 39";
    EXPECT_GE(homeRuns(steadyId), 34) << "three seasons of 40";
    EXPECT_LE(homeRuns(steadyId), 40);
    const CPlayer& moved = *g_allPlayers[luckyId - 1];
    EXPECT_LE(moved.m_battingRatings[CPlayer::RATINGS_VS_LEFT].m_homeRuns, 44);
    EXPECT_LE(moved.m_battingRatings[CPlayer::RATINGS_VS_RIGHT].m_homeRuns, 44);
    EXPECT_EQ(moved.m_battingLevels[CPlayer::RATING_HR], 5) << "past 31 a 550";
    const double against = g_allPlayers[relieverId - 1]->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_averageAgainst;
    EXPECT_GT(against, 0.245);
    EXPECT_LT(against, 0.265) << "his .250, a little toward the league's";
    // The league as a start reads it.
    ClearGameNotes();
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    const CString damaged = ReadLeagueData();
    ASSERT_TRUE(damaged.IsEmpty()) << damaged.str();

    // The next move rates nobody again.
    CPlayer* again = g_allPlayers[luckyId - 1];
    give(again, 57, {{1960, 499, 39}, {1961, 590, 61}}, {1962, 590, 20});
    backend.Key(VK_RIGHT).Key(VK_RETURN);
    g_league->ProceedToNextYear();
    ASSERT_TRUE(backend.ScriptDone());
    EXPECT_EQ(homeRuns(luckyId), 57);
}

// A real rookie's tries to steal a time on first, by which a league played
// on sends him past his grades, are his career's: a first line of a few
// weeks (3 tries in 4 times on first) told of none of them. A career short
// of a season's at-bats keeps none, and he runs by his grades.
TEST_F(HistoricLeagueTest, ARealRookieRunsAsHisCareerDid) {
    std::vector<std::string> master, batting;
    for (const char* id : {"longru01", "shortru01"})
        master.push_back(std::string(id) + (id[0] == 'l' ? ",Runner,Long" : ",Runner,Short") + ",R,R,5,5,1940,1962");
    for (const char* id : {"longru01", "shortru01"})
        batting.push_back(std::string("1,") + id + ",1962,CHI,N,6,12,1,3,3,0,0,0,1,0,0,2,1,1,0,0,2,O");
    // Twelve seasons of 174 times on first (150 hits, 28 of them for extra
    // bases, 50 walks, 2 hit by a pitch) and 50 tries.
    for (int year = 1963; year <= 1974; ++year)
        batting.push_back("1,longru01," + std::to_string(year) + ",CHI,N,150,560,80,150,190,20,5,3,45,5,3,40,10,50,1,2,70,O");
    batting.push_back("1,shortru01,1963,CHI,N,90,300,40,80,100,10,2,2,20,3,1,20,5,30,1,1,40,O");
    std::vector<std::string> fielding;
    for (const std::string& line : batting) {
        const std::string id = line.substr(2, line.find(',', 2) - 2), year = line.substr(line.find(',', 2) + 1, 4);
        fielding.push_back("1," + id + ",CF," + year + ",CHI,N,100,250,5,4,1");
    }
    ASSERT_NO_FATAL_FAILURE(PlayOnWithTheRookiesOf1962(
        {{"master.csv", master}, {"batting.csv", batting}, {"fielding.csv", fielding}}));
    auto men = PlayersByName();
    ASSERT_NE(men["Long Runner"], nullptr);
    ASSERT_NE(men["Short Runner"], nullptr);
    EXPECT_NEAR(RealStealTriesATimeOnFirst(men["Long Runner"]), (12 * 50 + 3) / (12 * 174 + 4.0), 0.01);
    EXPECT_EQ(RealStealTriesATimeOnFirst(men["Short Runner"]), -1);
}
