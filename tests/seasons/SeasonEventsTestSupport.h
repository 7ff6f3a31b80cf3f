#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/season/SeasonFixture.h"

// Small helpers of the season-event tests: players picked from a team's
// organisation, and the lines of a news file of the league folder.
class SeasonEventsTest : public SeasonTest {
protected:
    // The k-th pitcher (or hitter) of team n's organisation, 0-based.
    static CPlayer* Member(int team, bool pitcher, int k = 0) {
        auto t = Team(team);
        t->LoadOrganization();
        for (int i = 0; i < t->m_roster.GetSize(); ++i) {
            CPlayer* p = t->m_roster[i];
            if ((p->m_isPitcher != 0) == pitcher && k-- == 0) return p;
        }
        return nullptr;
    }

    std::vector<std::string> Lines(const char* name) const {
        std::ifstream file(m_league->PathOf(name));
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(file, line)) lines.push_back(line);
        return lines;
    }

    // The lines of a file from the first that equals `first`, as many as given.
    std::vector<std::string> LinesFrom(const char* name, const std::string& first, size_t count) const {
        const std::vector<std::string> all = Lines(name);
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == first) return std::vector<std::string>(all.begin() + i, all.begin() + std::min(all.size(), i + count));
        return {};
    }

    static std::string Name(const CPlayer* p) { return std::string(p->FirstName().c_str()) + " " + p->LastName().c_str(); }
    static std::string Abbreviation(int team) {
        auto t = Team(team);
        return std::string(t->m_abbreviation, strnlen(t->m_abbreviation, 5));
    }
    static std::string SubLeagueAbbreviation(int s) {
        return std::string(g_league->m_subLeagues[s].m_abbreviation, strnlen(g_league->m_subLeagues[s].m_abbreviation, 3));
    }
    static std::string SubLeagueName(int s) {
        return std::string(g_league->m_subLeagues[s].m_name, strnlen(g_league->m_subLeagues[s].m_name, 25));
    }
};
