#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/historic/DeadBallLeague.h"
#include "tests/support/CallerSave.h"

// Leagues of the dead-ball database with a few men's lines edited before
// the import, made as a user makes them, and a game of the open league with
// one of those men in relief.

using Lines = std::vector<std::vector<std::string>>;

inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

// The fields of a pitching line of the database.
enum { GAMES = 7, STARTS = 8, COMPLETE = 9, INNINGS = 12 };

// A man's season to write over a spare arm's (four games, one start) of
// the database: games, starts, all of them finished, and innings.
struct Season {
    const char* what;
    int games, starts, innings;
    double reliefLength;  // his innings a game in relief: what his finished starts leave
};

class ReplayImport : public DeadBallLeagueTest {
protected:
    // The dead-ball database, each file named's lines (header first) changed
    // by its edit, and its league made as a user makes it, named name.
    using Edit = std::function<void(Lines&)>;
    void CreateLeagueEditing(const std::vector<std::pair<const char*, Edit>>& edits,
                             const std::string& name = "Edited") {
        CrtSrand(1900);
        const char* path = "edited1900";
        if (!IsFolder(g_appFolder + path)) {
            ASSERT_TRUE(CreateFolder(g_appFolder + path));
        }
        const std::string folder = m_league->ProgramFolder() + "/" + path;
        ASSERT_TRUE(WriteDeadBallDatabase(folder));
        for (const auto& [file, edit] : edits) {
            Lines lines;
            {
                std::ifstream in(folder + "/" + file);
                for (std::string line; std::getline(in, line);) {
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    lines.push_back(Fields(line));
                }
            }
            ASSERT_NO_FATAL_FAILURE(edit(lines));
            std::ofstream out(folder + "/" + file, std::ios::trunc);
            for (const std::vector<std::string>& f : lines) {
                for (size_t k = 0; k < f.size(); ++k) out << (k ? "," : "") << f[k];
                out << "\r\n";
            }
        }
        CreateHistoric(kDeadBallYear, name.c_str(), path);
        ASSERT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_leagueFolder, CString((name + ".lg").c_str()));
    }
    void CreateLeagueEditing(const char* file, const Edit& edit) { CreateLeagueEditing({{file, edit}}); }

    // The spare arms of the first clubs given the seasons, one each.
    void CreateLeagueOf(const std::vector<Season>& seasons) {
        CreateLeagueEditing("pitching.csv", [&](Lines& lines) {
            size_t next = 0;
            for (std::vector<std::string>& f : lines) {
                if (next == seasons.size() || f.size() <= INNINGS || f[GAMES] != "4" || f[STARTS] != "1") continue;
                const Season& s = seasons[next++];
                f[GAMES] = std::to_string(s.games);
                f[STARTS] = f[COMPLETE] = std::to_string(s.starts);
                f[INNINGS] = std::to_string(s.innings) + ".000";
            }
            ASSERT_EQ(next, seasons.size());
        });
    }

    // A game of the open league with the man's club at home (fielding first)
    // or away (batting first), the man its reliever now, today's outs and
    // runs given up his; the side of his club. Null when his club is none.
    struct ReliefGame {
        std::unique_ptr<CCallerSave> save;
        std::unique_ptr<CGame> game;
        CPlayer* man = nullptr;
        int side = 0;
        ~ReliefGame() {
            ClearRandomScript();
            game.reset();
            ClearGameNotes();
        }
    };
    void StartRelief(ReliefGame& r, const Season& s, bool home, int outs, int runs) {
        const CPlayer* man = ManOf(s);
        ASSERT_NE(man, nullptr);
        const int club = TeamOf(*man), other = club == 1 ? 2 : 1;
        ASSERT_NE(club, 0);
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        r.save = std::make_unique<CCallerSave>();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->ClearGameLines();
        r.game = std::make_unique<CGame>(home ? club : other, home ? other : club, true, false, 1);
        CGame& g = *r.game;
        r.side = home ? g.m_fieldingSide : g.m_battingSide;
        ASSERT_EQ(g.m_teams[r.side]->m_number, club);
        r.man = g.m_teams[r.side]->FindPlayer(man->m_id);
        ASSERT_NE(r.man, nullptr);
        ASSERT_TRUE(CTeam::IsNotInRotation(g.m_teams[r.side], r.man->m_id));
        g.m_pitchersUsed[r.side].Add(r.man);
        g.m_currentPitchers[r.side] = r.man;
        r.man->m_gamePitching = CPitchingLine();
        r.man->m_gamePitching.AddOuts(outs);
        r.man->m_gamePitching.m_hits = static_cast<uint16_t>(runs + 1);
        r.man->m_gamePitching.m_runs = static_cast<uint16_t>(runs);
        r.man->m_pitchCount = 15 * outs / 3 + 5;
        r.man->m_pitchLimit = 100;
        g.m_outs = 0;
        g.m_lastOutcome = 7;
        g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
        ScriptRandomValues(std::vector<int>(8, 0));
    }

    static CPlayer* ManOf(const Season& s) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (p->m_referencePitching.m_games == s.games && p->m_referencePitching.m_gamesStarted == s.starts &&
                p->m_referencePitching.m_innings == s.innings)
                return p;
        }
        return nullptr;
    }
};
