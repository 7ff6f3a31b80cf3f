/*
 * Gives the trade tests a freshly built small league on a headless display, with a fixed date and
 * helpers to look at the result. Team, File and Lines read from the league's files, so they show
 * only what has been saved, while P reaches the live player objects in g_allPlayers.
 * OwnerOfEveryPlayer joins the saved teams into one table that can be compared before and after a
 * trade.
 */
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "tests/support/HeadlessScreen.h"

// The raw generator value for which RandomInt(n) gives k.
inline int RFor(int n, int k) { return n <= 1 ? 0 : static_cast<int>((k - 1) * 32767.0 / (n - 1) + 0.5); }

// A headless display with the small built league (4 teams) loaded.
class TradeTest : public HeadlessScreenTest {
protected:
    // The league must be built before its folder is used and loaded. The date is set last so that
    // Load cannot replace it; month 5 also keeps offers clear of the closing in August.
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        m_league = std::make_unique<CBuiltLeague>(CBuiltLeague::SmallPlan());
        ASSERT_TRUE(m_league->Built());
        CreateFolder(LeagueFilePath("news"));
        m_league->Load();
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        g_league->m_month = 5;
        g_league->m_dayOfMonth = 10;
        g_league->m_currentDay = 130;
    }
    // Undoes SetUp in reverse: the league goes before the base display, and no scripted random
    // values reach the next test.
    void TearDown() override {
        ClearRandomScript();
        m_league.reset();
        HeadlessScreenTest::TearDown();
    }

    // Each call loads a separate copy, so a change to it counts for other readers only after
    // Save(n).
    static std::unique_ptr<CTeam> Team(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        return team;
    }
    // Ids start at 1 and the array at 0, so id 0, an empty slot, must not be passed.
    static CPlayer* P(int id) { return g_allPlayers[id - 1]; }

    // The n-th player (0-based) of a team's active roster.
    static int ActiveId(int team, int n) {
        auto t = Team(team);
        int seen = 0;
        // Empty slots are not counted: with 0, 12, 0, 15 in the roster, n = 1 gives 15.
        for (uint16_t id : t->m_activeRoster)
            if (id != 0 && seen++ == n) return id;
        return 0;
    }

    static std::string File(const char* name) {
        std::string text;
        // Binary mode keeps every byte as stored, which the size and offset checks need. A missing
        // file gives the same empty text as an empty one.
        FILE* file = FileOpen(LeagueFilePath(name), "rb");
        if (!file) return text;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        fclose(file);
        return text;
    }
    static std::vector<std::string> Lines(const char* name) {
        std::vector<std::string> lines;
        std::string text = File(name), line;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        // A last line without a line end still counts.
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // The organisations of every team: each player's team, and a failure for
    // anyone in two of them.
    static std::vector<int> OwnerOfEveryPlayer() {
        // One extra element lets an id be the index directly; 0 means no team.
        std::vector<int> owner(g_allPlayers.GetSize() + 1, 0);
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            auto team = Team(t);
            for (uint16_t id : team->m_organization) {
                if (id == 0) continue;
                EXPECT_EQ(owner[id], 0) << "player " << id << " in teams " << owner[id] << " and " << t;
                owner[id] = t;
            }
        }
        return owner;
    }

    std::unique_ptr<CBuiltLeague> m_league;
};
