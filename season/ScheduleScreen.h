#pragma once

#include <cstdint>

#include "data/Schedule.h"
#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// Says that the league has no games to play and where its schedule is made;
// simulating then moves nothing.
inline constexpr const char* kNoGamesFirstLine = "There are no games to play !";
inline constexpr const char* kNoGamesSecondLine = "Make them in League Setup : Edit Schedule";
void SayNoGamesToPlay();

// A replay league plays its one season: once it is over, simulating moves
// nothing, and the way on is the league mode, as the league screen says.
inline constexpr const char* kReplayOverFirstLine = "The replayed season is over.";
inline constexpr const char* kReplayOverSecondLine = "Set League Mode to CAREER in League Setup.";
// A career league's season that is over goes on by the league screen's
// move to the next one.
inline constexpr const char* kSeasonOverFirstLine = "The season is over.";
inline constexpr const char* kSeasonOverSecondLine = "Proceed to Next Season on the League screen.";

// The SCHEDULE screen: one day of the schedule with its games and results,
// and the simulation of a game, a day, a week, a month or the season.
class CLeagueCalendarScreen : public CObject {
public:
    CLeagueCalendarScreen();
    ~CLeagueCalendarScreen() override;

    void Draw();
    void DrawDay();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // Play and simulation.
    void PlayGame(int slot, int simulate);
    void SimulateDay();
    void SimulateWeek();
    void SimulateMonth();
    void SimulateToEnd(bool stopBeforePlayoffs);
    void DrawSimulationProgress();
    void CheckKeyPressed();

    CButtonArray m_buttons;
    uint8_t m_interrupt = 0;
    int m_focusIndex = 0;
    int m_shownDay = 0;

private:
    enum class EndCondition { Week, Month, Postseason, SeasonOver };
    void SimulateDays(EndCondition end);
    // Stores a finished game's result in its slot; credits a postseason win.
    void StoreResult(class CGame* game, CScheduledGame& slot);
    void DrawResultLines(class CGame* game);
    void DrawStandingsProgress();
    void DrawBracket(int top);
};
