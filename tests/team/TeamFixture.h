/*
 * Gives each test a temporary league folder, a league set to day 10 of the year 2000, 120 free
 * agents and one team, and points the program's globals at them. SetUp fills the globals and
 * TearDown empties them again, so no test sees the players or paths of the one before. Tests
 * change the objects directly and use Read to look at the files that the code under test wrote.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

// A league folder with players 1..n in g_allPlayers and a computer team.
class TeamFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_appFolder = CString(m_temp.Path().c_str()) + "\\";
        g_leagueFolder = "T.LG";
        std::filesystem::create_directories(m_temp.Path() + "/T.LG/NEWS");
        g_league = &m_league;
        m_league.m_currentDay = 10;
        m_league.m_month = 5;
        m_league.m_dayOfMonth = 3;
        m_league.m_year = 2000;
        m_league.m_activeRosterLimit = 25;
        g_multiDaySim = false;
        for (int id = 1; id <= 120; ++id) {
            CPlayer* player = new CPlayer;
            player->m_id = static_cast<int16_t>(id);
            CopyToField("First", player->m_firstName, 15);
            CopyToField("Last", player->m_lastName, 15);
            player->m_isFreeAgent = 1;
            // Adding the players in id order puts id n at index n - 1, which P relies on.
            g_allPlayers.Add(player);
        }
        m_team.m_number = 3;
        CopyToField("TOL", m_team.m_abbreviation, 5);
        CopyToField("Toledo", m_team.m_aaaAffiliate, 50);
        CopyToField("Akron", m_team.m_aaAffiliate, 50);
        CopyToField("Erie", m_team.m_aAffiliate, 50);
    }
    void TearDown() override {
        ClearRandomScript();
        // The team's working list is emptied before DeleteAll destroys the players, so it never
        // holds pointers to deleted ones.
        m_team.m_roster.RemoveAll();
        g_allPlayers.DeleteAll();
        g_league = nullptr;
        g_multiDaySim = false;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    // A missing file reads as an empty string. Binary mode keeps line ends as they were written.
    std::string Read(const std::string& name) {
        std::ifstream in(m_temp.Path() + "/T.LG/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Valid for ids 1 to 120 only; 0 would index -1.
    CPlayer* P(int id) { return g_allPlayers[id - 1]; }

    TempFolder m_temp;
    CLeague m_league;
    CTeam m_team;
};
