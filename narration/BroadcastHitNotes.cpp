// Short notes after the call of a hit: first big-league hit and home run, the
// hitting streak, a game of several hits, and the score after the hit.

#include <cstdlib>

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

// NarrateHitMilestones adds a fixed "th" to the number it matches, so a value added here must take
// that ending: 2001 would read "2001th".
constexpr int kHitMilestones[6] = {1000, 2000, 2500, 3000, 3500, 4000};
constexpr const char* kGoodGame[3] = {"Wow, he`s having a good ballgame !", "Nice game for him !",
                                      "He`s really having a good day !"};

bool InPostseasonNow() { return g_league && g_league->m_inPostseason; }

}  // namespace

// The test is for 1, not 0, so the hit being told must already be counted in CareerHits when this
// runs.
void CGame::NarrateFirstHit() {
    if (InPostseasonNow() || !m_batter) return;
    if (m_batter->CareerHits() != 1) return;
    PrintPlayByPlayLine("That's his first big league hit !!!");
    NarrateExclamation();
}

void CGame::NarrateFirstHomeRun() {
    if (InPostseasonNow() || !m_batter) return;
    if (m_batter->CareerHomeRuns() != 1) return;
    PrintPlayByPlayLine("That's his first big league homerun !!!");
    NarrateExclamation();
}

void CGame::NarrateHittingStreak() {
    if (InPostseasonNow() || !m_batter) return;
    // The stored streak does not count the game in progress yet.
    int s = m_batter->m_hittingStreak;
    CString t = IntToText(s + 1);
    // Asking for exactly one hit tells the streak at his first hit of the game and not again at
    // the next one. The shortest stored streak that passes is 8, which is told as 9 games.
    if (m_batter->m_gameBatting.m_hits == 1 && s > 7) {
        if (CoinFlip())
            PrintPlayByPlayLine(Last(m_batter) + " extends his hitting streak to " + t + " games.");
        else
            PrintPlayByPlayLine(Last(m_batter) + " now has a " + t + " game hitting streak.");
    }
    if (s > m_batter->m_careerLongestHittingStreak) {
        PrintPlayByPlayLine("That's his career high !!");
        NarrateExclamation();
    }
}

void CGame::NarrateHitMilestones() {
    if (!m_batter) return;
    const CBattingLine& game = m_batter->m_gameBatting;
    if (game.m_hits < 2) return;
    // Four hits less one double, one triple and one home run leave exactly one single.
    if (game.m_hits == 4 && game.m_doubles == 1 && game.m_triples == 1 && game.m_homeRuns == 1)
        PrintPlayByPlayLine("He has hit for the cycle !!! UNBELIEVABLE !!");
    if (!InPostseasonNow()) {
        int c = m_batter->CareerHits();
        for (int milestone : kHitMilestones) {
            if (c != milestone) continue;
            PrintPlayByPlayLine("That`s his " + IntToText(c) + "th career hit !!!");
            PrintPlayByPlayLine("Congratulations ....");
            if (c >= 3000) PrintPlayByPlayLine("What a career he is having, unbelievable !");
        }
    }
    struct Item {
        int count;
        const char* tag;
    };
    // The order here is the order in the line. Zero counts drop out below, so two doubles and one
    // run in a game of three hits in four at-bats read "3 for 4 with 2 2B, 1 R."
    const Item items[5] = {{game.m_doubles, " 2B"}, {game.m_triples, " 3B"}, {game.m_homeRuns, " HR"},
                           {game.m_rbi, " RBI"},    {game.m_runs, " R"}};
    CString list;
    for (const Item& item : items) {
        if (item.count <= 0) continue;
        if (!list.IsEmpty()) list += ", ";
        list += IntToText(item.count) + item.tag;
    }
    if (!list.IsEmpty()) {
        CString subject = CoinFlip() ? CString("He`s ") : Last(m_batter) + " is ";
        PrintPlayByPlayLine(subject + IntToText(game.m_hits) + " for " + IntToText(game.m_atBats) + " with " + list + ".");
    }
    if (game.m_hits > 3 || game.m_homeRuns > 1 || game.m_rbi > 3) {
        // The values 1 to 3 pick from kGoodGame, shifted by one for the index; 4 stands for the
        // line that needs his name and so can't sit in a constant table.
        int pick = RandomInt(4);
        if (pick == 4)
            PrintPlayByPlayLine("What a game for " + NarrationName(m_batter) + " !");
        else
            PrintPlayByPlayLine(kGoodGame[pick - 1]);
    }
}

// Works from the current totals alone and compares nothing with the score before the hit, so the
// runs the hit brought in must be in m_runs before this is called.
void CGame::NarrateLeadChange() {
    CString city = City(m_teams[m_battingSide]);
    CString r = IntToText(m_runs[m_battingSide]);
    // The absolute value lets one text serve both a lead and a deficit: 5 against 3 and 3 against
    // 5 both give 2.
    CString d = IntToText(std::abs(m_runs[m_battingSide] - m_runs[m_fieldingSide]));
    if (IsTied() && m_inning >= 3)
        PrintPlayByPlayLine(CoinFlip() ? CString("And we have a tie ballgame.") : "The game is tied at " + r + ".");
    // Comes on top of the tie line above, so a tie from the eighth on prints both.
    if (IsTied() && m_inning >= 8) PrintPlayByPlayLine("WOW, what a close game ...");
    if (Leads(m_battingSide)) {
        if (CoinFlip())
            PrintPlayByPlayLine(city + " now leads it by " + d + ".");
        else if (CoinFlip())
            PrintPlayByPlayLine(city + " now has a " + d + "-run lead.");
        else
            PrintPlayByPlayLine("And " + city + " leads it by " + d + ".");
    }
    if (TrailsByOneToThree(m_battingSide) && CoinFlip()) PrintPlayByPlayLine(city + " still trails by " + d + " runs.");
}
