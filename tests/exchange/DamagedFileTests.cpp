// Exchange files that came to harm on their way between the copies of a
// league: a changed bit anywhere, a cut file, a byte too many. Each is
// refused as damaged and leaves every file of the league as it was; a file
// written before files carried their check is taken as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/ExchangeSeal.h"
#include "game/Game.h"
#include "scorebook/GameNotes.h"
#include "tests/exchange/DamagedFileFixture.h"

namespace fs = std::filesystem;

namespace {

struct Damage {
    const char* name;
    // Where a bit is changed (-1: none), where the file is cut (-1: not),
    // and whether a byte is added at its end.
    long long flipAt;
    long long cutTo;
    bool byteAdded;
};

std::string Damaged(std::string bytes, const Damage& d) {
    if (d.flipAt >= 0) bytes[static_cast<size_t>(d.flipAt)] ^= 0x10;
    if (d.cutTo >= 0) bytes.resize(static_cast<size_t>(d.cutTo));
    if (d.byteAdded) bytes.push_back('\0');
    return bytes;
}

}  // namespace

// A bit changed in every part of a game's file (each team record, the
// player counts, the men's records and their lines, the result, the check
// itself), the file cut or lengthened: refused as damaged, the league folder
// byte for byte as it was. The file as written, and the same file without
// its check (as a copy wrote it before files carried one), go in.
TEST_F(DamagedExchangeFile, ADamagedGameFileIsRefusedAndChangesNothing) {
    const std::string file = PlayedGameFile();
    ASSERT_GT(file.size(), 100000u);
    const long long size = static_cast<long long>(file.size());
    constexpr long long kAwayCount = CTeam::kSize;
    const int awayPlayers = static_cast<int>(static_cast<unsigned char>(file[kAwayCount]));
    const long long awayLines = kAwayCount + 4 + awayPlayers * static_cast<long long>(CPlayer::RECORD_SIZE);
    const long long homeTeam = awayLines + awayPlayers * static_cast<long long>(CGameExchangeLine::kSize);
    const Damage cases[] = {
        {"the away club's name", 3, -1, false},
        {"the away club's roster", 2100, -1, false},
        {"the check", static_cast<long long>(kExchangeSealAt) + 1, -1, false},
        {"the check's complement", static_cast<long long>(kExchangeSealAt) + 6, -1, false},
        {"the away club's count of men", kAwayCount, -1, false},
        {"a man's ratings", kAwayCount + 4 + 3 * CPlayer::RECORD_SIZE + 40, -1, false},
        {"a man's batting history", kAwayCount + 4 + 5 * CPlayer::RECORD_SIZE + 5000, -1, false},
        {"a man's line of the game", awayLines + 2 * CGameExchangeLine::kSize + 8, -1, false},
        {"a man's reserved line bytes", awayLines + CGameExchangeLine::kSize - 2, -1, false},
        {"the home club's depth chart", homeTeam + 500, -1, false},
        {"the home club's check bytes", homeTeam + static_cast<long long>(kExchangeSealAt) + 2, -1, false},
        {"the home club's last man", size - 24 - CGameExchangeLine::kSize - 100, -1, false},
        {"the winning pitcher", size - 24 + 8, -1, false},
        {"the day it was written", size - 24 + 21, -1, false},
        {"cut in its result", -1, size - 10, false},
        {"cut after its away club", -1, homeTeam, false},
        {"cut in a man's record", -1, kAwayCount + 4 + 1000, false},
        {"a byte added", -1, -1, true},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        PutLeagueBack();
        const std::string bytes = Damaged(file, d);
        WriteLeagueFile("EXPIMP/GAME7.EXP", bytes);
        const auto before = LeagueFiles();
        const std::vector<unsigned char> read(bytes.begin(), bytes.end());
        const auto boxes = GameFileRefusalBoxes(read, kDamagedGame, g_league->m_currentDay);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        EXPECT_EQ(std::string(boxes[1].first), "It is not as its copy wrote it : copy");
        EXPECT_EQ(std::string(boxes[1].second), "the file from that copy again !");
        backend.Key(VK_RETURN).Key(VK_RETURN);
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
        EXPECT_EQ(Slot(g_league->m_currentDay, 0).m_played, 0);
    }
    for (const std::string& taken : {file, Unsealed(file)}) {
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/GAME7.EXP", taken);
        backend.Key(VK_RETURN);  // "Import complete !"
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(Slot(g_league->m_currentDay, 0).m_played, 1);
        // The check is the file's: the league keeps the club's bytes zero.
        const std::string teams = Read("Teams.dat");
        EXPECT_EQ(teams.substr(CTeam::kSize + kExchangeSealAt, kExchangeSealBytes), std::string(kExchangeSealBytes, '\0'));
    }
}

// A team's file: a bit changed in each part of its record, the check
// included, in a man's contract and in the day it was written, the file cut
// or lengthened, its check cleared: refused as damaged, the league folder as
// it was and the club in memory too. As written it goes in, and so does its
// record alone without its check, as a copy wrote team files before they
// carried one.
TEST_F(DamagedExchangeFile, ADamagedTeamFileIsRefusedAndChangesNothing) {
    CTeam sent;
    sent.Load(3);
    std::memset(sent.m_manager, 0, sizeof sent.m_manager);
    std::memcpy(sent.m_manager, "Ann Other", 9);
    backend.Key(VK_RETURN);  // "Export done :"
    sent.Export();
    ASSERT_TRUE(backend.ScriptDone());
    const std::string file = Read("EXPIMP\\TEAM3.EXP");
    const long long size = static_cast<long long>(file.size());
    ASSERT_GT(size, CTeam::kSize + 4 + CPlayer::RECORD_SIZE);
    const std::string record = file.substr(0, CTeam::kSize);
    const Damage cases[] = {
        {"its city", 10, -1, false},
        {"the check", static_cast<long long>(kExchangeSealAt), -1, false},
        {"the check's complement", static_cast<long long>(kExchangeSealAt) + 7, -1, false},
        {"a depth chart", 700, -1, false},
        {"its strategy", 1944, -1, false},
        {"its organisation", 2200, -1, false},
        {"its last news day", 2990, -1, false},
        {"its count of men", CTeam::kSize, -1, false},
        {"a man's contract", CTeam::kSize + 4 + 11648 + 8, -1, false},
        {"the day it was written", size - 4, -1, false},
        {"cut", -1, size - 1, false},
        {"cut to its record", -1, CTeam::kSize, false},
        {"cut short", -1, 400, false},
        {"a byte added", -1, -1, true},
        {"its check cleared", -1, -1, false},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/TEAM3.EXP", std::string(d.name) == "its check cleared" ? Unsealed(file) : Damaged(file, d));
        const auto before = LeagueFiles();
        CTeam team;
        team.Load(3);
        const std::vector<unsigned char> held = EncodeRecord(team, CTeam::kSize);
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "This file is damaged :", what to do
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageBoxShows("It is not as its copy wrote it : copy", "the file from that copy again !"));
        EXPECT_TRUE(EncodeRecord(team, CTeam::kSize) == held) << "the club took the file";
        InCallerSave([&] { team.Save(3); });  // as its screen does when it closes
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    }
    for (const std::string& taken : {file, Unsealed(record)}) {
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/TEAM3.EXP", taken);
        CTeam team;
        team.Load(3);
        backend.Key(VK_RETURN);  // "Import done !"
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_STREQ(team.m_manager, "Ann Other");
        EXPECT_EQ(EncodeRecord(team, CTeam::kSize), EncodeRecord(sent, CTeam::kSize));
    }
}

namespace {

// A game file taken apart: each side's club, men and lines, and the result;
// and put together again, without its check.
struct GameFileParts {
    std::string teams[2];
    std::vector<std::string> men[2];
    std::vector<CGameExchangeLine> lines[2];
    CExchangeTrailer trailer;

    explicit GameFileParts(const std::string& file) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        size_t at = 0;
        for (int side = 0; side < 2; ++side) {
            teams[side] = file.substr(at, CTeam::kSize);
            int32_t n = 0;
            CRecordDecoder(bytes + at + CTeam::kSize, 4).Field(0, n);
            at += CTeam::kSize + 4;
            for (int i = 0; i < n; ++i, at += CPlayer::RECORD_SIZE) men[side].push_back(file.substr(at, CPlayer::RECORD_SIZE));
            for (int i = 0; i < n; ++i, at += CGameExchangeLine::kSize) {
                CGameExchangeLine line;
                DecodeRecord(line, bytes + at, CGameExchangeLine::kSize);
                lines[side].push_back(line);
            }
        }
        DecodeRecord(trailer, bytes + at, CExchangeTrailer::kSize);
    }
    std::string Bytes() const {
        std::string out;
        for (int side = 0; side < 2; ++side) {
            out += teams[side];
            const uint32_t n = static_cast<uint32_t>(men[side].size());
            for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(n >> shift));
            for (const std::string& man : men[side]) out += man;
            for (const CGameExchangeLine& line : lines[side]) {
                const auto bytes = EncodeRecord(line, CGameExchangeLine::kSize);
                out.append(bytes.begin(), bytes.end());
            }
        }
        const auto tail = EncodeRecord(trailer, CExchangeTrailer::kSize);
        out.append(tail.begin(), tail.end());
        return Unsealed(out);
    }
    // The first man of a side whose line is empty: he did not play.
    int Idle(int side) const {
        for (size_t i = 0; i < lines[side].size(); ++i)
            if (lines[side][i].m_battingLine.m_plateAppearances == 0 && lines[side][i].m_pitchingLine.m_battersFaced == 0)
                return static_cast<int>(i);
        return -1;
    }
    // The side and line of a man of the game; {-1, -1} when no line is his.
    std::pair<int, int> LineOf(int id) const {
        for (int side = 0; side < 2; ++side)
            for (size_t i = 0; i < lines[side].size(); ++i)
                if (lines[side][i].m_playerId == id) return {side, static_cast<int>(i)};
        return {-1, -1};
    }
};

}  // namespace

// A file without its check (as a copy wrote it before files carried one) is
// held to what its writer makes agree in it. A played game's file, each
// time with one of its agreements broken and the rest kept, as damage or a
// hand leaves it: a man listed twice, a man of another club listed with the
// club's, an idle man of the organisation left out, one line of another
// season's mark, the result naming another winning pitcher, the innings more
// than the outs its pitchers got allow. Each is refused as damaged and
// changes nothing; the file as written goes in.
TEST_F(DamagedExchangeFile, AGameFileWithoutItsCheckIsHeldToEachOfItsAgreements) {
    const GameFileParts whole(PlayedGameFile());
    const int idle = whole.Idle(0);
    // The losing pitcher: a man who pitched, and not the winner.
    const std::pair<int, int> loser = whole.LineOf(whole.trailer.m_losingPitcherId);
    const int loserSide = loser.first, loserLine = loser.second;
    ASSERT_GE(idle, 0);
    ASSERT_GT(whole.trailer.m_winningPitcherId, 0);
    ASSERT_GE(loserLine, 0) << "no line of the losing pitcher";
    const struct {
        const char* what;
        std::function<void(GameFileParts&)> breakIt;
    } cases[] = {
        {"an idle man listed twice", [&](GameFileParts& f) {
             f.men[0].push_back(f.men[0][idle]);
             f.lines[0].push_back(f.lines[0][idle]);
         }},
        {"a man of another club beside the club's", [&](GameFileParts& f) {
             CTeam three;
             three.Load(3);
             CGameExchangeLine line = f.lines[0][idle];
             line.m_playerId = three.m_organization[0];
             f.men[0].push_back(std::string(reinterpret_cast<const char*>(
                                                g_allPlayers[three.m_organization[0] - 1]->RecordBytes().data()),
                                            CPlayer::RECORD_SIZE));
             f.lines[0].push_back(line);
         }},
        {"an idle man of the organisation left out", [&](GameFileParts& f) {
             f.men[0].erase(f.men[0].begin() + idle);
             f.lines[0].erase(f.lines[0].begin() + idle);
         }},
        {"a line of another season's mark", [&](GameFileParts& f) { f.lines[loserSide][loserLine].m_seasonMark ^= 0x5A5A; }},
        {"another winning pitcher",
         [&](GameFileParts& f) { f.trailer.m_winningPitcherId = f.lines[loserSide][loserLine].m_playerId; }},
        {"innings beyond the outs", [&](GameFileParts& f) { f.trailer.m_inningsPlayed += 2; }},
        {"innings past the outs any count can hold", [&](GameFileParts& f) { f.trailer.m_inningsPlayed += 1 << 30; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFileParts broken = whole;
        c.breakIt(broken);
        const std::string bytes = broken.Bytes();
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/GAME7.EXP", bytes);
        const auto before = LeagueFiles();
        const auto boxes =
            GameFileRefusalBoxes(std::vector<unsigned char>(bytes.begin(), bytes.end()), kDamagedGame, g_league->m_currentDay);
        ASSERT_FALSE(boxes.empty()) << "taken";
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        for (size_t i = 0; i < boxes.size(); ++i) backend.Key(VK_RETURN);
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    }
    PutLeagueBack();
    const std::string bytes = whole.Bytes();
    EXPECT_TRUE(GameFileRefusalBoxes(std::vector<unsigned char>(bytes.begin(), bytes.end()), kDamagedGame,
                                     g_league->m_currentDay)
                    .empty());
}

// A game file without its check whose result names a winning or a losing
// pitcher whose line carries no decision is refused as damaged: a block of
// lines lost to zeros takes the decisions with it.
TEST_F(DamagedExchangeFile, AGameFileWithoutItsCheckWhoseDecisionIsOnNoLineIsRefused) {
    const GameFileParts whole(PlayedGameFile());
    ASSERT_GT(whole.trailer.m_winningPitcherId, 0);
    ASSERT_GT(whole.trailer.m_losingPitcherId, 0);
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "the winner's win off his line" : "the loser's loss off his line");
        GameFileParts broken = whole;
        const int id = win ? broken.trailer.m_winningPitcherId : broken.trailer.m_losingPitcherId;
        int cleared = 0;
        for (auto& side : broken.lines)
            for (CGameExchangeLine& line : side)
                if (line.m_playerId == id) (win ? line.m_pitchingLine.m_wins : line.m_pitchingLine.m_losses) = 0, ++cleared;
        ASSERT_EQ(cleared, 1);
        const std::string bytes = broken.Bytes();
        PutLeagueBack();
        const auto boxes =
            GameFileRefusalBoxes(std::vector<unsigned char>(bytes.begin(), bytes.end()), kDamagedGame, g_league->m_currentDay);
        ASSERT_FALSE(boxes.empty()) << "taken";
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
    }
}

// A man his computer club calls up to its active roster for its game, on a
// minor-league contract, signs the big league's contract there: the file
// that carries it is taken, and he comes in with it. Any other contract in
// its place is damage.
TEST_F(DamagedExchangeFile, AManCalledUpForTheGameComesInWithTheBigLeaguesContract) {
    const GameFileParts whole(PlayedGameFile());
    int side = -1, line = -1;
    for (int s = 0; s < 2 && side < 0; ++s) {
        CTeam club;
        DecodeRecord(club, reinterpret_cast<const unsigned char*>(whole.teams[s].data()), CTeam::kSize);
        if (club.m_isHuman) continue;
        for (size_t i = 0; i < whole.lines[s].size() && side < 0; ++i)
            if (std::count(std::begin(club.m_activeRoster), std::end(club.m_activeRoster), whole.lines[s][i].m_playerId))
                side = s, line = static_cast<int>(i);
    }
    ASSERT_GE(side, 0) << "no man of a computer club's active roster";
    const int id = whole.lines[side][line].m_playerId;
    PutLeagueBack();
    // This copy holds him as before his call-up.
    CContractTerms minor;
    minor.m_years = 2;
    minor.m_salary = 53000;
    InCallerSave([&] {
        g_allPlayers[id - 1]->m_contract = minor;
        g_allPlayers[id - 1]->Save(id);
    });
    const auto withContract = [&](int salary) {
        GameFileParts f = whole;
        CPlayer man;
        man.ReadRecordBytes(reinterpret_cast<const unsigned char*>(f.men[side][line].data()));
        // Called up after the game's finances, he drew no salary of it.
        if (g_league->m_financesOn && man.m_contract.m_bigLeague) {
            CTeam club;
            DecodeRecord(club, reinterpret_cast<const unsigned char*>(f.teams[side].data()), CTeam::kSize);
            club.m_playerExpenses -= RoundHalfUp(static_cast<double>(man.m_contract.m_salary) / g_league->m_gamesPerSeason);
            const auto record = EncodeRecord(club, CTeam::kSize);
            f.teams[side].assign(record.begin(), record.end());
        }
        man.m_contract = minor;
        man.m_contract.m_bigLeague = 1;
        man.m_contract.m_years = 1;
        man.m_contract.m_salary = salary;
        const auto bytes = man.RecordBytes();
        f.men[side][line].assign(bytes.begin(), bytes.end());
        return f.Bytes();
    };
    const int day = g_league->m_currentDay;
    const std::string other = withContract(250000);
    const auto boxes = GameFileRefusalBoxes(std::vector<unsigned char>(other.begin(), other.end()), kDamagedGame, day);
    ASSERT_FALSE(boxes.empty()) << "another contract taken";
    EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");

    const std::string calledUp = withContract(100000);
    EXPECT_TRUE(
        GameFileRefusalBoxes(std::vector<unsigned char>(calledUp.begin(), calledUp.end()), kDamagedGame, day).empty());
    WriteLeagueFile("EXPIMP/GAME7.EXP", calledUp);
    backend.Key(VK_RETURN);  // "Import complete !"
    ImportGameResult(kDamagedGame, true, day);
    EXPECT_TRUE(backend.ScriptDone());
    CPlayer stored;
    stored.Load(id);
    EXPECT_EQ(stored.m_contract.m_bigLeague, 1);
    EXPECT_EQ(stored.m_contract.m_years, 1);
    EXPECT_EQ(stored.m_contract.m_salary, 100000);
}
