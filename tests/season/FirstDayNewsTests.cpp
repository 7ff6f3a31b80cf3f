// The news of records a new league's first day tells.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "records/RecordBook.h"
#include "tests/season/SeasonFixture.h"

namespace {

// The least value each record is told of from, by its caption; of a caption
// that several records share (a batter's and a pitcher's strikeouts in a
// game), the least of theirs.
struct LeastTold {
    const char* caption;
    int season;      // a season's record, a rookie's too
    int singleGame;  // a game's record, nine innings or more
};
const LeastTold kLeastTold[] = {
    {"At-Bats", 30, 6},        {"Hits", 10, 4},        {"Doubles", 5, 2},   {"Triples", 3, 2},
    {"Homeruns", 5, 2},        {"Bases on Balls", 10, 2}, {"Strikeouts", 10, 2}, {"RBI", 10, 3},
    {"Stolen Bases", 5, 2},    {"Runs", 3, 3},          {"Hitting Streak", 6, 0}, {"Games", 11, 0},
    {"Games Started", 11, 0},  {"Wins", 6, 0},          {"Losses", 11, 0},   {"Saves", 11, 0},
};

// A line of news telling a record whose value is the least its record is
// told from: such a value beats no record that was told of before it (the
// first value of an empty entry, or one past a value the book took below
// the line where a record is news). Empty when the line is no such line.
std::string AtTheLeastTold(const std::string& line) {
    const bool season = line.find(" sets a new season ") != std::string::npos;
    const bool game = line.find(" sets a new single game ") != std::string::npos ||
                      line.find(" sets a new single Extra-Inning Game ") != std::string::npos;
    const size_t record = line.find("Record for ");
    if ((!season && !game) || record == std::string::npos) return "";
    const size_t with = line.find(" with ", record);
    if (with == std::string::npos) return "";
    const std::string caption = line.substr(record + 11, with - record - 11);
    const int value = std::atoi(line.c_str() + with + 6);
    for (const LeastTold& least : kLeastTold)
        if (caption == least.caption && value <= (season ? least.season : least.singleGame)) return line;
    return "";
}

}  // namespace

// The first day of a new league fills its empty record book: every entry
// takes the first value a man reaches, and the day's later games pass many
// of those. None of that is a record a fan would note: the league's and the
// clubs' news tell a record only when it beats one the book held at or above
// the value the record is told from. Before, the first day's league news
// told "sets a new single game ... Record for Strikeouts with 2 !!!" and the
// like, each past a 1 of an earlier game of the day.
TEST_F(SeasonTest, TheFirstDayOfANewLeagueTellsNoRecordTheBookWasStillFilling) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    CLeaguePlan plan;
    LoadLeague(plan);
    Generate(162, 3, false);
    CrtSrand(seed);
    CLeagueCalendarScreen screen;
    const int first = g_league->m_currentDay;
    screen.SimulateDay();
    ASSERT_GT(g_league->m_currentDay, first);
    CRecordBook book;
    book.Load();
    ASSERT_GT(book.m_leagueRecords[0][REC_GAME_AT_BATS].m_value, 0) << "the day filled no record book";
    std::vector<std::string> quiet;
    for (const auto& file : std::filesystem::directory_iterator(m_league->PathOf("NEWS"))) {
        const std::string name = file.path().filename().string();
        if (name != "lnews.txt" && name.rfind("tnews", 0) != 0) continue;
        std::ifstream in(file.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (const std::string told = AtTheLeastTold(line); !told.empty()) quiet.push_back(name + ": " + told);
    }
    std::string all;
    for (const std::string& line : quiet) all += line + "\n";
    EXPECT_EQ(quiet.size(), 0u) << all;
}
