#pragma once

// Runs the current league's seasons without a user, through the very calls
// the screens make: the schedule screen's simulation to the playoffs and on
// to the season's end, the league screen's "Proceed to Next Season", then the
// free-agent rounds ("Finish All Rounds") and the rookie draft ("Finish
// Draft"). Whatever changes in those screens' routines applies here too.
// Needs a display (the schedule and draft screens draw as they work).
class CSeasonDriver {
public:
    // The regular season from the current day up to the postseason (or the
    // season's end in a league without one). False when the simulation
    // stopped short: a game that could not be played, or the calendar at
    // the schedule's last day.
    bool PlayRegularSeason();
    // The postseason to its champion; false when it stopped short.
    bool PlayPostseason();
    // "Proceed to Next Season", as the league screen runs it.
    void ProceedToNextSeason();
    // The free-agent rounds, when free agency is open, finished by the computer.
    void RunFreeAgency();
    // The rookie draft, when it is due, finished by the computer.
    void RunRookieDraft();
    // All of the above in the order a user meets them; false when a season
    // did not reach its end.
    bool PlaySeasonAndRollOver();

    // Days the last PlayRegularSeason or PlayPostseason moved the calendar.
    int m_daysSimulated = 0;

private:
    bool SimulateUntil(bool stopBeforePlayoffs);
};
