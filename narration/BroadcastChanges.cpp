// Events that interrupt the play: a player hurt on the field, the computer
// manager's changes, a pinch hitter and the fight after a hit batsman.

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

// Line 1 on heads and on tails, then line 2, by the situation of the injury.
struct InjuryLines {
    const char* heads;  // "{}" is the hurt player's last name
    const char* tails;
    const char* trainer;
};
constexpr InjuryLines kPitchingInjury = {"Looks like if ({} is in pain ...", "{} signals that he is not OK ...",
                                         "the trainer is talking to him ..."};
constexpr InjuryLines kCollisionInjury = {"{} is still laying on the ground ...", "{} signals that he is not OK ...",
                                          "the trainer is coming on ..."};
constexpr InjuryLines kOtherInjury = {"Looks like if ({} is really in pain ...", "It seems like {} has been hurt ...",
                                      "the trainer is talking to him ..."};

constexpr const char* kFightEnd[7] = {
    "and they really get into each other ...", "a punch here, a knock there ...", "two minutes later ...",
    "the dust slowly begins to settle ...",    "that's it ...",                    "and the ump doesn't hesitate ...",
    "he ejects both the batter and the pitcher.",
};

// The player of a batting-order spot of the side making a change, or none.
CPlayer* SpotPlayer(CTeam* team, int spot, int* position = nullptr) {
    if (!team || spot < 0 || spot > 9) return nullptr;
    const CBattingOrderEntry& entry = team->m_battingOrder[spot];
    if (position) *position = entry.m_position;
    return team->FindPlayer(entry.m_playerId);
}

}  // namespace

void CGame::NarrateInjury() {
    CString p = Last(m_injuredPlayer);
    int situation = m_eventDigits[3];
    const InjuryLines& lines = situation == 6 ? kPitchingInjury : situation == 4 ? kCollisionInjury : kOtherInjury;
    PrintPlayByPlayLine(Fill(CoinFlip() ? lines.heads : lines.tails, p));
    PrintPlayByPlayLine(lines.trainer);
    PrintPlayByPlayLine("and they have to take him out !");
    if (CoinFlip()) PrintPlayByPlayLine("Let`s hope he`s not seriously hurt.");
}

void CGame::NarratePitchingChange() {
    PrintPlayByPlayLine("There is a pitching change for " + City(m_teams[m_fieldingSide]) + " :");
    CString hand = m_pitcher && m_pitcher->m_throws == 'L' ? "LHP" : "RHP";
    PrintPlayByPlayLine("The new pitcher is " + hand + " " + Full(m_pitcher) + ".");
}

void CGame::NarrateDefensiveChange() {
    int position = 0;
    CPlayer* player = SpotPlayer(m_decisionTeam, m_eventDigits[3], &position);
    // A new pitcher has his own announcement.
    if (!player || position == POS_P) return;
    PrintPlayByPlayLine("There is a new " + PositionAbbrev(position) + " : " + Full(player));
}

void CGame::NarratePinchHitter() {
    m_pbpLineCount = 1;
    CPlayer* player = SpotPlayer(m_decisionTeam, m_eventDigits[3]);
    if (!player) return;
    PrintPlayByPlayLine("There is a pinch hitter : " + Full(player));
    // Whoever manages the side, the game stops here for the user.
    PromptAndClearPane();
}

void CGame::NarrateFight() {
    if (CoinFlip())
        PrintPlayByPlayLine("Man, he is charging the mound ...");
    else
        PrintPlayByPlayLine("Wow, now he goes after " + NarrationName(m_pitcher) + " ...");
    PrintPlayByPlayLine(CoinFlip() ? "let's get ready to rumble ..." : "here we go ...");
    if (CoinFlip())
        PrintPlayByPlayLine(NarrationName(m_batter) + " throws a punch at the pitcher ...");
    else
        PrintPlayByPlayLine(NarrationName(m_batter) + " trys to punch the pitcher ...");
    PrintPlayByPlayLine("both benches empty ...");
    NarrateExclamation();
    for (const char* line : kFightEnd) PrintPlayByPlayLine(line);
    NarrateExclamation();
}
