#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExchangeSeal.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "records/RecordBook.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/HeadlessScreen.h"

// The news memos of a team record: each copy of a league heads its news
// with its own days (the copy that imports a game writes its news on the day
// it imports it).
constexpr int kNewsMemosAt = 2980, kNewsMemosEnd = 2988;

// Where two files of the same name differ: the records of the given size
// that differ (the first few, each with its first and last differing byte)
// and their count.
inline std::string RecordDifferences(const std::string& a, const std::string& b, int recordSize) {
    std::ostringstream out;
    if (a.size() != b.size()) out << " sizes " << a.size() << " and " << b.size() << ";";
    const size_t n = std::min(a.size(), b.size()), size = static_cast<size_t>(recordSize);
    int differing = 0;
    for (size_t at = 0; at < n; at += size) {
        const size_t end = std::min(n, at + size);
        size_t first = at;
        while (first < end && a[first] == b[first]) ++first;
        if (first == end) continue;
        size_t last = end - 1;
        while (a[last] == b[last]) --last;
        if (differing++ < 5) out << " record " << at / size << " bytes " << first - at << ".." << last - at << ";";
    }
    out << " " << differing << " records differ";
    return out.str();
}

// The game a refusal asks to import first: "Import its file GAME9.EXP first !".
inline int NamedGame(const std::string& line) {
    const size_t at = line.find("GAME");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 4);
}

// A small built league on the headless display, made an internet league.
class ExchangeTest : public HeadlessScreenTest {
protected:
    CBuiltLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(league.Built());
        league.Load();
        g_league->m_internetLeague = 1;
        g_league->m_injuriesOn = 0;
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    }
    void TearDown() override {
        g_importedGameLines[0].DeleteAll();
        g_importedGameLines[1].DeleteAll();
        ClearRandomScript();
        HeadlessScreenTest::TearDown();
    }

    // The bytes of a file of the league folder ("" when it is missing).
    static std::string Read(const char* name) {
        return FileBytes(ResolvePath(g_appFolder + g_leagueFolder + "\\" + name));
    }
    // Every file of the league folder, its subfolders' included, with its
    // bytes, by its path inside the folder.
    static std::map<std::string, std::string> LeagueFiles() {
        return FolderBytes(ResolvePath(g_appFolder + g_leagueFolder));
    }
    // The lines of a text file of the league folder.
    static std::vector<std::string> Lines(const char* name) {
        std::vector<std::string> lines;
        const std::string text = Read(name);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
    static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& part) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (line.find(part) == std::string::npos) kept.push_back(line);
        return kept;
    }
    // The news lines proper: headings left out.
    static std::vector<std::string> News(const char* name) {
        std::vector<std::string> kept;
        for (const std::string& line : Lines(name))
            if (!line.empty() && line != "~" && line.rfind("6 ", 0) != 0) kept.push_back(line);
        return kept;
    }

    // A game put in the schedule, in a save as the schedule's editor puts it.
    static void PutGame(int day, int slot, int gameId, int home, int visitor) {
        CCallerSave save;
        CScheduleDay record;
        record.Load(day);
        record.m_games[slot] = CScheduledGame();
        record.m_games[slot].m_gameId = gameId;
        record.m_games[slot].m_homeTeam = static_cast<uint8_t>(home);
        record.m_games[slot].m_visitorTeam = static_cast<uint8_t>(visitor);
        record.Save(day);
    }
    static CScheduledGame Slot(int day, int slot) {
        CScheduleDay record;
        record.Load(day);
        return record.m_games[slot];
    }
    static std::string Name(const CPlayer* p) {
        return std::string(p->m_firstName, strnlen(p->m_firstName, 15)) + " " +
               std::string(p->m_lastName, strnlen(p->m_lastName, 15));
    }
    static std::string Abbreviation(int team) {
        CTeam t;
        t.Load(team);
        return std::string(t.m_abbreviation, strnlen(t.m_abbreviation, 5));
    }
    static std::string City(int team) {
        CTeam t;
        t.Load(team);
        return std::string(t.m_city, strnlen(t.m_city, 50));
    }
};

// An exchange file made by hand from the league's own records: two team
// records, a few players of each organisation with their game lines, and the
// trailer.
struct CraftedGame {
    std::vector<unsigned char> teams[2];
    std::vector<std::vector<unsigned char>> players[2];
    std::vector<CGameExchangeLine> lines[2];
    CExchangeTrailer trailer;

    CraftedGame(int away, int home) {
        const int numbers[2] = {away, home};
        for (int side = 0; side < 2; ++side) {
            CTeam* team = new CTeam;
            team->Load(numbers[side]);
            teams[side] = EncodeRecord(*team, CTeam::kSize);
            delete team;
        }
        trailer.m_awayRuns = 2;
        trailer.m_homeRuns = 3;
        trailer.m_inningsPlayed = 9;
    }
    // The organisation's slot-th player; his line, with his id.
    static int Member(int team, int slot) {
        CTeam t;
        t.Load(team);
        return t.m_organization[slot];
    }
    CGameExchangeLine& Add(int side, CPlayer* player) {
        players[side].push_back(player->RecordBytes());
        CGameExchangeLine line;
        line.m_playerId = player->m_id;
        lines[side].push_back(line);
        return lines[side].back();
    }
    // Every man of both clubs' organisations not added yet, with an empty
    // line, and a result of no runs: the file then agrees with itself as a
    // whole game's does, and is taken without its check.
    void AddTheRestOfTheClubs() {
        for (int side = 0; side < 2; ++side) {
            CTeam team;
            DecodeRecord(team, teams[side].data(), CTeam::kSize);
            for (uint16_t id : team.m_organization) {
                const bool added = std::any_of(lines[side].begin(), lines[side].end(),
                                               [id](const CGameExchangeLine& line) { return line.m_playerId == id; });
                if (id != 0 && !added) Add(side, g_allPlayers[id - 1]);
            }
        }
        trailer.m_awayRuns = trailer.m_homeRuns = trailer.m_inningsPlayed = 0;
    }
    // The file as a copy writes it, with its check: a file without one is
    // held to the agreements of a whole game, which a few men with their
    // lines made by hand do not make.
    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> out = UncheckedBytes();
        SealExchangeBytes(out);
        return out;
    }
    // The same without the check, as a copy wrote files before they carried one.
    std::vector<unsigned char> UncheckedBytes() const {
        std::vector<unsigned char> out;
        for (int side = 0; side < 2; ++side) {
            out.insert(out.end(), teams[side].begin(), teams[side].end());
            const uint32_t n = static_cast<uint32_t>(players[side].size());
            for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(n >> shift));
            for (const auto& record : players[side]) out.insert(out.end(), record.begin(), record.end());
            for (const CGameExchangeLine& line : lines[side]) {
                const auto bytes = EncodeRecord(line, CGameExchangeLine::kSize);
                out.insert(out.end(), bytes.begin(), bytes.end());
            }
        }
        const auto tail = EncodeRecord(trailer, CExchangeTrailer::kSize);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    static void WriteFile(int gameId, const std::vector<unsigned char>& bytes) {
        const std::string path = ResolvePath(GameExchangeFilePath(gameId));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(int gameId) const { WriteFile(gameId, Bytes()); }
    // Puts the lines into the import's lists, as the import leaves them for
    // the highlights and the record checks.
    void Stage() const {
        for (int side = 0; side < 2; ++side)
            for (const CGameExchangeLine& line : lines[side]) g_importedGameLines[side].Add(new CGameExchangeLine(line));
    }
};
