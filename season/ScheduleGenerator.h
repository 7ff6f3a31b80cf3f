#pragma once

#include <cstdint>

#include "data/Schedule.h"
#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The dialog that writes a whole regular season into schedule.dat: series
// between teams of the same sub-league from the opening day on, home and
// away balanced, opponents spread evenly, random series lengths and off
// days, and an all-star break at mid-season.
class CScheduleGenerator : public CObject {
public:
    // Zeroes the tables, sets the defaults and draws the dialog (draw false:
    // the generation alone, without a screen).
    explicit CScheduleGenerator(bool draw = true);
    ~CScheduleGenerator() override;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    void GenerateSchedule();
    // The generation itself, without the busy banner (the league builder
    // writes the leagues that come with the program through it).
    void WriteSeason();

    int LeagueWithFreeTeams();
    int PickHomeTeam(int subLeague);
    int PickVisitor(int subLeague, int home);
    int LeastMetOpponent(int team, int subLeague);
    bool UnderMatchupLimit(int candidate, int other, int subLeague);
    void AddGameToDay(int home, int visitor, CScheduleDay* day);
    bool AllTeamsPaired();
    bool AllTeamsHaveGames();

    CButtonArray m_buttons;
    int m_homeGames[70] = {};
    int m_awayGames[70] = {};
    int m_games[70] = {};
    int m_pairs[40][2] = {};
    int m_timesMet[70][70] = {};
    uint8_t m_paired[70] = {};
    uint8_t m_addOffDays = 1;
    uint8_t m_allStarBreak = 1;
    int m_numberOfGames = 162;
    int m_typicalSeriesLength = 3;
    int m_focus = 0;
    // Each round pairs every team of a sub-league with the next of the
    // others in turn (a replayed year's season), not by draws.
    uint8_t m_evenOpponents = 0;

private:
    // m_homeGames and m_awayGames count the pairings as drawn; these count
    // the games as written into the schedule, with the hosts chosen.
    int m_hosted[70] = {};
    int m_visited[70] = {};
    uint8_t m_hostIsVisitor[40] = {};

    int DrawTeam(int subLeague);
    // Sets m_hostIsVisitor for every pair of the round.
    void ChooseHosts();
    int FirstFreeTeam(int subLeague);
    // Pairs a round in turns into m_pairs, each sub-league's turn of the
    // fewest meetings so far; false (nothing paired) where a sub-league's
    // teams cannot all meet in turns: an odd count, divisions, or teams
    // outside the sub-leagues.
    bool PairInTurns();
};
