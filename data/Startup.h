#pragma once

#include "platform/files/SaveUnit.h"

#include "platform/text/CString.h"

// The data steps of start-up and shut-down, in the order the program runs
// them. The windowed start-up calls them between its own steps:
//
//   SeedRandomFromClock(); SetProgramFolder(); ChooseLeagueFolder();
//   ... window, display, mouse, pictures, fonts, "READING LEAGUE" ...
//   ReadLeague();
//   ... main menu ...
//   ... "SAVING LEAGUE" ...
//   WriteLeague();
//   ... display released ...
//   SaveSetup();

// Seeds the random generator with the time of day.
void SeedRandomFromClock();

// The program folder text for a current directory: a backslash is added
// unless the text already ends in a separator.
CString ProgramFolderFrom(const CString& currentFolder);

// g_appFolder = the current directory with its trailing backslash.
void SetProgramFolder();

// Reads setup.dat; falls back to "zod2000.lg" when the named folder is not
// there; upper-cases the name. A name that leads out of the program folder is
// refused: the default league takes its place and the path of setup.dat
// comes back (else an empty text), for start-up to say.
CString ChooseLeagueFolder();

// The most players a league can hold: ids are 16-bit signed in the record.
extern const int kMostPlayers;

// Creates and loads g_league, reads the injury table, raises the player count
// of players.dat to the highest id in any organisation and reads every player
// into g_allPlayers. A damaged league (league.dat, Teams.dat, Park.dat,
// schedule.dat, players.dat, retired.dat or records.dat out of range, an
// html.dat not whole, a count
// or an id beyond the records players.dat or retired.dat holds, a park the
// league plays in or a day of its schedule that its file lacks) is refused
// before anything is written: nothing of it stays loaded and the path
// of the damaged file comes back (empty when the league was read). So is a
// league whose journal of a save cut short cannot be replayed: the path of
// the file that could not be written comes back, and the journal is kept.
CString ReadLeagueData();

// ReadLeagueData; a refused league is named in the system's message box and
// false comes back: the caller must not write the league.
bool ReadLeague();

// "The league is damaged :" with the path of the file that made a reading
// refuse its league. The path is kept: while no league is open, whatever
// needs one says it again (SayNoLeagueOpen), and Load League and Create
// League stay open to reach another league.
void SayLeagueRefused(const CString& path);
void SayNoLeagueOpen();


// The highest player id in the organisation lists of teams 1..team count.
int HighestOrganizationId();

// Writes league.dat and every player, all or nothing, then frees the league,
// the players and the injury table. False when the save failed
// (LastFailedSave names the file); the files then hold the last complete save.
bool WriteLeague();

// Frees the league, the players and the injury table without a save: for a
// league just saved whole, left for another.
void CloseLeague();

// Settles a save of the open league that failed (SettleFailedSave) and, when
// its work was undone, reads the league and its players again from the files,
// into the objects that hold them now: screens and teams keep pointing at
// them, and nothing of the undone work stays in memory to be written later.
// The players the undone work made (past the count the files hold) are
// deleted.
FailedSaveFate SettleFailedLeagueSave();

// The first line of the message that says a settled failed save's fate, the
// file that failed (LastFailedSave) on the line below it: whether the work is
// gone or waits for the next save. Null for a save its journal landed after
// all, which is no failure.
const char* FailedSaveFateLine(FailedSaveFate fate);

// How many saves of the open league SettleFailedLeagueSave has undone so far:
// a screen that holds a copy of what its own change alters puts its copy back
// when the count moves during the change (see RunAsOneSaveHolding).
long long UndoneLeagueSaves();
