#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/Usage.h"
#include "tests/historic/DeadBallLeague.h"

// What the import of a replayed year reads from a man's real lines: how
// long his relief outings last (a start he finished was nine innings, so a
// man who finished every start pitched the rest of his innings in relief,
// however many that was a game).

namespace {

using Lines = std::vector<std::vector<std::string>>;

std::vector<std::string> Fields(const std::string& line) {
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
    // The dead-ball database, its file name's lines (header first) changed
    // by edit, and its league made as a user makes it.
    template <class Edit>
    void CreateLeagueEditing(const char* file, Edit edit) {
        CrtSrand(1900);
        const char* path = "edited1900";
        if (!IsFolder(g_appFolder + path)) {
            ASSERT_TRUE(CreateFolder(g_appFolder + path));
        }
        const std::string folder = m_league->ProgramFolder() + "/" + path;
        ASSERT_TRUE(WriteDeadBallDatabase(folder));
        Lines lines;
        {
            std::ifstream in(folder + "/" + file);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(Fields(line));
            }
        }
        ASSERT_NO_FATAL_FAILURE(edit(lines));
        {
            std::ofstream out(folder + "/" + file, std::ios::trunc);
            for (const std::vector<std::string>& f : lines) {
                for (size_t k = 0; k < f.size(); ++k) out << (k ? "," : "") << f[k];
                out << "\r\n";
            }
        }
        CreateHistoric(kDeadBallYear, "Edited", path);
        ASSERT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_leagueFolder, CString("Edited.lg"));
    }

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

// Men who finished every start: nine innings each, and the rest of their
// innings over their games in relief. A reliever's manager leaves him in
// until he has pitched that length, and no longer.
TEST_F(ReplayImport, AManWhoFinishedHisStartsRelievesForTheInningsTheyLeave) {
    const std::vector<Season> seasons = {
        {"five starts and fifteen reliefs of four innings", 20, 5, 105, 4.0},
        {"five starts and twenty reliefs of an inning", 25, 5, 65, 1.0},
        {"ten starts and ten reliefs of two innings", 20, 10, 110, 2.0},
    };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOf(seasons));
    ASSERT_TRUE(ReplayLeague());
    for (const Season& s : seasons) {
        SCOPED_TRACE(s.what);
        CPlayer* man = ManOf(s);
        ASSERT_NE(man, nullptr);
        EXPECT_NEAR(man->m_referencePitching.m_inningsPerStart, 9.0, 1e-9);
        // Today's outs in relief: a third of an inning short of his length,
        // and his whole length.
        for (int outs : {static_cast<int>(3 * s.reliefLength) - 1, static_cast<int>(3 * s.reliefLength)}) {
            man->m_gamePitching = CPitchingLine();
            man->m_gamePitching.AddOuts(outs);
            EXPECT_EQ(StaysForHisRelief(man), outs < 3 * s.reliefLength) << outs << " outs";
        }
    }
}

}  // namespace
