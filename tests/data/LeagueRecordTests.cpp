/*
 * Pins the stored form of the league, park, schedule, HTML option and setup records, and what
 * loading and saving do with whole, short, absent and damaged files. The layout tests need no
 * files: they encode objects in memory with the helpers of LayoutCheck.h. The others use the
 * LeagueFolder fixture, which aims g_appFolder and g_leagueFolder at a temporary folder, because
 * the load and save calls find their files through these globals. They then compare raw bytes or
 * read back into an object whose earlier contents are known.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/League.h"
#include "data/Park.h"
#include "data/Schedule.h"
#include "platform/files/SaveUnit.h"
#include "tests/data/LayoutCheck.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

namespace {

// Reads in binary, so that sizes and damaged copies are exact; a file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fixed text field's characters, up to its first zero.
template <size_t N>
CString Bounded(const char (&field)[N]) {
    // The search for the zero stops at N, so a field filled to its last character is read whole
    // and not past its end.
    return CString(std::string(field, strnlen(field, N)));
}

// Opening empties any earlier file, so afterwards it holds exactly these bytes, and it is closed
// on return.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A temporary program folder holding an empty league folder "T.LG".
class LeagueFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing backslash is needed because the league folder's name is appended directly.
        g_appFolder = CString(m_temp.Path().c_str()) + "\\";
        g_leagueFolder = "T.LG";
        std::filesystem::create_directory(m_temp.Path() + "/T.LG");
    }
    void TearDown() override {
        g_appFolder = "";
        g_leagueFolder = "";
    }
    std::string File(const char* name) const { return m_temp.Path() + "/T.LG/" + name; }
    TempFolder m_temp;
};

}  // namespace

TEST(LeagueRecordLayout, SizesAndEveryByteNamedOnce) {
    CLeague league;
    // The cast picks the stored part of the league; the object itself also carries data such as
    // the HTML options, which go to another file.
    ExpectLayoutCoversRecord(static_cast<CLeagueRecord&>(league), 1048);
    CSubLeague sub;
    ExpectLayoutCoversRecord(sub, 174);
    CPark park;
    ExpectLayoutCoversRecord(park, 140);
    CScheduleDay day;
    // Twenty games of 24 bytes make 480, and the day's own fields take the other 24.
    ExpectLayoutCoversRecord(day, 504);
    CScheduledGame game;
    ExpectLayoutCoversRecord(game, 24);
}

TEST(LeagueRecordLayout, HtmlOptionsOfNinetySixBytes) {
    CHtmlOptionsRecord options;
    ExpectLayoutCoversRecord(options, 96);
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_mark, 0);
    // The fields follow one another without gaps: three colors of 10 bytes reach 34, a folder of
    // 40 reaches 74, four bytes of days reach 78, and 17 flags reach the last byte, 95.
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_colors, 4);
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_folder, 34);
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_boxScoreDays, 74);
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_include, 78);
    EXPECT_FIELD_AT(CHtmlOptionsRecord, m_reserved95, 95);
}

TEST(LeagueRecordLayout, LeagueFieldsAtTheirOffsets) {
    EXPECT_FIELD_AT(CLeagueRecord, m_name, 0);
    EXPECT_FIELD_AT(CLeagueRecord, m_currentDay, 26);
    EXPECT_FIELD_AT(CLeagueRecord, m_gamesPerSeason, 28);
    EXPECT_FIELD_AT(CLeagueRecord, m_dayOfMonth, 30);
    EXPECT_FIELD_AT(CLeagueRecord, m_month, 32);
    EXPECT_FIELD_AT(CLeagueRecord, m_year, 34);
    EXPECT_FIELD_AT(CLeagueRecord, m_weekday, 36);
    EXPECT_FIELD_AT(CLeagueRecord, m_nextGameId, 38);
    EXPECT_FIELD_AT(CLeagueRecord, m_openingDay, 40);
    EXPECT_FIELD_AT(CLeagueRecord, m_teamCount, 42);
    EXPECT_FIELD_AT(CLeagueRecord, m_subLeagueCount, 44);
    EXPECT_FIELD_AT(CLeagueRecord, m_activeRosterLimit, 46);
    EXPECT_FIELD_AT(CLeagueRecord, m_championTeam, 48);
    EXPECT_FIELD_AT(CLeagueRecord, m_replayMode, 50);
    EXPECT_FIELD_AT(CLeagueRecord, m_inPostseason, 52);
    EXPECT_FIELD_AT(CLeagueRecord, m_seasonOver, 53);
    EXPECT_FIELD_AT(CLeagueRecord, m_rookieDraftPending, 54);
    EXPECT_FIELD_AT(CLeagueRecord, m_draftInProgress, 55);
    EXPECT_FIELD_AT(CLeagueRecord, m_internetLeague, 56);
    EXPECT_FIELD_AT(CLeagueRecord, m_financesOn, 57);
    EXPECT_FIELD_AT(CLeagueRecord, m_freeAgencyOpen, 58);
    EXPECT_FIELD_AT(CLeagueRecord, m_seriesLength, 59);
    EXPECT_FIELD_AT(CLeagueRecord, m_playoffRound, 64);
    EXPECT_FIELD_AT(CLeagueRecord, m_playoffRoundCount, 65);
    EXPECT_FIELD_AT(CLeagueRecord, m_seriesTeams, 67);
    EXPECT_FIELD_AT(CLeagueRecord, m_seriesWins, 99);
    EXPECT_FIELD_AT(CLeagueRecord, m_roundNames, 131);
    EXPECT_FIELD_AT(CLeagueRecord, m_password, 291);
    EXPECT_FIELD_AT(CLeagueRecord, m_pitcherAwardName, 311);
    EXPECT_FIELD_AT(CLeagueRecord, m_batterAwardName, 361);
    EXPECT_FIELD_AT(CLeagueRecord, m_realSeasonGames, 411);
    EXPECT_FIELD_AT(CLeagueRecord, m_seasonMark, 413);
    // The stored form is packed, so fields may start at odd offsets such as 437, whatever
    // alignment the members have in memory.
    EXPECT_FIELD_AT(CLeagueRecord, m_realStealRate, 437);
    EXPECT_FIELD_AT(CLeagueRecord, m_ratedSteals, 445);
    EXPECT_FIELD_AT(CLeagueRecord, m_ratedStealsKept, 453);
    EXPECT_FIELD_AT(CLeagueRecord, m_tradesHeldFrom, 509);
    EXPECT_FIELD_AT(CLeagueRecord, m_jumpInOptions, 511);
    EXPECT_FIELD_AT(CLeagueRecord, m_delayBetweenGames, 518);
    EXPECT_FIELD_AT(CLeagueRecord, m_noticeInjuries, 519);
    EXPECT_FIELD_AT(CLeagueRecord, m_noticeTradeOffers, 520);
    EXPECT_FIELD_AT(CLeagueRecord, m_writeGameLogs, 521);
    EXPECT_FIELD_AT(CLeagueRecord, m_subLeagues, 522);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_average, 872);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_atBats, 880);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_plateAppearances, 884);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_hits, 888);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_doubles, 892);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_triples, 896);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_homeRuns, 900);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_walks, 904);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_strikeouts, 908);
    EXPECT_FIELD_AT(CLeagueRecord, m_leagueTotals.m_hitByPitch, 912);
    EXPECT_FIELD_AT(CLeagueRecord, m_lastNewsDay, 920);
    EXPECT_FIELD_AT(CLeagueRecord, m_lastInjuryNewsDay, 924);
    EXPECT_FIELD_AT(CLeagueRecord, m_lastTransactionNewsDay, 928);
    EXPECT_FIELD_AT(CLeagueRecord, m_hallOfFameRules, 932);
    EXPECT_FIELD_AT(CLeagueRecord, m_allStarDay, 956);
    EXPECT_FIELD_AT(CLeagueRecord, m_freeAgencyRound, 960);
    EXPECT_FIELD_AT(CLeagueRecord, m_groupStrength, 964);
    EXPECT_FIELD_AT(CLeagueRecord, m_hallOfFameMinAverage, 1024);
    EXPECT_FIELD_AT(CLeagueRecord, m_hallOfFameMaxEra, 1032);
    EXPECT_FIELD_AT(CLeagueRecord, m_simMinors, 1040);
    EXPECT_FIELD_AT(CLeagueRecord, m_cashMaximum, 1044);
    // The sub-leagues start at 522 and take 174 bytes each, so the second starts at 696. With
    // m_option at 169 inside a sub-league, the two switches land at 522 + 169 = 691 and 696 + 169
    // = 865.
    EXPECT_FIELD_AT(CLeagueRecord, m_subLeagues[1].m_name, 696);
    EXPECT_FIELD_AT(CLeagueRecord, m_subLeagues[0].m_option, 691);
    EXPECT_FIELD_AT(CLeagueRecord, m_subLeagues[1].m_option, 865);
}

TEST(LeagueRecordLayout, SubLeagueFieldsAtTheirOffsets) {
    EXPECT_FIELD_AT(CSubLeague, m_name, 0);
    EXPECT_FIELD_AT(CSubLeague, m_abbreviation, 25);
    EXPECT_FIELD_AT(CSubLeague, m_divisionNames, 28);
    EXPECT_FIELD_AT(CSubLeague, m_divisionTeams, 128);
    EXPECT_FIELD_AT(CSubLeague, m_useDh, 168);
    EXPECT_FIELD_AT(CSubLeague, m_option, 169);
    EXPECT_FIELD_AT(CSubLeague, m_divisionCount, 170);
    // In the record the last team comes before the first.
    EXPECT_FIELD_AT(CSubLeague, m_lastTeam, 172);
    EXPECT_FIELD_AT(CSubLeague, m_firstTeam, 173);
}

TEST(LeagueRecordLayout, SwitchesLiveInTheSubLeagueSpareBytes) {
    CLeague league;
    league.m_injuriesOn = 1;
    league.m_computerTradesOn = 2;
    auto bytes = EncodeRecord(static_cast<CLeagueRecord&>(league), 1048);
    // Nothing was written to m_option by name: m_injuriesOn is stored in that byte of the first
    // sub-league, and m_computerTradesOn in that of the second.
    EXPECT_EQ(bytes[691], 1);
    EXPECT_EQ(bytes[865], 2);
    // A copy's switches are its own.
    CLeague copy(league);
    // If the copy's switch still referred to the original's byte, this write would turn off the
    // original's injuries as well.
    copy.m_injuriesOn = 0;
    EXPECT_EQ(league.m_injuriesOn, 1);
    EXPECT_EQ(copy.m_computerTradesOn, 2);
    EXPECT_EQ(&copy.m_injuriesOn, &copy.m_subLeagues[0].m_option);
}

TEST(LeagueRecordLayout, ParkAndScheduleFieldsAtTheirOffsets) {
    EXPECT_FIELD_AT(CPark, m_name, 0);
    EXPECT_FIELD_AT(CPark, m_picture, 40);
    EXPECT_FIELD_AT(CPark, m_gamePicture, 60);
    EXPECT_FIELD_AT(CPark, m_fenceDistances, 80);
    EXPECT_FIELD_AT(CPark, m_wallHeights, 94);
    EXPECT_FIELD_AT(CPark, m_factors, 108);
    // The named factors are entries of m_factors, two bytes each: 110 is index 1 (108 + 2) and 122
    // is index 7 (108 + 14). A value set through the array can therefore be read by its name.
    EXPECT_FIELD_AT(CPark, m_hrFactor, 110);
    EXPECT_FIELD_AT(CPark, m_hrVsLeftFactor, 122);
    EXPECT_FIELD_AT(CPark, m_type, 124);
    EXPECT_FIELD_AT(CPark, m_surface, 130);
    EXPECT_FIELD_AT(CPark, m_capacity, 136);

    EXPECT_FIELD_AT(CScheduleDay, m_games, 0);
    // The last of the twenty games starts at 19 x 24 = 456 and ends at 480, where the weekday
    // follows.
    EXPECT_FIELD_AT(CScheduleDay, m_games[19].m_gameId, 456);
    EXPECT_FIELD_AT(CScheduleDay, m_weekday, 480);
    EXPECT_FIELD_AT(CScheduleDay, m_dayOfMonth, 484);
    EXPECT_FIELD_AT(CScheduleDay, m_month, 488);
    EXPECT_FIELD_AT(CScheduleDay, m_year, 492);
    EXPECT_FIELD_AT(CScheduleDay, m_dayNumber, 496);
    EXPECT_FIELD_AT(CScheduleDay, m_extraGames, 501);

    EXPECT_FIELD_AT(CScheduledGame, m_gameId, 0);
    EXPECT_FIELD_AT(CScheduledGame, m_winningPitcher, 4);
    EXPECT_FIELD_AT(CScheduledGame, m_losingPitcher, 8);
    EXPECT_FIELD_AT(CScheduledGame, m_homeTeam, 12);
    EXPECT_FIELD_AT(CScheduledGame, m_visitorTeam, 13);
    EXPECT_FIELD_AT(CScheduledGame, m_timesPlayed, 14);
    EXPECT_FIELD_AT(CScheduledGame, m_homeRuns, 15);
    EXPECT_FIELD_AT(CScheduledGame, m_visitorRuns, 16);
    EXPECT_FIELD_AT(CScheduledGame, m_innings, 17);
    EXPECT_FIELD_AT(CScheduledGame, m_started, 18);
    EXPECT_FIELD_AT(CScheduledGame, m_played, 20);
}

// The HTML export options are the league's (html.dat): a league without
// them reads every one as the default, whatever the object held before.
TEST_F(LeagueFolder, LeagueLoadResetsEveryHtmlOptionOfALeagueWithoutThem) {
    CLeague league;
    CopyToField("Test League", league.m_name, 25);
    league.m_year = 2001;
    league.Save();
    EXPECT_EQ(ReadAll(File("league.dat")).size(), 1048u);

    CLeague loaded;
    // These differ from the defaults on purpose, so the defaults found after Load can only have
    // been put there by it.
    CopyToField("#123456", loaded.m_htmlColors[0], 10);
    loaded.m_htmlBoxScoreDays = 3;
    loaded.m_htmlInclude[4] = 0;
    loaded.Load();
    EXPECT_STREQ(loaded.m_name, "Test League");
    EXPECT_EQ(loaded.m_year, 2001);
    EXPECT_STREQ(loaded.m_htmlColors[0], "#000000");
    EXPECT_STREQ(loaded.m_htmlColors[1], "#EFEFDF");
    EXPECT_STREQ(loaded.m_htmlColors[2], "#0000FF");
    EXPECT_STREQ(loaded.m_htmlFolder, "TREBANESITE");
    EXPECT_EQ(loaded.m_htmlBoxScoreDays, 7);
    EXPECT_EQ(loaded.m_htmlInclude[4], 1);
    // A new object has the defaults before anything is loaded.
    EXPECT_EQ(CLeague().m_htmlBoxScoreDays, 7);
    EXPECT_EQ(CLeague().m_htmlInclude[16], 1);
}

TEST_F(LeagueFolder, ShortLeagueFileFillsOnlyWhatItHoldsAndSaveKeepsUnknownBytes) {
    // 30 bytes: the name and the current day only.
    std::string bytes(30, '\0');
    bytes.replace(0, 4, "Tiny");
    bytes[26] = 9;
    WriteAll(File("league.dat"), bytes);
    CLeague league;
    // The year is stored at offset 34, past the end of this 30-byte file, so Load must leave the
    // 1999 set here.
    league.m_year = 1999;
    league.Load();
    EXPECT_STREQ(league.m_name, "Tiny");
    EXPECT_EQ(league.m_currentDay, 9);
    EXPECT_EQ(league.m_year, 1999);

    // Reserved bytes written by someone else survive a load and a save.
    std::string full(1048, '\0');
    // Neither mark falls on the start of a field: 417 lies between m_seasonMark at 413 and
    // m_realStealRate at 437, and 1041 between m_simMinors at 1040 and m_cashMaximum at 1044.
    full[417] = 'R';
    full[1041] = 'S';
    WriteAll(File("league.dat"), full);
    // A fresh object knows only what Load gave it, so the marks can reach the saved file only if
    // the record carries its reserved bytes.
    CLeague again;
    again.Load();
    again.Save();
    EXPECT_EQ(ReadAll(File("league.dat")), full);
}

TEST_F(LeagueFolder, MissingLeagueFileLeavesTheRecord) {
    CLeague league;
    league.m_teamCount = 12;
    // There is no league.dat in the folder, so the call must neither fail the test nor clear the
    // record.
    league.Load();
    EXPECT_EQ(league.m_teamCount, 12);
}

TEST_F(LeagueFolder, SetupFileHoldsTheLeagueFolderName) {
    g_leagueFolder = "MY.LG";
    SaveSetup();
    std::string setup = ReadAll(m_temp.Path() + "/setup.dat");
    // The file has a fixed size of 100 bytes, however short the name is.
    ASSERT_EQ(setup.size(), 100u);
    // The length of 6 takes in the zero after the five characters of the name.
    EXPECT_EQ(setup.substr(0, 6), std::string("MY.LG\0", 6));

    // A 100-character name fills the field without a terminator and reads back whole.
    std::string longName(100, 'X');
    // A different last character shows up a name that lost its hundredth one.
    longName[99] = 'Z';
    g_leagueFolder = longName.c_str();
    SaveSetup();
    EXPECT_EQ(ReadAll(m_temp.Path() + "/setup.dat"), longName);
    // Emptied first, so that the name can only have come from the file.
    g_leagueFolder = "";
    LoadSetup();
    EXPECT_EQ(std::string(g_leagueFolder.c_str()), longName);

    // A longer name is cut to its first 100 characters.
    g_leagueFolder = (longName + "TAIL").c_str();
    SaveSetup();
    g_leagueFolder = "";
    LoadSetup();
    EXPECT_EQ(std::string(g_leagueFolder.c_str()), longName);

    // Without setup.dat the name stays as it was.
    std::filesystem::remove(m_temp.Path() + "/setup.dat");
    g_leagueFolder = "KEEP";
    LoadSetup();
    EXPECT_STREQ(g_leagueFolder, "KEEP");
}

TEST_F(LeagueFolder, ParkAndDayRecordsAtTheirPlaces) {
    CPark park;
    CopyToField("Harbor Field", park.m_name, 40);
    park.m_capacity = 41250;
    park.m_factors[1] = 104;
    park.Save(3);
    // A record's place is its number times its size. Saving number 3 into a folder without the
    // file therefore gives room for records 0 to 3, 4 x 140 = 560 bytes.
    EXPECT_EQ(ReadAll(File("Park.dat")).size(), 4u * 140);
    CPark back;
    back.Load(3);
    EXPECT_STREQ(back.m_name, "Harbor Field");
    EXPECT_EQ(back.m_capacity, 41250);
    // Set as m_factors[1] above and read here by its own name.
    EXPECT_EQ(back.m_hrFactor, 104);

    CScheduleDay day;
    day.m_games[0].m_gameId = 77;
    day.m_dayNumber = 365;
    day.Save(365);
    std::string schedule = ReadAll(File("schedule.dat"));
    ASSERT_EQ(schedule.size(), 366u * 504);
    EXPECT_EQ(static_cast<unsigned char>(schedule[183960]), 77);  // day 365 starts at byte 183960
    CScheduleDay read;
    read.Load(365);
    EXPECT_EQ(read.m_games[0].m_gameId, 77);
    EXPECT_EQ(read.m_dayNumber, 365);

    // A day past the end of the file keeps what the object held.
    CScheduleDay beyond;
    beyond.m_year = 5;
    // Record 400 would start at 400 x 504 = 201600, while the file ends at 366 x 504 = 184464.
    beyond.Load(400);
    EXPECT_EQ(beyond.m_year, 5);
}

TEST_F(LeagueFolder, MissingParkFileLeavesTheRecord) {
    CPark park;
    park.m_capacity = 9;
    park.Load(1);
    EXPECT_EQ(park.m_capacity, 9);
}

// The HTML export options are the league's: written to its html.dat, read
// with it, and a league without them (or another league after them) reads
// the defaults. A file not whole is named as damaged and read as none.
TEST_F(LeagueFolder, TheHtmlExportOptionsAreTheLeaguesOwn) {
    // Checks all the options, the 17 flags included. Text goes through Bounded, which needs no
    // closing zero in the field.
    auto expectDefaults = [](const CLeague& league) {
        EXPECT_EQ(Bounded(league.m_htmlFolder), CString("TREBANESITE"));
        EXPECT_EQ(Bounded(league.m_htmlColors[0]), CString("#000000"));
        EXPECT_EQ(Bounded(league.m_htmlColors[1]), CString("#EFEFDF"));
        EXPECT_EQ(Bounded(league.m_htmlColors[2]), CString("#0000FF"));
        EXPECT_EQ(league.m_htmlBoxScoreDays, 7);
        for (uint8_t flag : league.m_htmlInclude) EXPECT_EQ(flag, 1);
    };
    CLeague chosen;
    chosen.Load();
    expectDefaults(chosen);
    // A league that has no html.dat counts as sound; only a damaged file does not.
    EXPECT_TRUE(IsHtmlOptionsFileSound());
    CopyToField("D:\\CLUBSITE", chosen.m_htmlFolder, 40);
    CopyToField("#123456", chosen.m_htmlColors[1], 10);
    chosen.m_htmlBoxScoreDays = 3;
    chosen.m_htmlInclude[6] = 0;
    chosen.m_htmlInclude[16] = 0;
    // The options are written inside a save unit, and the file is looked at only after EndSaveUnit
    // has reported success.
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    chosen.SaveHtmlOptions();
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(ReadAll(File("html.dat")).size(), 96u);

    CLeague read;
    read.Load();
    EXPECT_EQ(Bounded(read.m_htmlFolder), CString("D:\\CLUBSITE"));
    EXPECT_EQ(Bounded(read.m_htmlColors[1]), CString("#123456"));
    // A color that was not changed comes back as its default.
    EXPECT_EQ(Bounded(read.m_htmlColors[0]), CString("#000000"));
    EXPECT_EQ(read.m_htmlBoxScoreDays, 3);
    // Flag 16 is the last of the 17, so this also shows that the array is stored to its end.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(read.m_htmlInclude[i], i == 6 || i == 16 ? 0 : 1) << i;
    EXPECT_TRUE(IsHtmlOptionsFileSound());

    // Another league, read into the same object: its own, the defaults.
    std::filesystem::create_directory(m_temp.Path() + "/U.LG");
    g_leagueFolder = "U.LG";
    // The object still holds the choices of T.LG, and none of them may remain once a league
    // without options is read.
    read.Load();
    expectDefaults(read);
    // File always names T.LG, while Load follows g_leagueFolder, so the two must agree again
    // before damaged files are written.
    g_leagueFolder = "T.LG";

    const std::string whole = ReadAll(File("html.dat"));
    // Three kinds of damage: one byte short of 96, one byte too long, and the right size with
    // other characters in the four bytes of m_mark.
    for (const std::string& damaged : {whole.substr(0, 95), whole + "x", "XTML" + whole.substr(4)}) {
        WriteAll(File("html.dat"), damaged);
        EXPECT_FALSE(IsHtmlOptionsFileSound()) << damaged.size();
        read.Load();
        expectDefaults(read);
    }
}

// A count of box-score days in html.dat that the options screen would not
// take (written by another program, or before the screen refused it) is read
// as the nearest the export can show: two thousand million days would have
// the export write without end. The rest of the options are read as stored.
TEST_F(LeagueFolder, BoxScoreDaysOutOfRangeInHtmlDatAreReadAsTheNearestTheExportShows) {
    // Each pair is the stored count and the count expected after loading. The limits are 0 and
    // 365: 366 becomes 365, and -1 becomes 0.
    const std::pair<int32_t, int> stored[] = {
        {7, 7}, {0, 0}, {365, 365}, {366, 365}, {2000000000, 365}, {INT32_MAX, 365}, {-1, 0}, {INT32_MIN, 0},
    };
    for (const auto& [days, read] : stored) {
        CLeague chosen;
        // From the second round on this reads the html.dat of the round before; the two options
        // that matter are then set anew.
        chosen.Load();
        CopyToField("D:\\CLUBSITE", chosen.m_htmlFolder, 40);
        chosen.m_htmlBoxScoreDays = days;
        BeginSaveUnit(g_appFolder + g_leagueFolder);
        chosen.SaveHtmlOptions();
        ASSERT_TRUE(EndSaveUnit());
        // A separate object does the reading, so the count checked comes from the file and not
        // from the object that wrote it.
        CLeague loaded;
        loaded.Load();
        EXPECT_EQ(loaded.m_htmlBoxScoreDays, read) << days;
        // An out-of-range count is adjusted alone; unlike a damaged file, it does not send the
        // other options back to their defaults.
        EXPECT_EQ(Bounded(loaded.m_htmlFolder), CString("D:\\CLUBSITE")) << days;
    }
}
