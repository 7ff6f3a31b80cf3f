#pragma once

#include "platform/text/CString.h"

class CPlayer;
class CTeam;

// Screens of other parts of the program that the game screens open. Each
// does the least the game screens need of it until its own part is built.

// The CHOOSE PARK screen: one button per park, the chosen park 1..35. Esc is
// ignored.
int ChoosePark();

// A chooser of one team of the league under the given title; the team
// number 1... There is no way out without a choice (0 only for a league
// without teams).
int ChooseTeam(const CString& title);
