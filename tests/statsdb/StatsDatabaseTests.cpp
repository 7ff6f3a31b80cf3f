#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "tests/statsdb/StatsDbSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// Years of the lines of a list, read from the given column.
std::set<int> YearsOf(const CImportLineArray& lines, int column) {
    std::set<int> years;
    for (int i = 0; i < lines.GetSize(); ++i) years.insert(ImportInt(ImportField(lines[i]->m_text, column)));
    return years;
}

bool HasLineOf(const CImportLineArray& lines, const char* id, int year) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString& text = lines[i]->m_text;
        CString lineId = ImportField(text, 1);
        lineId.MakeLower();
        if (lineId == id && ImportInt(ImportField(text, 2)) == year) return true;
    }
    return false;
}

class StatsDatabaseLoad : public ::testing::Test {
protected:
    void TearDown() override { EmptyImportLines(); }
};

TEST_F(StatsDatabaseLoad, TheImportYearKeepsItsFieldingAndThirtyYearsOfBattingAndPitching) {
    CStatsDatabaseFault fault;
    ASSERT_TRUE(ReadStatsDatabase(FixtureDatabase(), 1961, false, &fault)) << fault.file << " " << fault.line;
    // Every master line, the header first; nothing else holds a header.
    ASSERT_EQ(g_importMasterLines.GetSize(), 31);
    EXPECT_EQ(ImportField(g_importMasterLines[0]->m_text, 0), CString("playerID"));
    EXPECT_EQ(YearsOf(g_importFieldingLines, 3), (std::set<int>{1961}));
    for (const CImportLineArray* list : {&g_importBattingLines, &g_importPitchingLines}) {
        const std::set<int> years = YearsOf(*list, 2);
        EXPECT_GE(*years.begin(), 1931) << ListText(*list);
        EXPECT_EQ(*years.rbegin(), 1961) << ListText(*list);
    }
    EXPECT_TRUE(HasLineOf(g_importBattingLines, "jessupa01", 1934));
    EXPECT_FALSE(HasLineOf(g_importBattingLines, "jessupa01", 1929));
    EXPECT_FALSE(HasLineOf(g_importBattingLines, "rourkte01", 1962));
    // The year written in quotes reads as the number inside them.
    EXPECT_TRUE(HasLineOf(g_importBattingLines, "yorkbe01", 1961));
}

// A rookie's fielding of the years after his first is read with his
// batting: it names his position.
TEST_F(StatsDatabaseLoad, TheRookieWindowReadsTheYearAndTheThirtyAfterIt) {
    ASSERT_TRUE(ReadStatsDatabase(FixtureDatabase(), 1961, true, nullptr));
    EXPECT_EQ(g_importMasterLines.GetSize(), 31);
    EXPECT_EQ(YearsOf(g_importFieldingLines, 3), (std::set<int>{1961, 1962}));
    EXPECT_EQ(YearsOf(g_importBattingLines, 2), (std::set<int>{1961, 1962, 1963}));
    EXPECT_TRUE(HasLineOf(g_importBattingLines, "rourkte01", 1963));
    EXPECT_FALSE(HasLineOf(g_importBattingLines, "rourkte01", 1960));
}

// A database of four small files in a temporary folder; each case replaces
// one file and says where the load must stop and what the message says is
// wrong there, or that it loads. A file cut short, in a line or before lines
// that an empty line parts from the rest, is no database: a league of part of
// it would be made without a word.
// The small database of one man the tables below spoil a file of.
const std::string kMaster = "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear\r\n"
                            "aaron01,Aaron,Al,R,R,1,2,1930,1955\r\n";
const std::string kBatting = "stint,playerID,yearID,teamID,lgID,G,AB\r\n1,aaron01,1961,NY,A,100,300\r\n";
const std::string kPitching =
    "stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP\r\n1,aaron01,1961,NY,A,1,1,5,0,0,0,0,12.333\r\n";
const std::string kFielding = "stint,playerID,POS,yearID,teamID,lgID,G\r\n1,aaron01,SS,1961,NY,A,100\r\n";

TEST_F(StatsDatabaseLoad, DamagedFilesAreNamedWithTheirLineAndLeaveNothingLoaded) {
    const std::string& master = kMaster;
    const std::string& batting = kBatting;
    const std::string& pitching = kPitching;
    const std::string& fielding = kFielding;
    struct Case {
        const char* what;
        const char* file;   // the file replaced
        std::string text;   // its new content; "" removes it
        int faultLine;      // -1 loads; 0 cannot be opened
        int masterLines;    // lines loaded when it loads
        bool folder = false;  // a folder of its name in its place
        const char* why = "";  // the message's second line
        bool zeroBytes = false;  // the file there, of no byte
    } const cases[] = {
        {"the files as they are", "master.csv", master, -1, 2},
        {"a byte-order mark", "master.csv", "\xEF\xBB\xBF" + master, -1, 2},
        {"lines ending in LF only", "master.csv",
         "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear\naaron01,Aaron,Al,R,R,1,2,1930,1955\n",
         -1, 2},
        {"empty lines and lines of blanks end the file", "master.csv", master + "   \r\n\r\n \t\n", -1, 2},
        {"trailing blank lines without a line end", "batting.csv", batting + "\r\n  \t", -1, 2},
        {"an extra last column the header names", "master.csv",
         "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear,note\r\n"
         "aaron01,Aaron,Al,R,R,1,2,1930,1955,x\r\n",
         -1, 2},
        {"LF line ends and a byte-order mark in every file", "fielding.csv",
         "\xEF\xBB\xBFstint,playerID,POS,yearID,teamID,lgID,G\n1,aaron01,SS,1961,NY,A,100\n", -1, 2},
        // A last line without its line end is whole when it holds every
        // column (see the table of line ends below).
        {"no line end after a line of empty columns", "master.csv", master + "b01,Bell,Bo,R,R,,,,", -1, 3},
        {"cut inside the last column's line", "batting.csv", batting + "1,aaron01,1960,NY,A,10", 3, 0, false,
         "Line 3 is cut short: 6 of 7 columns."},
        // A file of nothing, or of its header alone, holds no lines to make
        // its players of.
        {"an empty pitching file", "pitching.csv", "", 1, 0, false, "Line 1 is missing: the file is empty.", true},
        {"an empty fielding file", "fielding.csv", "", 1, 0, false, "Line 1 is missing: the file is empty.", true},
        {"a pitching file of a blank line", "pitching.csv", std::string("\r\n"), 1, 0, false,
         "Line 1 is missing: the file is empty."},
        {"an empty fielding file of a byte-order mark", "fielding.csv", std::string("\xEF\xBB\xBF"), 1, 0, false,
         "Line 1 is missing: the file is empty."},
        {"a pitching file of its header alone", "pitching.csv", "stint,playerID,yearID\r\n", 2, 0, false,
         "Line 2 is missing: the file holds its header alone."},
        {"a fielding file of its header alone and blank lines", "fielding.csv", "stint,playerID,POS\r\n\r\n \r\n", 2, 0,
         false, "Line 2 is missing: the file holds its header alone."},
        {"an empty master file", "master.csv", std::string(" \r\n"), 1, 0, false, "Line 1 is missing: the file is empty."},
        {"a batting file of its header alone", "batting.csv", "stint,playerID,yearID,teamID,lgID,G,AB\r\n", 2, 0, false,
         "Line 2 is missing: the file holds its header alone."},
        // One count too many shifts every later column into the next one's
        // place, and all of them are numbers.
        {"a count too many in the batting file", "batting.csv", batting + "1,aaron01,1960,NY,A,100,7,300\r\n", 3, 0,
         false, "Line 3 has 8 columns, its header 7."},
        {"a count too many in the fielding file", "fielding.csv", "stint,playerID,POS,yearID,teamID,lgID,G\r\n1,aaron01,SS,1961,NY,A,5,100\r\n",
         2, 0, false, "Line 2 has 8 columns, its header 7."},
        {"a missing file", "pitching.csv", "", 0, 0},
        {"a line of blanks with lines after it", "master.csv", master + "   \r\nb01,Bell,Bo,R,R,1,2,1930,1955\r\n", 3,
         0, false, "Line 3 is empty, and lines follow it."},
        {"an empty line with lines after it", "fielding.csv", fielding + "\r\n1,aaron01,SS,1961,NY,A,100\r\n", 3, 0,
         false, "Line 3 is empty, and lines follow it."},
        {"cut in the middle of the last line", "fielding.csv", fielding + "1,aaron01,2B,1961,NY", 3, 0, false,
         "Line 3 is cut short: 5 of 7 columns."},
        {"cut in the middle of a line of the master file", "master.csv", master + "b01,Bell,Bo,R\r\n", 3, 0, false,
         "Line 3 is cut short: 4 of 9 columns."},
        {"a quoted comma shifts the columns", "master.csv", master + "b01,\"Smith, Jr.\",Bo,R,R,1,2,1930,1955\r\n", 3, 0,
         false, "Line 3 has a quote inside a field."},
        {"a lone quote", "master.csv", master + "b01,\"Smith,Bo,R,R,1,2,1930,1955\r\n", 3, 0, false,
         "Line 3 has a quote inside a field."},
        {"no ID", "master.csv", master + ",Bell,Bo,R,R,1,2,1930,1955\r\n", 3, 0, false, "Line 3, column 0: no ID."},
        {"a birth year that is no number", "master.csv", master + "b01,Bell,Bo,R,R,1,2,19x0,1955\r\n", 3, 0, false,
         "Line 3, column 7: no number."},
        {"a year that is no number", "batting.csv", batting + "1,aaron01,nineteen,NY,A,1,1\r\n", 3, 0, false,
         "Line 3, column 2: the year is no number."},
        {"no year at all", "fielding.csv", fielding + "1,aaron01,SS\r\n", 3, 0, false, "Line 3 is cut short: 3 of 7 columns."},
        {"a count that is no number", "batting.csv", "stint,playerID,yearID,teamID,lgID,G,AB\r\n1,aaron01,1961,NY,A,1o0,300\r\n", 2, 0, false,
         "Line 2, column 5: no number."},
        {"innings as a plain number", "pitching.csv", kPitching.substr(0, kPitching.find('\n') + 1) + "1,aaron01,1961,NY,A,1,1,5,0,0,0,0,45\r\n", 2, 0, false,
         "Line 2, column 12: innings not as 201.333."},
        {"innings with two decimals", "pitching.csv", kPitching.substr(0, kPitching.find('\n') + 1) + "1,aaron01,1961,NY,A,1,1,5,0,0,0,0,45.33\r\n", 2, 0, false,
         "Line 2, column 12: innings not as 201.333."},
        {"a control byte", "batting.csv", batting + "1,aaron01,1961,NY,A,1" + std::string(1, '\0') + "0,3\r\n", 3, 0,
         false, "Line 3 holds a control character."},
        // A folder opens, and reads nothing: no file without lines.
        {"a folder named fielding.csv", "fielding.csv", "", 0, 0, true},
        {"a folder named master.csv", "master.csv", "", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteFile("master.csv", master);
        WriteFile("batting.csv", batting);
        WriteFile("pitching.csv", pitching);
        WriteFile("fielding.csv", fielding);
        if (c.text.empty())
            std::filesystem::remove(c.file);
        if (c.zeroBytes) WriteFile(c.file, "");
        if (c.folder)
            std::filesystem::create_directory(c.file);
        else if (!c.text.empty())
            WriteFile(c.file, c.text);
        // Something of an earlier load, which a failed load must not leave.
        AddLines(g_importBattingLines, {"1,old01,1961,NY,A"});

        CStatsDatabaseFault fault;
        const bool loaded = ReadStatsDatabase(CString(folder.Path().c_str()) + "\\", 1961, false, &fault);
        EXPECT_EQ(loaded, c.faultLine < 0);
        if (c.faultLine >= 0) {
            EXPECT_EQ(fault.file, CString(c.file));
            EXPECT_EQ(fault.line, c.faultLine);
            EXPECT_EQ(fault.why, CString(c.why));
        }
        EXPECT_EQ(g_importMasterLines.GetSize(), c.masterLines);
        if (!loaded) {
            EXPECT_EQ(g_importBattingLines.GetSize() + g_importPitchingLines.GetSize() + g_importFieldingLines.GetSize(), 0);
        } else if (g_importMasterLines.GetSize() > 0) {
            // A load that should have failed may have kept no line: the
            // case fails above, and the table goes on.
            EXPECT_EQ(g_importMasterLines[0]->m_text.Left(8), CString("playerID"));
            EXPECT_EQ(g_importBattingLines.GetSize(), 1);
        }
        EmptyImportLines();
    }
}

// Every line the four files load, in their order.
std::vector<std::string> LoadedLines() {
    std::vector<std::string> all;
    for (const CImportLineArray* list : {&g_importMasterLines, &g_importBattingLines, &g_importPitchingLines, &g_importFieldingLines}) {
        for (int i = 0; i < list->GetSize(); ++i) all.push_back((*list)[i]->m_text.str());
        all.push_back("--");
    }
    return all;
}

// How editors and spreadsheets end their lines: a last line without its line
// end, or a comma after every line's last column (the header's too), loads
// the same lines as the file written plainly, in each of the four files. A
// file cut in the middle of its last line, or a line of two empty columns
// more than its header, is still refused.
TEST_F(StatsDatabaseLoad, HonestLineEndsLoadTheSameAndDamagedOnesAreRefused) {
    const std::map<std::string, std::string> plain = {
        {"master.csv", kMaster + "bell01,Bell,Bo,L,R,3,4,1931,1956\r\n"},
        {"batting.csv", kBatting + "1,bell01,1961,NY,A,50,150\r\n"},
        {"pitching.csv", kPitching + "1,bell01,1961,NY,A,0,2,9,1,0,0,1,20.667\r\n"},
        {"fielding.csv", kFielding + "1,bell01,LF,1961,NY,A,40\r\n"},
    };
    auto ends = [](const std::string& text, const char* end) {
        std::string changed;
        for (size_t at = 0, next; at < text.size(); at = next + 2) {
            next = text.find("\r\n", at);
            changed += text.substr(at, next - at) + end;
        }
        return changed;
    };
    auto header = [](const std::string& text) { return text.substr(0, text.find('\n') + 1); };
    // The file cut in its last line's second column.
    auto lastLineCut = [](const std::string& text) {
        const size_t last = text.rfind('\n', text.size() - 3) + 1;
        const size_t second = text.find(',', text.find(',', last) + 1);
        return text.substr(0, second);
    };
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> change;
        int faultLine;  // -1 loads the same lines as the plain file
        const char* why;  // with the header's column count for {K}, {K+2}
    } const cases[] = {
        {"no line end after the last line", [](const std::string& t) { return t.substr(0, t.size() - 2); }, -1, ""},
        {"a CR alone after the last line", [](const std::string& t) { return t.substr(0, t.size() - 1); }, -1, ""},
        {"LF line ends, none after the last", [&](const std::string& t) { std::string s = ends(t, "\n"); return s.substr(0, s.size() - 1); }, -1, ""},
        {"a comma at every line's end", [&](const std::string& t) { return ends(t, ",\r\n"); }, -1, ""},
        {"a comma and blanks at every line's end", [&](const std::string& t) { return ends(t, ", \r\n"); }, -1, ""},
        {"a comma at the data lines' ends", [&](const std::string& t) { return header(t) + ends(t.substr(header(t).size()), ",\r\n"); }, -1, ""},
        {"a comma at every line's end, none after the last", [&](const std::string& t) { std::string s = ends(t, ",\n"); return s.substr(0, s.size() - 1); }, -1, ""},
        {"cut in the last line's second column", lastLineCut, 3, "Line 3 is cut short: 2 of {K} columns."},
        {"cut in the last line, a comma after the cut", [&](const std::string& t) { return lastLineCut(t) + ","; }, 3, "Line 3 is cut short: 3 of {K} columns."},
        {"two empty columns after the data lines' last", [&](const std::string& t) { return header(t) + ends(t.substr(header(t).size()), ",,\r\n"); }, 2, "Line 2 has {K+2} columns, its header {K}."},
    };
    TempFolder folder;
    const CString path = CString(folder.Path().c_str()) + "\\";
    for (const auto& [name, text] : plain) WriteFile(name, text);
    ASSERT_TRUE(ReadStatsDatabase(path, 1961, false, nullptr));
    const std::vector<std::string> expected = LoadedLines();
    ASSERT_EQ(g_importMasterLines.GetSize(), 3);
    ASSERT_EQ(g_importFieldingLines.GetSize(), 2);
    EmptyImportLines();
    for (const Case& c : cases) {
        for (const auto& [name, text] : plain) {
            SCOPED_TRACE(std::string(c.what) + " in " + name);
            WriteFile(name, c.change(text));
            CStatsDatabaseFault fault;
            const bool loaded = ReadStatsDatabase(path, 1961, false, &fault);
            WriteFile(name, text);
            EXPECT_EQ(loaded, c.faultLine < 0) << fault.why.str();
            if (loaded) {
                EXPECT_EQ(LoadedLines(), expected);
            } else {
                const int columns = static_cast<int>(std::count(text.begin(), text.begin() + text.find('\r'), ',')) + 1;
                std::string why = c.why;
                for (auto [mark, value] : {std::pair{"{K}", columns}, std::pair{"{K+2}", columns + 2}})
                    for (size_t at; (at = why.find(mark)) != std::string::npos;) why.replace(at, std::strlen(mark), std::to_string(value));
                EXPECT_EQ(fault.file, CString(name.c_str()));
                EXPECT_EQ(fault.line, c.faultLine);
                EXPECT_EQ(fault.why, CString(why.c_str()));
                EXPECT_EQ(LoadedLines(), std::vector<std::string>(4, "--"));
            }
            EmptyImportLines();
        }
    }
}

// Names of a master file in UTF-8 come in as the game's Windows-1252; a file
// already in Windows-1252 stays as it is.
TEST_F(StatsDatabaseLoad, MasterNamesInUtf8AreReadIntoTheGamesCodePage) {
    const std::string header = "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear\r\n";
    struct Case {
        const char* what;
        std::string master;  // the name columns of one line
        const char* names;   // as loaded
    } const cases[] = {
        {"UTF-8", "Pe\xC3\xB1" "a,Jos\xC3\xA9", "Pe\xF1" "a,Jos\xE9"},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF" "Pe\xC3\xB1" "a,Jos\xC3\xA9", "Pe\xF1" "a,Jos\xE9"},
        {"letters the code page holds beyond Latin-1", "\xC5\xA0imek,\xC5\xBD" "an", "\x8Aimek,\x8E" "an"},
        {"letters it cannot hold: the plain letter", "Ko\xC5\x82odziej,\xC5\x81ukasz", "Kolodziej,Lukasz"},
        {"a comma-accented letter", "Popescu,\xC8\x98tefan", "Popescu,Stefan"},
        {"a combining accent is dropped", "Pen\xCC\x83" "a,Luis", "Pena,Luis"},
        {"a Vietnamese vowel", "Nguy\xE1\xBB\x85n,V\xC4\x83n", "Nguyen,Van"},
        {"a character with no letter", "Wang,\xE4\xB8\xAD" "ming", "Wang,?ming"},
        {"Windows-1252 stays", "Pe\xF1" "a,Jos\xE9", "Pe\xF1" "a,Jos\xE9"},
        {"Windows-1252 that looks like UTF-8 at first", "M\xC3\xBCller,\xC9mile", "M\xC3\xBCller,\xC9mile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The mark, when there is one, leads the file.
        const bool marked = c.master.rfind("\xEF\xBB\xBF", 0) == 0;
        WriteFile("master.csv", (marked ? "\xEF\xBB\xBF" + header + "p01," + c.master.substr(3) : header + "p01," + c.master) +
                                    ",R,R,1,2,1930,1955\r\n");
        WriteFile("batting.csv", kBatting);
        WriteFile("pitching.csv", kPitching);
        WriteFile("fielding.csv", kFielding);
        ASSERT_TRUE(ReadStatsDatabase(CString(folder.Path().c_str()) + "\\", 1961, false, nullptr));
        ASSERT_EQ(g_importMasterLines.GetSize(), 2);
        EXPECT_EQ(g_importMasterLines[1]->m_text, CString("p01," + std::string(c.names) + ",R,R,1,2,1930,1955"));
        EXPECT_EQ(g_importMasterLines[0]->m_text.Left(8), CString("playerID"));
        EmptyImportLines();
    }
}

TEST(StatsDatabaseCodes, PositionsOfTheFieldingAndBattingFiles) {
    const std::pair<const char*, int> fielding[] = {{"C", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8},
                                                    {"RF", 9}, {"P", 1}, {"OF", 8}, {"DH", 0}, {"of", 0}, {"", 0}, {"SS ", 0}};
    for (const auto& [code, position] : fielding) EXPECT_EQ(FieldingPositionCode(code), position) << code;
    const std::pair<const char*, int> letters[] = {{"C", 2}, {"1", 3}, {"2", 4}, {"3", 5}, {"S", 6}, {"L", 7}, {"R", 9},
                                                   {"P", 1}, {"O", 8}, {"D", 10}, {"c", 0}, {"7", 0}, {"", 0}};
    for (const auto& [letter, position] : letters) EXPECT_EQ(PositionLetterCode(letter), position) << letter;
}

TEST(StatsDatabaseCodes, TextsAndFields) {
    EXPECT_FALSE(TextEquals("abc", "ABC"));
    EXPECT_TRUE(TextEquals("", ""));
    EXPECT_TRUE(TextEquals("NY", "NY"));
    EXPECT_FALSE(TextEquals("NY", "NY "));

    // Fields as the system's splitter gives them after a comma is appended.
    const CString line = "1,\"smith01\",\"1961\",\"\",\"x\",,last";
    const char* expected[] = {"1", "smith01", "1961", "", "x", "", "last", ""};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ImportField(line, n), CString(expected[n])) << n;
    const std::vector<CString> fields = ImportFields(line);
    ASSERT_EQ(fields.size(), 7u);
    for (int n = 0; n < 7; ++n) EXPECT_EQ(fields[n], CString(expected[n])) << n;

    const std::pair<const char*, int> numbers[] = {{"42", 42},  {" 7x", 7},        {"", 0},          {"abc", 0},
                                                   {"-5", -5},  {"+3", 3},         {"99999999999", INT_MAX},
                                                   {"-99999999999", INT_MIN}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(ImportInt(text), value) << text;
    EXPECT_EQ(ImportCount("-5"), 0);
}

}  // namespace
