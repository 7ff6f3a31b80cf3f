#pragma once

// A built league open in a program folder with the career template beside
// it, from which the tests make historic leagues; and the hand-written
// database of 1961 kept in the tree.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/Park.h"
#include "data/Player.h"
#include "platform/files/Folder.h"
#include "replay/Import.h"
#include "season/SeasonDriver.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/LeagueFolders.h"
#include "tests/historic/RealClubs.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/toolkit/MessageBox.h"

// The hand-written database of 1961, kept in the tree.
inline constexpr char kDatabase[] = TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961";

// The fixture database as a league can be made of it: the fixture's lines,
// grouped by player in the order of the master file when byPlayer, each
// player's lines in their order of years; and ten more batters for each club
// of 1961, so that every club has the players a game needs.
inline void WriteFixture(const std::string& folder, bool byPlayer) {
    std::vector<std::string> ids;
    const std::vector<RealClub> clubs = RealClubsOf(1961);
    for (const char* name : {"master.csv", "batting.csv", "pitching.csv", "fielding.csv"}) {
        const bool isMaster = std::string(name) == "master.csv";
        std::ifstream in(std::string(kDatabase) + "/" + name);
        std::ofstream out(folder + "/" + name);
        std::string header, line;
        std::getline(in, header);
        out << header << "\n";
        // The fixture's lines up to its first empty line, which ends it.
        std::vector<std::string> lines;
        while (std::getline(in, line) && line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
        auto idOf = [isMaster](const std::string& text) {
            const size_t first = isMaster ? 0 : text.find(',') + 1;
            std::string id = text.substr(first, text.find(',', first) - first);
            for (char& c : id) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            return id;
        };
        if (isMaster)
            for (const std::string& text : lines) ids.push_back(idOf(text));
        if (byPlayer) {
            for (const std::string& id : ids)
                for (const std::string& text : lines)
                    if (idOf(text) == id) out << text << "\n";
            // Lines of IDs the master file does not know come last.
            for (const std::string& text : lines)
                if (std::find(ids.begin(), ids.end(), idOf(text)) == ids.end()) out << text << "\n";
        } else {
            for (const std::string& text : lines) out << text << "\n";
        }
        for (size_t team = 0; team < clubs.size(); ++team)
            for (int k = 0; k < 10; ++k) {
                const std::string id = "fill" + std::to_string(team + 1) + "x" + std::to_string(k);
                const std::string club = clubs[team].code + "," + clubs[team].league;
                if (isMaster)
                    out << id << ",Fill" << k << ",Club" << team + 1 << ",R,R,5,5,1932,1958\n";
                else if (std::string(name) == "batting.csv")
                    out << "1," << id << ",1961," << club << ",120,400,50,110,160,20,3,9,50,2,3,4,2,40,1,1,60,"
                        << "C123SLOR9"[k % 9] << "\n";
            }
    }
}

// The open league is a small built one; the career template lies beside it.
class HistoricLeagueTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        CLeaguePlan plan = CBuiltLeague::SmallPlan(2000);
        plan.folder = "create\\2000";
        plan.year = 2000;
        ASSERT_TRUE(BuildTemplateLeague(plan));
        // The template's league A plays with the designated hitter, so that
        // the years before 1973 show they take it away.
        {
            CNewLeagueBuild inTemplate("create\\2000");
            g_league->m_subLeagues[0].m_useDh = 1;
            g_league->Save();
        }
        m_openFolder = g_leagueFolder;
    }

    // The historic league of year named name, from the database at path (an
    // empty path: none).
    void CreateHistoric(int year, const char* name, const char* path) {
        CCreateLeagueScreen screen;
        screen.m_startingYear = year;
        backend.Type(name).Key(VK_RETURN).Type(path).KeyDown(VK_RETURN);
        backend.Key(VK_RETURN);  // the schedule is still to be made
        screen.CreateHistoricLeague();
    }

    static CString Text(const char* field, int width) { return CString(field, static_cast<int>(strnlen(field, width))); }

    // Players by their "First Last" names.
    static std::map<std::string, CPlayer*> PlayersByName() {
        std::map<std::string, CPlayer*> byName;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            byName[std::string(Text(p->m_firstName, 15) + " " + Text(p->m_lastName, 15))] = p;
        }
        return byName;
    }

    // The team whose organisation holds the player, 0 for none.
    static int TeamOf(const CPlayer& player) {
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            auto team = Team(n);
            for (uint16_t id : team->m_organization)
                if (id == player.m_id) return n;
        }
        return 0;
    }

    // The members of each team's organisation.
    static std::vector<int> OrganisationSizes() {
        std::vector<int> sizes;
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            CTeam team;
            team.Load(n);
            int members = 0;
            for (uint16_t id : team.m_organization) members += id != 0;
            sizes.push_back(members);
        }
        return sizes;
    }

    // The real rookies of 1962 from the database at path, each with his
    // club, as the move to the next year takes them, inside its save.
    void ImportRookiesOf1962(const char* path) {
        g_league->m_year = 1962;
        backend.Key(VK_RETURN).Type(path).KeyDown(VK_RETURN);
        InCallerSave([] { ImportRealRookies(); });
    }

    // The historic league just made, its season played as its real lines
    // were, switched to a career league and moved to the next year with the
    // real rookies of the database at path.
    void MoveOnFromASeasonPlayedAsItsLines(const char* path) {
        g_league->m_replayMode = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            p->m_seasonBatting = p->m_referenceBatting;
            p->m_seasonPitching = p->m_referencePitching;
        }
        // "Import real rookies ?" yes, assign them yes, the database.
        backend.Key(VK_RETURN).Key(VK_RETURN).Type(path).KeyDown(VK_RETURN);
        g_league->ProceedToNextYear();
    }

    // The new leagues have no schedule yet: a generated one, then a week.
    static void SimulateAWeekOfANewSchedule() {
        Generate(40);
        SimulateAWeek();
    }

    // The text lines of the message box as the screen shows them; a box
    // stays on the screen after it is answered until something is drawn
    // over it.
    static std::vector<uint16_t> MessageLines() {
        std::vector<uint16_t> pixels;
        for (int y = 292; y < 342; ++y)
            for (int x = 252; x < 549; ++x) pixels.push_back(g_primarySurface->GetPixel(x, y));
        return pixels;
    }
    // The lines of a box with these texts.
    static std::vector<uint16_t> MessageLines(const CString& first, const CString& second) {
        { CMessageBox box(first, second, false); }
        return MessageLines();
    }

    // A league of 1961 played on in career mode ("Played On"), the real
    // rookies of 1962 of the fixture database, with the lines given added to
    // its files (file name, lines), imported as the move to the next year
    // takes them and keeps the league, inside its save.
    void PlayOnWithTheRookiesOf1962(const std::map<std::string, std::vector<std::string>>& lines);

    // The fixture with its clubs filled (WriteFixture), in the program
    // folder; the path to type.
    const char* FixtureLeagueDatabase(bool byPlayer = false) {
        const char* path = byPlayer ? "byplayer" : "fixture1961";
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
            WriteFixture(m_league->ProgramFolder() + "/" + path, byPlayer);
        }
        return path;
    }

    // A regular season of the new historic league from a generated schedule
    // of games a club, the random numbers seeded with seed. Every club plays
    // in the one park the historic league gives them, made neutral here: a
    // park's factors move the whole league's figures (the template's park 31
    // has 123 for triples).
    void PlayRegularSeasonInANeutralPark(int games, unsigned seed) {
        const int parkNumber = Team(1)->m_homePark;
        for (int n = 1; n <= g_league->m_teamCount; ++n) ASSERT_EQ(Team(n)->m_homePark, parkNumber);
        CPark park;
        park.Load(parkNumber);
        for (int16_t& factor : park.m_factors) factor = 100;
        // As the park editor keeps its change, in a save.
        InCallerSave([&] { park.Save(parkNumber); });
        PlayRegularSeasonAsMade(games, true, seed);
    }

    // A regular season of the new historic league as it was made, in its
    // own parks, from a generated schedule of games a club (with an
    // all-star break or without), the random numbers seeded with seed.
    void PlayRegularSeasonAsMade(int games, bool allStarBreak, unsigned seed) {
        Generate(games, 3, allStarBreak);
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        g_league->m_noticeInjuries = 0;
        backend.SetIdleLimit(1000000);
        CrtSrand(seed);
        CSeasonDriver driver;
        ASSERT_TRUE(driver.PlayRegularSeason());
    }

    CString m_openFolder;
};
