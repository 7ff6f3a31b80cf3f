/*
 * Gives the leaders tests a league in which only chosen players have figures, so that rankings can
 * be predicted. Construction loads the built league, clears all players' season numbers in memory
 * and saves fixed abbreviations and game counts to the four team records. Tests then pick players
 * through a temporary team, dress them, let the screen write its list and read ll.txt back as
 * lines.
 */
#pragma once

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"

// A built league of 4 teams (two sub-leagues) whose players have no
// statistics, whose teams carry chosen abbreviations and games played, and a
// way to dress chosen organisation players.
class LeadersLeague {
public:
    LeadersLeague() : m_built(CBuiltLeague::SmallPlan()) {
        m_built.Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            p->ClearSeasonStatistics();
            p->ClearStreaks();
            p->m_seasonBatting = {};
            p->m_seasonPitching = {};
            // The reference matters: a copy would be cleared and the player's record left as it
            // was.
            for (auto& f : p->m_seasonFielding) f = {};
        }
        SetTeam(1, "RIV", 20);
        SetTeam(2, "BO", 20);
        SetTeam(3, "CAP", 20);
        SetTeam(4, "DUN", 20);
    }

    // Home and away games are stored as wins with no losses, so wins plus losses equals the count
    // passed. They are independent of games, which sets m_gamesPlayed alone.
    void SetTeam(int number, const char* abbreviation, int games, int homeGames = 0, int awayGames = 0) {
        CTeam team;
        team.Load(number);
        std::memset(team.m_abbreviation, 0, sizeof team.m_abbreviation);
        std::memcpy(team.m_abbreviation, abbreviation, std::strlen(abbreviation));
        team.m_gamesPlayed = static_cast<uint8_t>(games);
        team.m_homeWins = static_cast<uint8_t>(homeGames);
        team.m_homeLosses = 0;
        team.m_awayWins = static_cast<uint8_t>(awayGames);
        team.m_awayLosses = 0;
        InCallerSave([&] { team.Save(number); });
    }

    // The k-th player (from 0) of a team's organisation, renamed.
    CPlayer* Player(int team, int k, const char* first, const char* last, int position = 0) {
        CTeam t;
        t.Load(team);
        t.LoadOrganization();
        CPlayer* p = t.m_roster[k];
        // Emptied before t goes out of scope, so its destructor meets no players and p stays
        // usable for the caller.
        t.m_roster.RemoveAll();
        std::memset(p->m_firstName, 0, sizeof p->m_firstName);
        std::memset(p->m_lastName, 0, sizeof p->m_lastName);
        std::memcpy(p->m_firstName, first, std::strlen(first));
        std::memcpy(p->m_lastName, last, std::min(std::strlen(last), sizeof p->m_lastName));
        // 0 keeps the position the player already has.
        if (position != 0) p->m_position = static_cast<int16_t>(position);
        return p;
    }

    int OrganizationSize(int team) {
        CTeam t;
        t.Load(team);
        t.LoadOrganization();
        const int n = t.m_roster.GetSize();
        t.m_roster.RemoveAll();
        return n;
    }

    // A file that cannot be opened yields an empty string, and Lines then returns no lines.
    std::string LeadersFile() const {
        std::ifstream in(m_built.ProgramFolder() + "/ll.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::stringstream s(LeadersFile());
        std::string line;
        while (std::getline(s, line)) lines.push_back(line);
        return lines;
    }

    CBuiltLeague m_built;
};

inline void SetBatting(CPlayer* p, int pa, int ab, int h, double avg) {
    p->m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(pa);
    p->m_seasonBatting.m_atBats = static_cast<uint16_t>(ab);
    p->m_seasonBatting.m_hits = static_cast<uint16_t>(h);
    p->m_seasonBatting.m_average = avg;
}
