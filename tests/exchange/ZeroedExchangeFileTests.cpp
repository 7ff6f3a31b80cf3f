// Exchange files that lost a block to zeros together with their check: a
// run of zeros is the commonest harm a file meets (a lost block of a disk or
// of a transfer), and a check of zeros reads as a file written before files
// carried one. Such a file is held to what its contents make agree, and
// refused when they do not; a whole file without its check still goes in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/exchange/DamagedFileFixture.h"
#include "ui/toolkit/PathMessage.h"

namespace {

constexpr long long kTeamBytes = CTeam::kSize;
constexpr long long kPlayerBytes = CPlayer::RECORD_SIZE;
constexpr long long kLineBytes = CGameExchangeLine::kSize;
constexpr int kBlockLengths[] = {8, 32, 62, 256};

// The check's words and a block of length bytes at `at` zeroed (the file's
// end cuts the block short).
std::string Zeroed(std::string bytes, long long at, long long length) {
    std::fill(bytes.begin() + kExchangeSealAt, bytes.begin() + kExchangeSealAt + kExchangeSealBytes, '\0');
    const long long end = std::min(at + length, static_cast<long long>(bytes.size()));
    std::fill(bytes.begin() + at, bytes.begin() + end, '\0');
    return bytes;
}

struct ZeroedPart {
    std::string name;
    long long at;
};

class ZeroedExchangeFile : public DamagedExchangeFile {
protected:
    // Team 3's file as its copy exported it before team files carried the
    // men of the club (its record and the check of it: the zeros fall on
    // the record), and the club it holds.
    std::string ExportedTeamFile(CTeam& sent) {
        sent.Load(3);
        backend.Key(VK_RETURN);  // "Export done :"
        sent.Export();
        EXPECT_TRUE(backend.ScriptDone());
        const std::string file = Read("EXPIMP\\TEAM3.EXP");
        EXPECT_GT(file.size(), static_cast<size_t>(CTeam::kSize));
        std::vector<unsigned char> record(file.begin(), file.begin() + CTeam::kSize);
        SealExchangeBytes(record);
        return std::string(record.begin(), record.end());
    }
    // A team file written where the import reads it, taken: the club in
    // memory as the import leaves it, and saved as its screen does.
    void TakeTeamFile(const std::string& bytes, CTeam& team) {
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/TEAM3.EXP", bytes);
        team.Load(3);
        backend.Key(VK_RETURN);  // "Import done !"
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
    }
    // The boxes of a refused game file: as damaged, or as no game file
    // when the zeros fell on a value no game file holds.
    static bool RefusedAsDamaged(const std::vector<std::pair<CString, CString>>& boxes) {
        if (boxes.size() == 1) return std::string(boxes[0].first) == "Not a valid game file :";
        return boxes.size() == 2 && std::string(boxes[0].first) == "This file is damaged :" &&
               std::string(boxes[1].first) == "It is not as its copy wrote it : copy" &&
               std::string(boxes[1].second) == "the file from that copy again !";
    }
};

}  // namespace

// The check and a block of zeros in each part of a game's file that its
// contents repeat elsewhere: each club's organisation and rosters, its count
// of men, a man who batted and one who pitched (his season lines, his lines
// against either hand, his game logs, his names), their lines of the game,
// and the result; blocks of several lengths. Each is refused before any
// other judgement, and the league folder stays as it was byte for byte:
// never a game standing 0-0, nor advice to take another copy's folder.
// (Zeros over what nothing else repeats, a man's ratings, his real-life
// lines or the history of his past seasons, the figures of a game of his
// pitching log, a club's finances, its staff and its lineups, cannot be told
// from the writer's own zeros without the check.)
TEST_F(ZeroedExchangeFile, AGameFileWithItsCheckAndABlockZeroedIsRefusedAndChangesNothing) {
    const std::string file = PlayedGameFile();
    const GameFileLayout layout(file);
    std::vector<ZeroedPart> parts;
    for (int side = 0; side < 2; ++side) {
        const GameFileLayout::Side& s = layout.sides[side];
        const std::string club = side == 0 ? "the away club's " : "the home club's ";
        ASSERT_GE(s.batter, 0);
        ASSERT_GE(s.pitcher, 0);
        parts.push_back({club + "organisation", s.teamAt + 2038 + 20});
        parts.push_back({club + "active roster", s.teamAt + 2538});
        parts.push_back({club + "minor-league rosters", s.teamAt + 2738});
        parts.push_back({club + "market", s.teamAt + 1956});
        parts.push_back({club + "count of men", s.countAt});
        const long long batter = layout.Man(side, s.batter), pitcher = layout.Man(side, s.pitcher);
        parts.push_back({club + "batter's season line", batter + 72});
        parts.push_back({club + "batter's line against right-handers", batter + 256 + 24});
        parts.push_back({club + "batter's names", batter + 1904 + 3});
        parts.push_back({club + "batter's batting log", batter + 7040});
        parts.push_back({club + "pitcher's season line", pitcher + 400 + 10});
        parts.push_back({club + "pitcher's line against left-handers", pitcher + 848 + 34});
        parts.push_back({club + "pitcher's pitching log", pitcher + 9844 + 8});
        parts.push_back({club + "batter's line of the game", layout.Line(side, s.batter) + 24});
        parts.push_back({club + "pitcher's line of the game", layout.Line(side, s.pitcher) + 48 + 32});
    }
    parts.push_back({"the result", layout.resultAt});
    parts.push_back({"the runs of the result", layout.resultAt + 4});
    parts.push_back({"the check and the club's number", static_cast<long long>(kExchangeSealAt)});

    PutLeagueBack();
    for (const ZeroedPart& part : parts)
        for (const int length : kBlockLengths) {
            SCOPED_TRACE(part.name + ", " + std::to_string(length) + " bytes");
            const std::string bytes = Zeroed(file, part.at, length);
            if (bytes == Unsealed(file)) continue;  // the block fell on zeros only
            WriteLeagueFile("EXPIMP/GAME7.EXP", bytes);
            const auto before = LeagueFiles();
            const std::vector<unsigned char> read(bytes.begin(), bytes.end());
            const auto boxes = GameFileRefusalBoxes(read, kDamagedGame, g_league->m_currentDay);
            ASSERT_FALSE(boxes.empty()) << "taken";
            EXPECT_TRUE(RefusedAsDamaged(boxes)) << std::string(boxes[0].first);
            for (size_t box = 0; box < boxes.size(); ++box) backend.Key(VK_RETURN);
            ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
            EXPECT_TRUE(backend.ScriptDone());
            EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
        }
}

// The files the writer writes, with their check cleared as a copy may send
// them: each of several games, and the same game after the day's end wrote
// it anew, agrees with itself and goes in, the league as the checked file
// leaves it.
TEST_F(ZeroedExchangeFile, WholeGameFilesWithoutTheirCheckAreTaken) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PutLeagueBack();
        const std::string file = PlayedGameFile(seed);
        ASSERT_FALSE(file.empty());
        const std::string unchecked = Unsealed(file);
        PutLeagueBack();
        EXPECT_EQ(GameFileRefusal(std::vector<unsigned char>(unchecked.begin(), unchecked.end()), kDamagedGame,
                                  g_league->m_currentDay),
                  nullptr);
        if (seed > 2) continue;
        std::map<std::string, std::string> taken[2];
        for (int k = 0; k < 2; ++k) {
            PutLeagueBack();
            WriteLeagueFile("EXPIMP/GAME7.EXP", k == 0 ? file : unchecked);
            backend.Key(VK_RETURN);  // "Import complete !"
            ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
            EXPECT_TRUE(backend.ScriptDone());
            taken[k] = LeagueFiles();
            taken[k].erase("EXPIMP/GAME7.EXP");
        }
        EXPECT_TRUE(taken[0] == taken[1]);
    }
}

// A team's file with its check and a block zeroed in its organisation, its
// rosters or its market: refused as damaged, the league folder and the club
// in memory as they were; the organisation never drops men. The same file
// whole without its check goes in.
TEST_F(ZeroedExchangeFile, ATeamFileWithItsCheckAndABlockZeroedIsRefusedAndChangesNothing) {
    CTeam sent;
    const std::string file = ExportedTeamFile(sent);
    ASSERT_EQ(file.size(), static_cast<size_t>(CTeam::kSize));
    const ZeroedPart parts[] = {{"the start of its organisation", 2038},
                                {"its organisation", 2038 + 40},
                                {"its active roster", 2538},
                                {"its A roster", 2638},
                                {"its AA roster", 2738},
                                {"its AAA roster", 2838},
                                {"its market", 1950},
                                {"the check and its number", static_cast<long long>(kExchangeSealAt)}};
    int tried = 0;
    for (const ZeroedPart& part : parts)
        for (const int length : kBlockLengths) {
            SCOPED_TRACE(part.name + ", " + std::to_string(length) + " bytes");
            const std::string bytes = Zeroed(file, part.at, length);
            if (bytes == Unsealed(file)) continue;
            ++tried;
            PutLeagueBack();
            WriteLeagueFile("EXPIMP/TEAM3.EXP", bytes);
            const auto before = LeagueFiles();
            CTeam team;
            team.Load(3);
            const std::vector<unsigned char> held = EncodeRecord(team, CTeam::kSize);
            backend.Key(VK_RETURN).Key(VK_RETURN);
            team.Import();
            const bool damaged = MessageBoxShows("It is not as its copy wrote it : copy", "the file from that copy again !");
            if (!damaged) {
                // "Not a valid team file :" alone, where the zeros fell on a
                // value no team record holds.
                EXPECT_FALSE(backend.ScriptDone()) << "two boxes, and not the damaged file's";
                backend.DropScript();
            }
            EXPECT_TRUE(EncodeRecord(team, CTeam::kSize) == held) << "the club took the file";
            InCallerSave([&] { team.Save(3); });  // as its screen does when it closes
            EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
        }
    EXPECT_GT(tried, 20);
    CTeam team;
    TakeTeamFile(Unsealed(file), team);
    EXPECT_EQ(EncodeRecord(team, CTeam::kSize), EncodeRecord(sent, CTeam::kSize));
}

namespace {

// What became of team files with a block zeroed.
struct ZeroedTeamCounts {
    int tried = 0, refused = 0, takenAsClean = 0, takenAsAScreenMay = 0, wrong = 0;
};

// Where each field of a team record lies in the record and in the object,
// from the record's own layout.
class TeamFieldPlaces : public CRecordWalker<TeamFieldPlaces> {
public:
    struct Place {
        long long record, width;
        const unsigned char* object;
    };
    std::vector<Place> places;

    explicit TeamFieldPlaces(const CTeam& team) { const_cast<CTeam&>(team).Layout(*this); }
    template <class T>
    void Field(int offset, const T& v) { Add(offset, &v, sizeof(T)); }
    void Text(int offset, const char* text, int size) { Add(offset, text, size); }
    void Raw(int offset, const void* data, int size) { Add(offset, data, size); }

private:
    void Add(int offset, const void* at, long long size) {
        places.push_back({m_base + offset, size, static_cast<const unsigned char*>(at)});
    }
};

// Whether club, as a team file left it, differs from clean (the club as the
// whole file leaves it) only in fields its own screens set, each holding a
// value one of them gives: the options screen's names (never empty, an
// abbreviation of one to three letters), control, park and five tendencies
// (-2 to 2); the staff, lineups and depth charts, the spot starter's chance
// (0 to 100), a rotation and a next starter of one to five men; the front
// office's market (1 to 10), fans' loyalty (1 to 7), ticket price (4 to 10
// dollars), cash and last year's figures; the transactions' organisation and
// rosters. Where not, the name of the first field that differs.
std::string OutsideWhatItsScreensSet(const CTeam& club, const std::string& record, const std::string& cleanRecord) {
    struct ScreenField {
        const void* member;
        size_t size;
        bool leaves;
    };
    auto letters = [](const char* text, size_t width, size_t most) {
        const size_t n = strnlen(text, width);
        return n >= 1 && n <= most;
    };
    auto from = [](int value, int low, int high) { return value >= low && value <= high; };
    const CTeam& c = club;
    const ScreenField fields[] = {
        {c.m_city, sizeof c.m_city, letters(c.m_city, 50, 50)},
        {c.m_nickname, sizeof c.m_nickname, letters(c.m_nickname, 50, 50)},
        {c.m_manager, sizeof c.m_manager, letters(c.m_manager, 50, 50)},
        {c.m_abbreviation, sizeof c.m_abbreviation, letters(c.m_abbreviation, 5, 3)},
        {&c.m_isHuman, 1, from(c.m_isHuman, 0, 1)},
        {&c.m_homePark, 1, c.m_homePark >= 1},
        {c.m_strategy, 5,
         std::all_of(c.m_strategy, c.m_strategy + 5, [&](int8_t v) { return from(v, -2, 2); })},
        {c.m_pitchingStaff, sizeof c.m_pitchingStaff, true},
        {&c.m_spotStarterChance, 1, from(c.m_spotStarterChance, 0, 100)},
        {&c.m_rotationSize, 1, from(c.m_rotationSize, 1, 5)},
        {&c.m_nextStarter, 1, from(c.m_nextStarter, 1, 5)},
        {c.m_lineups, sizeof c.m_lineups, true},
        {c.m_depthCharts, sizeof c.m_depthCharts, true},
        {&c.m_market, 1, from(c.m_market, 1, 10)},
        {&c.m_fanLoyalty, 1, from(c.m_fanLoyalty, 1, 7)},
        {&c.m_finances.m_ticketPrice, 4, from(c.m_finances.m_ticketPrice, 4, 10)},
        {&c.m_finances.m_cash, 4, true},
        {&c.m_finances.m_lastYearAttendance, 4, true},
        {&c.m_finances.m_lastYearAttendanceRevenue, 4, true},
        {&c.m_finances.m_lastYearBroadcastRevenue, 4, true},
        {&c.m_finances.m_lastYearMerchandisingRevenue, 4, true},
        {&c.m_finances.m_lastYearPayroll, 4, true},
        {&c.m_finances.m_lastYearPlayoffRevenue, 4, true},
        {c.m_organization, sizeof c.m_organization, true},
        {c.m_activeRoster, sizeof c.m_activeRoster, true},
        {c.m_aaaRoster, sizeof c.m_aaaRoster, true},
        {c.m_aaRoster, sizeof c.m_aaRoster, true},
        {c.m_aRoster, sizeof c.m_aRoster, true},
        {c.m_disabledList, sizeof c.m_disabledList, true},
    };
    for (const TeamFieldPlaces::Place& place : TeamFieldPlaces(club).places) {
        if (record.compare(place.record, place.width, cleanRecord, place.record, place.width) == 0) continue;
        const auto* field = std::find_if(std::begin(fields), std::end(fields), [&](const ScreenField& f) {
            const auto* at = static_cast<const unsigned char*>(f.member);
            return place.object >= at && place.object + place.width <= at + f.size;
        });
        if (field == std::end(fields)) return "the field at " + std::to_string(place.record) + ", no screen's";
        if (!field->leaves) return "the field at " + std::to_string(place.record) + ", a value no screen gives";
    }
    return "";
}

class ZeroedTeamFile : public ZeroedExchangeFile {
protected:
    // count blocks of 4 to 300 bytes zeroed at offsets drawn from seed over
    // the whole of team 3's file, each with the check kept and with it
    // zeroed too. A refused file leaves the folder and the club in memory as
    // they were; a taken one leaves the folder as the whole file's import
    // does, or differs from it only in bytes of the club a screen of its own
    // sets, holding a value a screen gives (a tendency of 0, a lineup's
    // entry), which no check of a file without its own can tell from its
    // writer's.
    ZeroedTeamCounts Try(int count, unsigned seed) {
        CTeam sent;
        const std::string file = ExportedTeamFile(sent);
        auto withoutFile = [](std::map<std::string, std::string> files) {
            files.erase("EXPIMP/TEAM3.EXP");
            return files;
        };
        // The whole file without its check, as a peer writes it: taken.
        {
            CTeam team;
            TakeTeamFile(Unsealed(file), team);
            InCallerSave([&] { team.Save(3); });
        }
        const auto clean = withoutFile(LeagueFiles());
        PutLeagueBack();
        const auto before = withoutFile(LeagueFiles());
        std::mt19937 draw(seed);
        ZeroedTeamCounts counts;
        for (int k = 0; k < count; ++k) {
            const long long at = std::uniform_int_distribution<long long>(0, CTeam::kSize - 1)(draw);
            const long long length = std::uniform_int_distribution<long long>(4, 300)(draw);
            const bool checkKept = k % 2 == 0;
            std::string bytes = file;
            std::fill(bytes.begin() + at, bytes.begin() + std::min<long long>(at + length, CTeam::kSize), '\0');
            if (!checkKept) bytes = Unsealed(bytes);
            if (bytes == file || bytes == Unsealed(file)) continue;  // the block fell on zeros only
            SCOPED_TRACE("block of " + std::to_string(length) + " at " + std::to_string(at) +
                         (checkKept ? ", the check kept" : ", the check zeroed"));
            ++counts.tried;
            WriteLeagueFile("EXPIMP/TEAM3.EXP", bytes);
            CTeam team;
            team.Load(3);
            const std::vector<unsigned char> held = EncodeRecord(team, CTeam::kSize);
            backend.Key(VK_RETURN).Key(VK_RETURN);
            team.Import();
            const bool taken = MessageBoxShows("Import done !", MessagePathLine("", team.ExchangeFilePath()));
            backend.DropScript();
            if (!taken) {
                ++counts.refused;
                const bool kept = EncodeRecord(team, CTeam::kSize) == held;
                InCallerSave([&] { team.Save(3); });  // as its screen does when it closes
                const bool same = withoutFile(LeagueFiles()) == before;
                EXPECT_TRUE(kept && same) << "refused, and the league changed";
                if (!kept || !same) ++counts.wrong;
                continue;
            }
            InCallerSave([&] { team.Save(3); });
            const auto after = withoutFile(LeagueFiles());
            if (after == clean) {
                ++counts.takenAsClean;
            } else {
                // Only club 3's record of Teams.dat may differ, in what its
                // own screens set.
                bool screens = !checkKept;
                for (const auto& [name, content] : after) {
                    if (name == "Teams.dat") continue;
                    screens = screens && content == clean.at(name);
                }
                const std::string& teams = after.at("Teams.dat");
                const std::string& cleanTeams = clean.at("Teams.dat");
                screens = screens && teams.size() == cleanTeams.size();
                for (size_t at = 0; screens && at < teams.size(); at += CTeam::kSize) {
                    const std::string record = teams.substr(at, CTeam::kSize), cleanRecord = cleanTeams.substr(at, CTeam::kSize);
                    if (record == cleanRecord) continue;
                    CTeam taken;
                    DecodeRecord(taken, reinterpret_cast<const unsigned char*>(record.data()), CTeam::kSize);
                    const std::string outside = at / CTeam::kSize == 3 ? OutsideWhatItsScreensSet(taken, record, cleanRecord)
                                                                       : "another club";
                    screens = outside.empty();
                    if (!screens) ADD_FAILURE() << "taken, and changed " << outside;
                }
                EXPECT_TRUE(screens) << "taken, and the league changed beyond what the club's screens set";
                ++(screens ? counts.takenAsAScreenMay : counts.wrong);
            }
            PutLeagueBack();
        }
        std::printf("team files with a block zeroed: %d tried, %d refused, %d taken as the whole file, "
                    "%d taken with what a screen of the club sets, %d wrong\n",
                    counts.tried, counts.refused, counts.takenAsClean, counts.takenAsAScreenMay, counts.wrong);
        return counts;
    }
};

}  // namespace

TEST_F(ZeroedTeamFile, ATeamFileWithABlockZeroedChangesOnlyWhatItsClubsScreensMay) {
    const ZeroedTeamCounts counts = Try(24, 72);
    EXPECT_GT(counts.refused, 0);
    EXPECT_EQ(counts.wrong, 0);
}

// The same over many more blocks; a measure run by hand, too long for the
// suite (about a second a file in the test build).
TEST_F(ZeroedTeamFile, DISABLED_ManyTeamFilesWithABlockZeroed) {
    const ZeroedTeamCounts counts = Try(400, 20261214);
    EXPECT_EQ(counts.wrong, 0);
}

namespace {

// What became of game files that came to harm: a block zeroed with the
// check, or one bit changed and the check made anew over it.
struct DamagedGameCounts {
    int tried = 0, refused = 0, takenAsClean = 0, wrong = 0;
    int sentAway = 0;  // refused with advice to take the other copy's folder
    void Print(const char* kind) const {
        std::printf("damaged game files, %s: %d tried, %d refused with the folder as before, %d taken as the whole "
                    "file, %d taken or refused wrong (%d sent to another copy's folder)\n",
                    kind, tried, refused, takenAsClean, wrong, sentAway);
    }
};

// A refusal that sends the user to another copy's league folder: advice
// that a damaged file must never give.
bool SendsToAnotherFolder(const std::vector<std::pair<CString, CString>>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
        return std::string(box.second).find("takes the other's league folder") != std::string::npos;
    });
}

class DamagedGameFile : public ZeroedExchangeFile {
protected:
    // count files of game 7, each the file its copy wrote with harm drawn
    // from seed: on even draws a block of 8 to 256 bytes zeroed with the
    // check, on odd ones one bit changed anywhere but in the check, and the
    // check written anew over the changed file. Each is offered to the
    // import: refused, the league folder is as it was; taken, it is as the
    // whole file's import leaves it. Anything else is counted wrong.
    DamagedGameCounts Try(int count, unsigned seed) {
        PutLeagueBack();
        const std::string file = PlayedGameFile();
        auto withoutFile = [](std::map<std::string, std::string> files) {
            files.erase("EXPIMP/GAME7.EXP");
            return files;
        };
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/GAME7.EXP", file);
        backend.Key(VK_RETURN);  // "Import complete !"
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        const auto clean = withoutFile(LeagueFiles());
        PutLeagueBack();
        const auto before = withoutFile(LeagueFiles());
        std::mt19937 draw(seed);
        const long long size = static_cast<long long>(file.size());
        const GameFileLayout layout(file);
        // Where a byte of the file lies, for the trace: a club, a man or a
        // line of a side and the byte within it, or the result.
        auto place = [&layout](long long at) {
            for (int side = 1; side >= 0; --side) {
                const GameFileLayout::Side& s = layout.sides[side];
                const std::string which = side == 0 ? "away " : "home ";
                if (at >= layout.resultAt) return "the result, byte " + std::to_string(at - layout.resultAt);
                if (at >= s.linesAt)
                    return which + "line " + std::to_string((at - s.linesAt) / kLineBytes) + ", byte " +
                           std::to_string((at - s.linesAt) % kLineBytes);
                if (at >= s.menAt)
                    return which + "man " + std::to_string((at - s.menAt) / kPlayerBytes) + ", byte " +
                           std::to_string((at - s.menAt) % kPlayerBytes);
                if (at >= s.teamAt) return which + "club, byte " + std::to_string(at - s.teamAt);
            }
            return std::string("?");
        };
        DamagedGameCounts counts, ofKind[2];  // a block zeroed with the check, a bit changed and the check anew
        for (int k = 0; k < count; ++k) {
            const DamagedGameCounts sofar = counts;
            std::string bytes;
            std::string what;
            if (k % 2 == 0) {
                const long long at = std::uniform_int_distribution<long long>(0, size - 1)(draw);
                const int length = kBlockLengths[std::uniform_int_distribution<int>(0, 3)(draw)];
                bytes = Zeroed(file, at, length);
                what = "block of " + std::to_string(length) + " zeroed at " + place(at);
            } else {
                long long at = 0;
                do at = std::uniform_int_distribution<long long>(0, size - 1)(draw);
                while (at >= static_cast<long long>(kExchangeSealAt) &&
                       at < static_cast<long long>(kExchangeSealAt + kExchangeSealBytes));
                const int bit = std::uniform_int_distribution<int>(0, 7)(draw);
                std::vector<unsigned char> flipped(file.begin(), file.end());
                flipped[static_cast<size_t>(at)] ^= static_cast<unsigned char>(1 << bit);
                SealExchangeBytes(flipped);
                bytes.assign(flipped.begin(), flipped.end());
                what = "bit " + std::to_string(bit) + " changed at " + place(at) + ", the check made anew";
            }
            if (bytes == file || bytes == Unsealed(file)) continue;  // the block fell on zeros only
            SCOPED_TRACE(what);
            ++counts.tried;
            WriteLeagueFile("EXPIMP/GAME7.EXP", bytes);
            const std::vector<unsigned char> read(bytes.begin(), bytes.end());
            const auto boxes = GameFileRefusalBoxes(read, kDamagedGame, g_league->m_currentDay);
            for (size_t box = 0; box < std::max<size_t>(boxes.size(), 1); ++box) backend.Key(VK_RETURN);
            ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
            backend.DropScript();
            const auto after = withoutFile(LeagueFiles());
            if (!boxes.empty()) {
                ++counts.refused;
                const bool away = SendsToAnotherFolder(boxes);
                counts.sentAway += away;
                EXPECT_FALSE(away) << std::string(boxes[0].first);
                EXPECT_TRUE(after == before) << "refused, and the league changed";
                if (away || after != before) ++counts.wrong;
            } else if (after == clean) {
                ++counts.takenAsClean;
            } else {
                ADD_FAILURE() << "taken, and the league is not as the whole file leaves it";
                ++counts.wrong;
            }
            DamagedGameCounts& kind = ofKind[k % 2];
            kind.tried += counts.tried - sofar.tried;
            kind.refused += counts.refused - sofar.refused;
            kind.takenAsClean += counts.takenAsClean - sofar.takenAsClean;
            kind.wrong += counts.wrong - sofar.wrong;
            kind.sentAway += counts.sentAway - sofar.sentAway;
            if (!boxes.empty() && after == before) continue;
            PutLeagueBack();
        }
        ofKind[0].Print("a block zeroed with the check");
        ofKind[1].Print("a bit changed and the check made anew");
        counts.Print("all");
        return counts;
    }
};

}  // namespace

// A field of a club or of a man that no game changes, changed in the file
// and the check made anew over it, as anyone with a hex editor may: the
// file is refused as damaged, naming the club or the man and what differs,
// and the league folder stays as it was.
TEST_F(DamagedGameFile, AFieldNoGameChangesIsRefusedNamingIt) {
    const std::string file = PlayedGameFile();
    const GameFileLayout layout(file);
    // The man a change falls on: the away club's first man, its first man
    // who batted, or its first man whose line of the game is empty.
    enum class Pick { FirstMan, Batter, NotInTheGame, FarmPlayer };
    struct Change {
        const char* name;
        bool club;  // the away club's record, else a man's
        std::function<void(CTeam&, CPlayer&)> apply;
        const char* said;
        Pick pick = Pick::FirstMan;
        std::function<void(CGameExchangeLine&)> line = nullptr;  // a change of his line of the game
    };
    const auto* fileBytes = reinterpret_cast<const unsigned char*>(file.data());
    auto lineOf = [&](int i) {
        CGameExchangeLine line;
        DecodeRecord(line, fileBytes + layout.Line(0, i), CGameExchangeLine::kSize);
        return line;
    };
    int notInTheGame = -1;
    const long long men = (layout.sides[0].linesAt - layout.sides[0].menAt) / kPlayerBytes;
    for (int i = 0; notInTheGame < 0 && i < men; ++i) {
        const std::vector<unsigned char> zero(CGameExchangeLine::kSize - 16, 0);
        if (std::equal(zero.begin(), zero.end(), fileBytes + layout.Line(0, i))) notInTheGame = i;
    }
    ASSERT_GE(notInTheGame, 0);
    ASSERT_GE(layout.sides[0].batter, 0);
    // The split of the league's month, in which a game of the season is
    // counted whole.
    const int month = CPlayer::MonthSplit(g_league->m_month);
    const Change changes[] = {
        {"the rotation", true, [](CTeam& t, CPlayer&) { t.m_rotationSize = 0; }, "rotation"},
        {"the designated hitter", true, [](CTeam& t, CPlayer&) { t.m_useDh ^= 1; }, "designated hitter"},
        {"the AAA affiliate", true, [](CTeam& t, CPlayer&) { t.m_aaaAffiliate[0] ^= 0x20; }, "affiliates"},
        {"the manager", true, [](CTeam& t, CPlayer&) { t.m_manager[1] ^= 0x01; }, "manager"},
        {"last year's payroll", true, [](CTeam& t, CPlayer&) { t.m_lastYearPayroll += 1; }, "finances"},
        {"a man's contract", false, [](CTeam&, CPlayer& p) { p.m_contract.m_salary += 1; }, "contract"},
        {"a man's value", false, [](CTeam&, CPlayer& p) { p.m_valueRatings[3] ^= 0x10; }, "value ratings"},
        {"a man's history", false, [](CTeam&, CPlayer& p) { p.m_battingHistory[0].m_hits ^= 0x02; }, "history"},
        // What a game changes, beyond what his line of this game gives.
        {"a man's season at bat", false, [](CTeam&, CPlayer& p) { p.m_seasonBatting.m_atBats += 50; }, "season lines"},
        {"a man's season pitched", false, [](CTeam&, CPlayer& p) { p.m_seasonPitching.m_strikeouts += 50; },
         "season lines"},
        {"a man's split of another month", false,
         [](CTeam&, CPlayer& p) { p.m_battingSplits[CPlayer::SPLIT_SEP_OCT].m_hits += 1; }, "splits"},
        {"a man's line against left-handers", false, [](CTeam&, CPlayer& p) { p.m_battingVsLeft.m_runs += 40; },
         "lines by hand"},
        {"a row of a man's game log", false, [](CTeam&, CPlayer& p) { p.m_battingLog[0].m_hits ^= 0x04; }, "game logs"},
        {"a man's fielding", false, [](CTeam&, CPlayer& p) { p.m_seasonFielding[5].m_errors += 60; }, "fielding"},
        {"a man's hitting streak", false, [](CTeam&, CPlayer& p) { p.m_hittingStreak += 5; }, "record"},
        // What the game changes, short of what his line of it gives.
        {"a man's week at bat, short of the game", false,
         [](CTeam&, CPlayer& p) { p.m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_plateAppearances -= 1; }, "splits",
         Pick::Batter},
        {"a man's month at bat, short of the game", false,
         [month](CTeam&, CPlayer& p) { p.m_battingSplits[month].m_plateAppearances -= 1; }, "splits", Pick::Batter},
        // A plate appearance of the game in a line that takes it, kept
        // without the at-bat it ended in.
        {"a man's at-bat against a hand, lost from his plate appearance", false,
         [](CTeam&, CPlayer& p) {
             const CPlayer& here = *g_allPlayers[p.m_id - 1];
             for (auto [line, held] : {std::pair{&p.m_battingVsLeft, &here.m_battingVsLeft},
                                       {&p.m_battingVsRight, &here.m_battingVsRight}})
                 if (line->m_atBats > held->m_atBats) {
                     line->m_atBats -= 1;
                     return;
                 }
             ADD_FAILURE() << "no at-bat of the game in a line by hand";
         },
         "lines by hand", Pick::Batter},
        // A farm team's game of a man of its roster, played beside the
        // game, lost from his split of its level.
        {"a man's farm game", false,
         [](CTeam&, CPlayer& p) {
             const CPlayer& here = *g_allPlayers[p.m_id - 1];
             for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A; ++split) {
                 p.m_battingSplits[split] = here.m_battingSplits[split];
                 p.m_pitchingSplits[split] = here.m_pitchingSplits[split];
             }
         },
         "splits", Pick::FarmPlayer},
        // What the day's status after the game changes, beyond it.
        {"a position he has not learned", false,
         [](CTeam&, CPlayer& p) {
             for (int position = 1; position <= 9; ++position)
                 if (p.m_positionRatings[position] == 0) {
                     p.m_positionRatings[position] = 2;
                     return;
                 }
         },
         "ratings and record"},
        {"the byte beside a computer club's depth chart", true,
         [](CTeam& t, CPlayer&) {
             EXPECT_EQ(t.m_isHuman, 0) << "a computer club";
             t.m_depthCharts[3][4][0].m_reserved ^= 0x04;
         },
         "depth charts"},
        // A line of the game for a man the game's logs do not show in it.
        {"the line of a man not in the game", false, [](CTeam&, CPlayer&) {}, "game logs", Pick::NotInTheGame,
         [](CGameExchangeLine& line) { line.m_battingLine.m_doubles = 1; }},
    };
    PutLeagueBack();
    auto before = LeagueFiles();
    before.erase("EXPIMP/GAME7.EXP");
    // The first man of the away club whose farm team's game the file holds.
    int farmPlayer = -1;
    for (int i = 0; farmPlayer < 0 && i < men; ++i) {
        auto man = std::make_unique<CPlayer>();
        man->ReadRecordBytes(fileBytes + layout.Man(0, i));
        const CPlayer& here = *g_allPlayers[man->m_id - 1];
        for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A; ++split)
            if (std::memcmp(&man->m_battingSplits[split], &here.m_battingSplits[split], sizeof(CBattingLine)) != 0 ||
                std::memcmp(&man->m_pitchingSplits[split], &here.m_pitchingSplits[split], sizeof(CPitchingLine)) != 0)
                farmPlayer = i;
    }
    ASSERT_GE(farmPlayer, 0) << "a man of the away club played in a farm team's game";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::vector<unsigned char> bytes(file.begin(), file.end());
        auto club = std::make_unique<CTeam>();
        auto man = std::make_unique<CPlayer>();
        unsigned char* teamAt = bytes.data() + layout.sides[0].teamAt;
        const int picked = change.pick == Pick::Batter         ? layout.sides[0].batter
                           : change.pick == Pick::NotInTheGame ? notInTheGame
                           : change.pick == Pick::FarmPlayer   ? farmPlayer
                                                               : 0;
        unsigned char* manAt = bytes.data() + layout.Man(0, picked);
        DecodeRecord(*club, teamAt, CTeam::kSize);
        man->ReadRecordBytes(manAt);
        change.apply(*club, *man);
        EncodeRecordInto(*club, teamAt, CTeam::kSize);
        const std::vector<unsigned char> record = man->RecordBytes();
        std::copy(record.begin(), record.end(), manAt);
        if (change.line) {
            CGameExchangeLine line = lineOf(picked);
            change.line(line);
            EncodeRecordInto(line, bytes.data() + layout.Line(0, picked), CGameExchangeLine::kSize);
        }
        SealExchangeBytes(bytes);
        const auto boxes = GameFileRefusalBoxes(bytes, kDamagedGame, g_league->m_currentDay);
        ASSERT_EQ(boxes.size(), 3u) << "taken";
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        const std::string who = change.club ? std::string(club->m_city) : std::string(man->LastName());
        EXPECT_NE(std::string(boxes[2].first).find(who), std::string::npos) << std::string(boxes[2].first);
        EXPECT_NE(std::string(boxes[2].first).find(change.said), std::string::npos) << std::string(boxes[2].first);
        WriteLeagueFile("EXPIMP/GAME7.EXP", std::string(bytes.begin(), bytes.end()));
        for (size_t box = 0; box < boxes.size(); ++box) backend.Key(VK_RETURN);
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        auto after = LeagueFiles();
        after.erase("EXPIMP/GAME7.EXP");
        EXPECT_TRUE(after == before) << "a file of the league changed";
    }
}

// A pitcher of the away club's AAA roster pitched in his farm club's game,
// played beside this one: his AAA split grows by that game, of which a file
// written before files carried the farm games' lines has no line. A short relief and a long complete game (forty-four
// men faced, as a farm starter left in through a beating may) are taken;
// more than a farm game's pitcher faces is refused, naming his splits.
TEST_F(DamagedGameFile, AFarmPitchersSplitGrowsByWhatHisFarmGameGives) {
    std::string file = PlayedGameFile();
    const size_t farmAt = FarmGamesPartAt(std::vector<unsigned char>(file.begin(), file.end()));
    ASSERT_GT(farmAt, 0u) << "the file carries the farm games' lines";
    file.resize(farmAt);
    const GameFileLayout layout(file);
    PutLeagueBack();
    const auto* fileBytes = reinterpret_cast<const unsigned char*>(file.data());
    auto club = std::make_unique<CTeam>();
    DecodeRecord(*club, fileBytes + layout.sides[0].teamAt, CTeam::kSize);
    // A farm pitcher whose AAA split the game's farm game left as here.
    const long long men = (layout.sides[0].linesAt - layout.sides[0].menAt) / kPlayerBytes;
    int farmed = -1;
    auto man = std::make_unique<CPlayer>();
    for (int i = 0; farmed < 0 && i < men; ++i) {
        man->ReadRecordBytes(fileBytes + layout.Man(0, i));
        const CPitchingLine& own = g_allPlayers[man->m_id - 1]->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA];
        const CPitchingLine& sent = man->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA];
        if (man->m_isPitcher &&
            std::find(std::begin(club->m_aaaRoster), std::end(club->m_aaaRoster), man->m_id) !=
                std::end(club->m_aaaRoster) &&
            EncodeRecord(own, CPitchingLine::SIZE) == EncodeRecord(sent, CPitchingLine::SIZE))
            farmed = i;
    }
    ASSERT_GE(farmed, 0) << "a pitcher on the away club's AAA roster";
    struct Outing {
        const char* name;
        int battersFaced, atBats, hits, innings, runs;
        bool taken;
    };
    const Outing outings[] = {
        {"a short relief", 4, 4, 1, 1, 0, true},
        {"a complete game of forty-four men", 44, 39, 15, 9, 12, true},
        {"eighty men faced", 80, 70, 30, 9, 25, false},
    };
    for (const Outing& outing : outings) {
        SCOPED_TRACE(outing.name);
        std::vector<unsigned char> bytes(file.begin(), file.end());
        unsigned char* manAt = bytes.data() + layout.Man(0, farmed);
        man->ReadRecordBytes(manAt);
        CPitchingLine& aaa = man->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA];
        aaa.m_games += 1;
        aaa.m_battersFaced += outing.battersFaced;
        aaa.m_atBatsAgainst += outing.atBats;
        aaa.m_hits += outing.hits;
        aaa.m_innings += outing.innings;
        aaa.m_runs += outing.runs;
        aaa.m_earnedRuns += outing.runs;
        const std::vector<unsigned char> record = man->RecordBytes();
        std::copy(record.begin(), record.end(), manAt);
        SealExchangeBytes(bytes);
        const auto boxes = GameFileRefusalBoxes(bytes, kDamagedGame, g_league->m_currentDay);
        if (outing.taken) {
            EXPECT_TRUE(boxes.empty()) << std::string(boxes.size() > 2 ? boxes[2].first : "");
            continue;
        }
        ASSERT_EQ(boxes.size(), 3u) << "taken";
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        EXPECT_NE(std::string(boxes[2].first).find(man->LastName()), std::string::npos) << std::string(boxes[2].first);
        EXPECT_NE(std::string(boxes[2].first).find("splits"), std::string::npos) << std::string(boxes[2].first);
    }
}

// Damaged game files drawn at random, each counted: refused with the folder
// as it was, taken as the whole file is, or wrong: none is wrong, and some
// are refused. The lines, logs and streaks of the men are held to what their
// lines of the game give, and their splits of the minor levels to their
// lines of the farm teams' games.
TEST_F(DamagedGameFile, DamagedGameFilesAreRefusedOrTakenAsTheWholeFile) {
    const DamagedGameCounts counts = Try(40, 20261215);
    EXPECT_GT(counts.refused, 0);
    EXPECT_EQ(counts.wrong, 0);
}

// The same over many more files: a measure run by hand in the optimised
// build.
TEST_F(DamagedGameFile, DISABLED_ManyDamagedGameFiles) {
    const DamagedGameCounts counts = Try(600, 20261215);
    EXPECT_EQ(counts.wrong, 0);
}
