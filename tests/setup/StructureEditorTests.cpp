/*
 * Runs the league structure editor against small leagues and checks what adding, deleting and
 * exchanging teams and divisions does to the data kept by team number. Such a change can give
 * teams new numbers, so the tests follow a team by its city, which must therefore be unique within
 * a league. Input is queued on the backend before the call that reads it, either a method of the
 * editor screen or a whole screen loop. Records the tests write themselves go through a save they
 * open. Further tests cover the playoff plan, an added team's money, the order of the team
 * choosers and the tail of Teams.dat.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/MainMenu.h"
#include "data/Contracts.h"
#include "data/RecordChecks.h"
#include "draft/DraftState.h"
#include "gamescreen/GameScreen.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "records/RecordBook.h"
#include "season/ScheduleScreen.h"
#include "setup/ChooserScreens.h"
#include "setup/LeagueLoading.h"
#include "setup/StructureEditor.h"
#include "team/TradeProposal.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"

namespace {

// Loads the record anew on each call, so the answer is the city stored under that number now, not
// the one it held before a renumbering. Take it before the change if the old holder is meant.
std::string City(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    return std::string(FieldString(team->m_city, sizeof team->m_city).c_str());
}

// Where each team stands, by its city: sub-league * 10 + division.
std::map<std::string, int> Places() {
    std::map<std::string, int> places;
    for (int i = 0; i < g_league->m_subLeagueCount; ++i) {
        const CSubLeague& sub = g_league->m_subLeagues[i];
        // Slots are read up to the first 0, so a team standing after a gap would be left out of
        // the map. ExpectNumberedInOrder skips over gaps instead and still counts such a team. A
        // team in division 1 of the second sub-league gets 10 * 1 + 1 = 11.
        for (int d = 0; d < sub.m_divisionCount; ++d)
            for (int slot = 0; slot < 10 && sub.m_teamNumbers[d][slot] != 0; ++slot)
                places[City(sub.m_teamNumbers[d][slot])] = 10 * i + d;
    }
    return places;
}

// Returns a marker for a file that cannot be opened, so that callers can tell it from an empty
// one. The test of Delete Team needs this, since it expects the news file of the vacated number to
// exist and be empty.
std::string ReadLeagueFile(const CString& name) {
    FILE* file = FileOpen(LeagueFilePath(name), "rb");
    if (file == nullptr) return "<missing>";
    std::string text;
    char buffer[256];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

void WriteLeagueFile(const CString& name, const std::string& text) {
    // Written anew inside a save, as the program writes such a file.
    CCallerSave save;
    NoteRewrittenFiles({std::string(static_cast<const char*>(LeagueFilePath(name)))});
    FILE* file = FileOpen(LeagueFilePath(name), "wb");
    // An ASSERT only returns from this helper, which has to be void for that reason. The caller
    // runs on after a failure, though the test is marked as failed.
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

CString NewsName(int n) {
    CString name;
    name.Format("news\\tnews%d.txt", n);
    return name;
}

// Everything the league keeps by team number, told by the teams' cities so
// that it can be compared across a renumbering.
struct Books {
    std::vector<std::tuple<int, int, std::string, std::string, int, int, int>> games;  // day, slot, home, visitor, played, runs
    std::map<std::string, std::vector<int>> standings;  // wins, losses
    std::map<std::string, std::map<std::string, int>> against;  // wins * 1000 + losses against each city
    std::map<std::string, int> records;
    std::map<std::string, std::string> news;
    std::map<int, std::vector<std::string>> opponents;  // by player id, of each game logged

    // Turns each team number into a city with the numbering valid at this moment. Two calls around
    // a renumbering therefore compare equal only if the stored numbers were changed along with the
    // teams. A number left as it was would come out as another city.
    static Books Take() {
        Books b;
        const int n = g_league->m_teamCount;
        // Index 0 stays an empty string, as team numbers start at 1. The lookups use at(), which
        // throws for a number above the team count, so a stale number ends the test instead of
        // reading past the vector.
        std::vector<std::string> cities(n + 1);
        for (int t = 1; t <= n; ++t) cities[t] = City(t);
        for (int day = 1; day <= 365; ++day) {
            CScheduleDay d;
            d.Load(day);
            for (int s = 0; s < CScheduleDay::kSlots; ++s) {
                const CScheduledGame& g = d.m_games[s];
                if (g.m_gameId == 0) continue;
                b.games.emplace_back(day, s, cities.at(g.m_homeTeam), cities.at(g.m_visitorTeam), g.m_played,
                                     g.m_homeRuns, g.m_visitorRuns);
            }
        }
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* p = g_allPlayers[i];
            for (const CBattingLogRow& row : p->m_battingLog)
                if (row.m_opponent != 0) b.opponents[p->m_id].push_back(cities.at(row.m_opponent));
            for (const CPitchingLogRow& row : p->m_pitchingLog)
                if (row.m_opponent != 0) b.opponents[p->m_id].push_back(cities.at(row.m_opponent));
        }
        CRecordBook book;
        book.Load();
        for (int t = 1; t <= n; ++t) {
            auto team = std::make_unique<CTeam>();
            team->Load(t);
            b.standings[cities[t]] = {team->m_wins, team->m_losses};
            // Both counts are packed into one int: 2 wins and 1 loss against a city give 2001. The
            // packing is unambiguous as long as the losses stay below 1000.
            for (int o = 1; o <= n; ++o)
                b.against[cities[t]][cities[o]] = team->m_winsVsTeam[o] * 1000 + team->m_lossesVsTeam[o];
            b.records[cities[t]] = book.TeamBlock(t)->m_entries[0].m_value;
            b.news[cities[t]] = ReadLeagueFile(NewsName(t));
        }
        return b;
    }
};

class StructureEditor : public SeasonTest {
protected:
    // The teams are spread over two sub-leagues of two divisions each, so the default of 8 makes
    // two teams a division and 36 makes nine. Two divisions on each side let a team change
    // division without leaving its sub-league.
    void LoadTwoByTwo(int teams = 8) {
        CLeaguePlan plan = CBuiltLeague::SmallPlan();
        plan.teamCount = teams;
        plan.divisionsPerSubLeague = 2;
        LoadLeague(plan);
    }
    // Marks each team's own books with its number, to be found again.
    static void MarkBooks() {
        CRecordBook book;
        book.Load();
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            book.TeamBlock(t)->m_entries[0].m_value = 100 + t;
            WriteLeagueFile(NewsName(t), "news of team " + City(t) + "\n");
        }
        InCallerSave([&] { book.Save(); });
    }
    // Walks the places in the order sub-league, division, slot and expects the numbers 1, 2, 3 and
    // so on without a jump, with the cities ascending inside a division. For a sub-league without
    // teams the range checks want the last team to be one below the first, such as 1 and 0 in an
    // empty league.
    static void ExpectNumberedInOrder() {
        int n = 1;
        for (int i = 0; i < 2; ++i) {
            const CSubLeague& sub = g_league->m_subLeagues[i];
            if (i < g_league->m_subLeagueCount) { EXPECT_EQ(sub.m_firstTeam, n) << i; }
            // Goes through all three division places of both sub-leagues, whatever their counts
            // say. A team left behind in a place no longer in use is thus counted as well and
            // upsets the total compared at the end.
            for (int d = 0; d < 3; ++d) {
                std::string previous;
                for (int slot = 0; slot < 10; ++slot) {
                    const int t = sub.m_teamNumbers[d][slot];
                    if (t == 0) continue;
                    EXPECT_EQ(t, n) << "sub-league " << i << " division " << d << " slot " << slot;
                    auto team = std::make_unique<CTeam>();
                    team->Load(t);
                    EXPECT_EQ(team->m_number, t);
                    EXPECT_EQ(team->m_subLeague, i) << City(t);
                    EXPECT_LE(previous, City(t));
                    previous = City(t);
                    ++n;
                }
            }
            if (i < g_league->m_subLeagueCount) { EXPECT_EQ(sub.m_lastTeam, n - 1) << i; }
        }
        EXPECT_EQ(g_league->m_teamCount, n - 1);
    }
};

TEST_F(StructureEditor, ATeamAddedAndMovedInMidSeasonKeepsEveryBookOnTheRightTeam) {
    LoadTwoByTwo();
    Generate(20, 3, false);
    // A fixed seed, so that the three simulated days do not draw from a different sequence on each
    // run. The days are played to fill the standings and the players' game logs before the books
    // are taken.
    CrtSrand(3);
    {
        CLeagueCalendarScreen calendar;
        for (int day = 0; day < 3; ++day) calendar.SimulateDay();
    }
    MarkBooks();
    const Books before = Books::Take();
    ASSERT_FALSE(before.games.empty());
    std::map<std::string, int> places = Places();
    // Division 1 of the first sub-league is drawn first, division 0 under it.
    const std::string movedDown = City(g_league->m_subLeagues[0].m_teamNumbers[1][0]);
    // The lower division as it will stand after Add Team, because the exchange comes later in the
    // same walk. If the new team sorts first in it, the click on the first row picks the new team,
    // and the expectation has to follow.
    std::vector<std::string> lower = {"New Team"};
    for (const auto& [city, place] : places)
        if (place == 0) lower.push_back(city);
    std::sort(lower.begin(), lower.end(), [](const std::string& a, const std::string& b) { return TextLess(a.c_str(), b.c_str()); });
    const std::string movedUp = lower.front();
    g_sortDescending = 0;

    // The whole walk is queued first and played by RunMainMenu. The exchange needs only Enter,
    // since its question starts on Yes, while the questions before a deletion start on No and need
    // the left arrow first.
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);  // League Setup
    backend.Click(500, 590);                                          // Edit League Structure
    backend.Click(225, 585).Click(195, 185);                          // Add Team, the lower division
    backend.Click(375, 585);                                          // Exchange Teams
    backend.Click(195, 151).Click(195, 223).Key(VK_RETURN);           // the first of each division, Yes
    backend.Click(770, 585).Click(700, 590).Key(VK_ESCAPE);           // Back, Back, Quit
    RunMainMenu();
    Screenshot("structure_after_walk");

    EXPECT_EQ(g_sortDescending, 0) << "the shared sort direction was left changed";
    EXPECT_EQ(g_league->m_teamCount, 9);
    ExpectNumberedInOrder();
    // The new team must be entered before the swap, as it may itself be the one that moves up. The
    // swap then gives the city from division 1 the value 0 and the other one the value 1.
    places["New Team"] = 0;
    std::swap(places[movedDown], places[movedUp]);
    EXPECT_EQ(Places(), places);

    Books after = Books::Take();
    EXPECT_EQ(after.games, before.games);
    // Without a logged game the comparison below would hold for two empty maps and show nothing.
    ASSERT_FALSE(before.opponents.empty());
    EXPECT_EQ(after.opponents, before.opponents);
    EXPECT_EQ(after.standings["New Team"], std::vector<int>({0, 0}));
    // The new team's column is checked for zero and then taken out of each city's line. After its
    // own rows are erased too, what remains must equal the books from before the change, entry by
    // entry.
    for (auto& [city, line] : after.against) {
        EXPECT_EQ(line["New Team"], 0) << city;
        line.erase("New Team");
    }
    for (const auto& [city, score] : after.against["New Team"]) EXPECT_EQ(score, 0) << city;
    after.standings.erase("New Team");
    after.against.erase("New Team");
    EXPECT_EQ(after.standings, before.standings);
    EXPECT_EQ(after.against, before.against);
    EXPECT_EQ(after.records["New Team"], 0);
    EXPECT_TRUE(after.news["New Team"] == "" || after.news["New Team"] == "<missing>") << after.news["New Team"];
    after.records.erase("New Team");
    after.news.erase("New Team");
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.news, before.news);
}

TEST_F(StructureEditor, DeletingATeamTakesItsGamesOffersAndDraftSlotAndDumpsItsPlayers) {
    LoadTwoByTwo();
    Generate(20, 3, false);
    MarkBooks();
    const int gone = g_league->m_subLeagues[0].m_teamNumbers[0][0];
    const std::string goneCity = City(gone);
    const int last = g_league->m_teamCount;
    const std::string lastCity = City(last);
    // The ids are noted before the deletion, because the roster can no longer be asked afterwards.
    // An id is the player's place in g_allPlayers plus one, hence the id - 1 in the checks.
    std::vector<int> players;
    {
        auto team = Team(gone);
        team->LoadOrganization();
        for (int k = 0; k < team->m_roster.GetSize(); ++k) players.push_back(team->m_roster[k]->m_id);
    }
    ASSERT_FALSE(players.empty());
    // An offer between two other teams, one from the deleted team; the draft
    // order with the deleted team before the pick on the clock; the last
    // team is the champion and plays in the series.
    CTradeProposal kept;
    kept.m_teamA = last;
    kept.m_teamB = last - 1;
    InCallerSave([&] { AppendTradeOffer(kept); });
    CTradeProposal dropped;
    dropped.m_teamA = gone;
    dropped.m_teamB = last;
    InCallerSave([&] { AppendTradeOffer(dropped); });
    CDraftState draft;
    draft.m_order[0] = gone;
    // Fills the places after the first with the other teams in descending order, stepping over the
    // deleted one. With team 1 gone out of 8 the order is 1, 8, 7, 6, 5, 4, 3, 2, and pick 3,
    // counted from 1, puts team 7 on the clock at index 2.
    for (int k = 1, t = last; k < last; ++k, --t) draft.m_order[k] = t == gone ? --t, t : t;
    draft.m_pick = 3;
    const std::string onClock = City(draft.m_order[2]);
    InCallerSave([&] { draft.Save(); });
    g_league->m_championTeam = static_cast<int16_t>(last);
    g_league->m_seriesTeams[0][0] = static_cast<uint8_t>(last);
    CPlayer* freeAgent = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && freeAgent == nullptr; ++i)
        if (g_allPlayers[i]->m_isFreeAgent) freeAgent = g_allPlayers[i];
    ASSERT_NE(freeAgent, nullptr);
    freeAgent->m_freeAgentOffer.m_team = gone;

    CLeagueStructureScreen editor;
    backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // Yes, then OK on the message
    editor.DeleteTeam(gone);
    EXPECT_TRUE(backend.ScriptDone());

    EXPECT_EQ(g_league->m_teamCount, last - 1);
    ExpectNumberedInOrder();
    // The last team is looked up by its city, since its number is what changes. One team before it
    // has gone, so it must come out as last - 1, and the checks that follow use this number for
    // the offer, the draft, the series and the books.
    int newLast = 0;
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        EXPECT_NE(City(t), goneCity);
        if (City(t) == lastCity) newLast = t;
    }
    ASSERT_EQ(newLast, last - 1);
    for (int id : players) EXPECT_EQ(g_allPlayers[id - 1]->m_isFreeAgent, 1) << id;
    EXPECT_EQ(freeAgent->m_freeAgentOffer.m_team, 0);
    // Covers the whole year for numbers outside 1 to last - 1. A game still carrying the old
    // highest number would point at a record past the league's teams.
    for (int day = 1; day <= 365; ++day) {
        const CScheduleDay d = Day(day);
        for (const CScheduledGame& g : d.m_games) {
            if (g.m_gameId == 0) continue;
            EXPECT_GE(g.m_homeTeam, 1);
            EXPECT_LE(g.m_homeTeam, last - 1);
            EXPECT_GE(g.m_visitorTeam, 1);
            EXPECT_LE(g.m_visitorTeam, last - 1);
        }
    }
    EXPECT_TRUE(IsScheduleFileSound(*g_league)) << "the league loads again";
    CTradeProposal offer;
    offer.Load(1);
    EXPECT_EQ(offer.m_teamA, newLast);
    EXPECT_EQ(offer.m_closed, 0);
    // The deleted team's offer keeps its place as the second one and is only marked closed, so
    // offers stay reachable by the same index.
    offer.Load(2);
    EXPECT_EQ(offer.m_closed, 1);
    CDraftState after;
    after.Load();
    // The order closes up by one: the former last team moves from index 1 to 0 and the freed place
    // at the end becomes 0. The pick has to drop from 3 to 2 with it, or the clock would pass to
    // the next team.
    EXPECT_EQ(after.m_order[0], newLast);
    EXPECT_EQ(after.m_order[last - 1], 0);
    EXPECT_EQ(after.m_pick, 2);
    EXPECT_EQ(City(after.m_order[after.m_pick - 1]), onClock) << "the pick on the clock stays with its team";
    EXPECT_EQ(g_league->m_championTeam, newLast);
    EXPECT_EQ(g_league->m_seriesTeams[0][0], newLast);
    CRecordBook book;
    book.Load();
    // MarkBooks wrote 100 plus the old number, so with 8 teams the value 108 must now stand in
    // block 7. Block 8 must be cleared, or a team added later under that number would start with
    // foreign records.
    EXPECT_EQ(book.TeamBlock(newLast)->m_entries[0].m_value, 100 + last);
    EXPECT_EQ(book.TeamBlock(last)->m_entries[0].m_value, 0);
    EXPECT_EQ(ReadLeagueFile(NewsName(newLast)), "news of team " + lastCity + "\n");
    EXPECT_EQ(ReadLeagueFile(NewsName(last)), "");
}

TEST_F(StructureEditor, TheAllStarTeamsAndTheirGameFollowTheTeamCount) {
    LoadTwoByTwo();
    const int n = g_league->m_teamCount;
    const char* names[2] = {"ATL Allstars", "PAC Allstars"};
    // The all-star teams use the two numbers right after the league's own, 9 and 10 with 8 teams.
    // Adding a team takes number 9, so both must move to 10 and 11, and the game on day 100 must
    // name the new numbers while staying played.
    for (int s = 0; s < 2; ++s) {
        CTeam stars;
        CopyToField(names[s], stars.m_city, sizeof stars.m_city);
        stars.m_number = static_cast<uint8_t>(n + 1 + s);
        InCallerSave([&] { stars.Save(n + 1 + s); });
    }
    CScheduleDay day;
    day.Load(100);
    day.m_games[0].m_gameId = CScheduledGame::kAllStarGameId;
    day.m_games[0].m_homeTeam = static_cast<uint8_t>(n + 2);
    day.m_games[0].m_visitorTeam = static_cast<uint8_t>(n + 1);
    day.m_games[0].m_played = 1;
    InCallerSave([&] { day.Save(100); });

    CLeagueStructureScreen editor;
    editor.AddTeam(1, 1);
    ASSERT_EQ(g_league->m_teamCount, n + 1);
    EXPECT_EQ(City(n + 2), names[0]);
    EXPECT_EQ(City(n + 3), names[1]);
    EXPECT_EQ(Team(n + 2)->m_number, n + 2);
    const CScheduledGame game = Day(100).m_games[0];
    EXPECT_EQ(game.m_homeTeam, n + 3);
    EXPECT_EQ(game.m_visitorTeam, n + 2);
    EXPECT_EQ(game.m_played, 1);
}

TEST_F(StructureEditor, LimitsAndConfirmationsChangeNothing) {
    LoadTwoByTwo();
    const std::map<std::string, int> places = Places();
    CLeagueStructureScreen editor;
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; the editor and
        // the backend come in as arguments. One editor serves all the cases, so a case that did
        // change the league would also show in those after it.
        void (*act)(CLeagueStructureScreen&, CHeadlessBackend&);
    };
    const Case cases[] = {
        {"No to Delete Team", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_RETURN);  // the focus starts on No
             e.DeleteTeam(1);
         }},
        {"Esc on Delete Division", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_ESCAPE);
             e.DeleteDivision(0, 0);
         }},
        {"No to Exchange Teams", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_RIGHT).Key(VK_RETURN);
             e.ExchangeTeams(1, 8);
         }},
        {"a sub-league not offered", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Type("3").Key(VK_RETURN);
             e.AddDivision();
         }},
        {"Esc on Choose League", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_ESCAPE);
             e.AddDivision();
         }},
    };
    for (const Case& c : cases) {
        c.act(editor, backend);
        // Whatever is left in the queue must go before the next case, or it would be taken as the
        // answer to that case's question.
        backend.DropScript();  // the key-up of the last answer
        EXPECT_EQ(Places(), places) << c.what;
        EXPECT_EQ(g_league->m_subLeagues[0].m_divisionCount, 2) << c.what;
        EXPECT_EQ(g_league->m_teamCount, 8) << c.what;
    }
    // Exchanging a team with itself only numbers afresh.
    backend.Key(VK_RETURN);
    editor.ExchangeTeams(3, 3);
    EXPECT_EQ(Places(), places);
    ExpectNumberedInOrder();
}

TEST_F(StructureEditor, AddTeamStopsAtTenInADivisionAndFortyInTheLeague) {
    LoadTwoByTwo(36);  // nine teams a division
    CLeagueStructureScreen editor;
    // Nine teams become ten here, which fills the division. The next call must be refused, and one
    // team in each of the other three divisions then brings the league from 37 to 40.
    editor.AddTeam(0, 0);
    EXPECT_EQ(g_league->m_teamCount, 37);
    backend.Key(VK_RETURN);  // OK on "Already 10 teams in division !"
    editor.AddTeam(0, 0);
    // Shows that the message really came up: had the team been refused silently, the queued Enter
    // would still be waiting.
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_teamCount, 37);
    editor.AddTeam(0, 1);
    editor.AddTeam(1, 0);
    editor.AddTeam(1, 1);
    EXPECT_EQ(g_league->m_teamCount, 40);
    // A new division has room, but the league has not.
    backend.Type("2").Key(VK_RETURN);
    editor.AddDivision();
    EXPECT_EQ(g_league->m_subLeagues[1].m_divisionCount, 3);
    backend.Key(VK_RETURN);  // OK on "Max. 40 teams are allowed."
    editor.AddTeam(1, 2);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_teamCount, 40);
    ExpectNumberedInOrder();
    editor.Draw();
    Screenshot("structure_forty_teams");
}

TEST_F(StructureEditor, DivisionsAddedAndDeletedCloseUpAndSetThePlayoffPlan) {
    LoadTwoByTwo();
    CLeagueStructureScreen editor;
    backend.Type("1").Key(VK_RETURN);
    editor.AddDivision();
    // A reference into the league, so the checks below see each change without fetching the
    // sub-league again. It holds only while g_league stays the same object.
    CSubLeague& first = g_league->m_subLeagues[0];
    EXPECT_EQ(first.m_divisionCount, 3);
    EXPECT_EQ(FieldString(first.m_divisionNames[2], 25), CString("New Division"));
    // The smaller count decides: still two rounds.
    EXPECT_EQ(g_league->m_playoffRoundCount, 2);
    backend.Type("1").Key(VK_RETURN).Key(VK_RETURN);  // a fourth: OK on the message
    editor.AddDivision();
    EXPECT_EQ(first.m_divisionCount, 3);

    const CString second = FieldString(first.m_divisionNames[1], 25);
    const std::string secondCity = City(first.m_teamNumbers[1][0]);
    std::vector<int> dumped;
    {
        auto team = Team(first.m_teamNumbers[0][0]);
        team->LoadOrganization();
        for (int k = 0; k < team->m_roster.GetSize(); ++k) dumped.push_back(team->m_roster[k]->m_id);
    }
    backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // Yes, OK
    editor.DeleteDivision(0, 0);
    EXPECT_EQ(first.m_divisionCount, 2);
    // Deleting the first division moves the later ones down a place, with names and teams
    // together, and clears the third name. Its two teams leave as well, which takes the league
    // from 8 to 6.
    EXPECT_EQ(FieldString(first.m_divisionNames[0], 25), second);
    EXPECT_EQ(FieldString(first.m_divisionNames[1], 25), CString("New Division"));
    EXPECT_EQ(FieldString(first.m_divisionNames[2], 25), CString(""));
    EXPECT_EQ(City(first.m_teamNumbers[0][0]), secondCity);
    EXPECT_EQ(first.m_teamNumbers[1][0], 0) << "the new division has no teams";
    EXPECT_EQ(g_league->m_teamCount, 6);
    for (int id : dumped) EXPECT_EQ(g_allPlayers[id - 1]->m_isFreeAgent, 1);
    ExpectNumberedInOrder();
    // The empty division goes alone.
    backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);
    editor.DeleteDivision(0, 1);
    EXPECT_EQ(first.m_divisionCount, 1);
    EXPECT_EQ(g_league->m_teamCount, 6);
    EXPECT_EQ(g_league->m_playoffRoundCount, 1);
    EXPECT_EQ(FieldString(g_league->m_roundNames[0], 25), CString("World Championship"));
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(StructureEditor, DeletingEveryTeamLeavesAnEmptyLeagueTheEditorStillShows) {
    LoadSmallLeague();
    CLeagueStructureScreen editor;
    // Answers for both deletions, three keys each: left to Yes, Enter, and Enter on the message.
    // The second call takes up the queue where the first one stopped.
    backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);
    editor.DeleteDivision(1, 0);
    // A sub-league without teams or divisions: the league still loads.
    EXPECT_EQ(g_league->m_subLeagues[1].m_firstTeam, g_league->m_teamCount + 1);
    EXPECT_EQ(LeagueFolderProblem(g_leagueFolder), CString(""));
    editor.DeleteDivision(0, 0);
    EXPECT_EQ(g_league->m_teamCount, 0);
    EXPECT_EQ(g_league->m_subLeagues[0].m_firstTeam, 1);
    EXPECT_EQ(g_league->m_subLeagues[0].m_lastTeam, 0);
    EXPECT_EQ(LeagueFolderProblem(g_leagueFolder), CString(""));
    // Delete Team and Delete Division find nothing to choose and do nothing.
    backend.Click(75, 585).Click(670, 585).KeyDown(VK_ESCAPE);
    editor.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_teamCount, 0);
}

TEST_F(StructureEditor, ThePlayoffPlanFollowsTheDivisions) {
    LoadTwoByTwo();
    struct Case {
        int subLeagues, first, second, rounds;
        uint8_t lengths[3];
        const char* firstName;
    };
    // With two sub-leagues the smaller division count gives the number of rounds: 1 and 3 make one
    // round, 2 and 3 make two. The first round's name depends on how many there are, and with no
    // rounds the name already there stays.
    const Case cases[] = {
        {1, 1, 0, 2, {0, 7, 7}, "League Series"},  // the second block's count (0) decides
        {1, 2, 2, 1, {7, 0, 0}, "World Championship"},
        {1, 1, 1, 0, {0, 0, 0}, "(kept)"},
        {2, 1, 3, 1, {7, 0, 0}, "World Championship"},
        {2, 2, 3, 2, {7, 7, 0}, "League Series"},
        {2, 3, 3, 3, {5, 7, 7}, "Divisional Series"},
    };
    for (const Case& c : cases) {
        g_league->m_subLeagueCount = static_cast<int16_t>(c.subLeagues);
        g_league->m_subLeagues[0].m_divisionCount = static_cast<uint8_t>(c.first);
        g_league->m_subLeagues[1].m_divisionCount = static_cast<uint8_t>(c.second);
        // Leftovers of a running playoff, set again for each case since the call clears them. They
        // show that a new plan starts at round 0 without wins, even when it has no rounds.
        g_league->m_playoffRound = 2;
        g_league->m_seriesWins[1][1] = 3;
        CopyToField("(kept)", g_league->m_roundNames[0], 25);
        SetPlayoffRoundNames();
        EXPECT_EQ(g_league->m_playoffRoundCount, c.rounds) << c.subLeagues << c.first << c.second;
        EXPECT_EQ(std::memcmp(g_league->m_seriesLength, c.lengths, 3), 0) << c.subLeagues << c.first << c.second;
        EXPECT_EQ(FieldString(g_league->m_roundNames[0], 25), CString(c.firstName));
        EXPECT_EQ(g_league->m_playoffRound, 0);
        EXPECT_EQ(g_league->m_seriesWins[1][1], 0);
    }
}

TEST_F(StructureEditor, AnAddedTeamHasLastSeasonsMoneyToSignPlayersWith) {
    LoadTwoByTwo();
    g_league->m_financesOn = 1;
    CLeagueStructureScreen editor;
    editor.AddTeam(1, 0);
    // The new team is searched for by name because numbers follow the alphabetical order within
    // the division, so its number depends on its neighbours' cities.
    int added = 0;
    for (int t = 1; t <= g_league->m_teamCount; ++t)
        if (City(t) == "New Team") added = t;
    ASSERT_NE(added, 0);
    auto team = Team(added);
    EXPECT_TRUE(IsSoundTeamRecord(*team));
    EXPECT_EQ(LeagueFolderProblem(g_leagueFolder), CString(""));
    // "Available Money :" shows what is left, and a veteran free agent's
    // demand can be met.
    EXPECT_GT(team->RemainingBudget(false), 0);
    const CPlayer* veteran = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && !veteran; ++i)
        if (g_allPlayers[i]->m_isFreeAgent && !g_allPlayers[i]->m_retired) veteran = g_allPlayers[i];
    ASSERT_NE(veteran, nullptr);
    const CContractTerms demand = GetContractDemand(*veteran, false);
    // A demand of zero could be met by a team without money, so the check below means something
    // only with a positive salary.
    ASSERT_GT(demand.m_salary, 0);
    EXPECT_TRUE(team->CanAfford(demand.m_salary, false)) << demand.m_salary << " of " << team->RemainingBudget(false);
    // Last season's figures, as a club of a new league has them.
    EXPECT_GT(team->m_lastYearBroadcasting + team->m_lastYearAttendanceRevenue, 0);
    EXPECT_EQ(team->m_ticketPrice, 7);
    EXPECT_GE(team->m_cash, 0);
}

// Exchange Teams asks for team 1 first: the confirmation names the teams in
// the order they were chosen.
TEST_F(StructureEditor, ExchangeTeamsAsksForTheFirstTeamFirst) {
    LoadTwoByTwo();
    const int first = g_league->m_subLeagues[0].m_teamNumbers[1][0];   // the top row
    const int second = g_league->m_subLeagues[0].m_teamNumbers[0][0];  // the first of the division below
    CLeagueStructureScreen editor;
    backend.Click(375, 585);  // Exchange Teams
    // The exception comes when a screen waits for input and the queue is empty. It leaves the
    // picture of that moment in place, so the pixels read next belong to the chooser that was
    // open.
    EXPECT_THROW(editor.Run(), CScriptExhausted);  // waiting in the first chooser
    const std::vector<uint16_t> shown = [&] {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 300; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }();
    {
        // The same chooser built with the expected title draws the picture to compare with. Only
        // the top left 300 by 50 pixels are compared, and both loops must run in the same order,
        // as the saved pixels are read back by a running index.
        CChooseTeamScreen reference("Choose Team 1");
        size_t i = 0, differ = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 300; ++x) differ += Pixel(x, y) != shown[i++];
        EXPECT_EQ(differ, 0u) << "the first chooser is not titled \"Choose Team 1\"";
    }
    backend.DropScript();
    // The reference chooser has drawn over the screen, so the editor is drawn again before the
    // walk is repeated, this time as far as the confirmation.
    editor.Draw();
    backend.Click(375, 585).Click(195, 151).Click(195, 223);
    EXPECT_THROW(editor.Run(), CScriptExhausted);  // waiting on the confirmation
    EXPECT_TRUE(MessageBoxShows("Exchange " + GetTeamName(first) + " and " + GetTeamName(second) + " ?", ""));
    backend.DropScript();
}

// Past the league's teams and its all-star teams, Teams.dat holds no record:
// neither a copy of a team that moved up a number or left, nor of an
// all-star team that moved with the count.
TEST_F(StructureEditor, TeamsDatKeepsNoTeamPastTheLeaguesTeams) {
    struct Case {
        const char* what;
        void (*act)(CLeagueStructureScreen&, CHeadlessBackend&);
    };
    const Case cases[] = {
        {"Delete Team", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);
             e.DeleteTeam(3);
         }},
        {"Delete Division", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);
             e.DeleteDivision(0, 0);
         }},
        {"Delete Team, then Add Team", [](CLeagueStructureScreen& e, CHeadlessBackend& b) {
             b.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);
             e.DeleteTeam(1);
             e.AddTeam(1, 1);
         }},
    };
    for (bool allStars : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (allStars ? ", all-star teams made" : ", no all-star teams"));
            // Each case starts from a fresh league, as the one before it has deleted teams. The
            // old one is let go before the next is loaded.
            m_league.reset();
            LoadTwoByTwo();
            const std::string teamsFile = ResolvePath(LeagueFilePath("Teams.dat"));
            const int before = g_league->m_teamCount;
            // Read while the records still stand at the old count. After the change the same
            // cities are expected right after the new count: with 8 teams cut to 6 they move from
            // 9 and 10 to 7 and 8.
            std::string starCities[2] = {City(before + 1), City(before + 2)};
            ASSERT_FALSE(starCities[0].empty());
            // A league made by Create League has no all-star teams until its
            // first all-star break.
            if (!allStars) std::filesystem::resize_file(teamsFile, static_cast<uintmax_t>(before + 1) * CTeam::kSize);
            {
                CLeagueStructureScreen editor;
                c.act(editor, backend);
                EXPECT_TRUE(backend.ScriptDone());
            }
            const int n = g_league->m_teamCount;
            const std::vector<unsigned char> empty(CTeam::kSize, 0);
            // Reads on to the end of the file, since the file may stay longer than the league
            // needs as long as the surplus is zero. Record r starts at r * kSize, so record 0
            // comes before team 1 and a file of 8 teams has 9 records.
            for (int r = n + 1;; ++r) {
                // Zeroed anew for each record, so that a read that comes up short is not filled
                // out with bytes of the record before it.
                std::vector<unsigned char> held(CTeam::kSize, 0);
                if (ReadFileBytes(teamsFile.c_str(), static_cast<long long>(r) * CTeam::kSize, held.data(), CTeam::kSize) <= 0)
                    break;
                if (allStars && r <= n + 2) {
                    EXPECT_EQ(City(r), starCities[r - n - 1]) << "record " << r;
                    continue;
                }
                EXPECT_TRUE(held == empty) << "record " << r << " of " << n << " holds \"" << City(r) << "\"";
            }
            EXPECT_EQ(LeagueFolderProblem(g_leagueFolder), CString(""));
        }
    }
}

}  // namespace
