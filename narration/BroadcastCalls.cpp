// Strikeouts and walks: the strikeout only picks the call for how the third
// strike came; the walk tells how the batter got to first without a ball in
// play, and notes a pitcher whose walks of the game pile up.

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

// Where ball four missed, by RandomInt(100) up to each bound.
struct Place {
    int upTo;
    const char* words;
};
constexpr Place kBallFourPlaces[10] = {
    {19, "off the outside corner ..."}, {39, "way outside ..."},      {49, "off the inside corner ..."},
    {59, "way inside ..."},             {64, "low and inside ..."},   {69, "low and outside ..."},
    {74, "high and inside ..."},        {79, "high and outside ..."}, {89, "too low ..."},
    {100, "too high ..."},
};
constexpr const char* kBallFourLeadIns[3] = {"", "it`s ", "the pitch is "};

// A near miss, by RandomInt(100) - 1 up to each bound.
constexpr Place kNearMisses[4] = {
    {29, "just misses the outside corner ..."},
    {59, "missed outside ..."},
    {79, "just misses the inside corner ..."},
    {99, "missed inside ..."},
};

// A checked swing that the ump calls a ball: the subject's words, then the call.
constexpr const char* kCheckedSwings[3][2] = {
    {" tries to hold up ...", "and the ump says he held up in time."},
    {" checks his swing ...", "he checked in time."},
    {" checks his swing ...", "and the ump calls a ball."},
};

const char* PlaceOf(const Place* table, int count, int value) {
    for (int i = 0; i < count; ++i)
        if (value <= table[i].upTo) return table[i].words;
    return table[count - 1].words;
}

}  // namespace

void CGame::NarrateStrikeout() {
    // A dropped third strike always comes with the flag clear, so the
    // swinging call tells it.
    if (m_calledThirdStrike)
        NarrateCalledThirdStrike();
    else
        NarrateSwingingThirdStrike();
}

void CGame::NarrateWalk() {
    int kind = m_eventDigits[3];
    if (kind == 1) {
        switch (RandomInt(3)) {
            case 1: PrintPlayByPlayLine("They will not pitch to " + NarrationName(m_batter) + " ..."); break;
            case 2: PrintPlayByPlayLine("They are putting " + Last(m_batter) + " on ..."); break;
            default:
                PrintPlayByPlayLine("Looks like as if " + Last(m_batter) + " won\xB4t get a chance to swing ...");
                break;
        }
        PrintPlayByPlayLine("Intentional walk.");
        return;
    }
    if (kind == 3) {
        NarratePitchPreamble();
        NarrateSwing();
        PrintPlayByPlayLine("Fouled off ...");
        PrintPlayByPlayLine("wait a minute, the ump signals ...");
        PrintPlayByPlayLine("Catchers interference. WOW, that is a rare play.");
        return;
    }
    NarratePitchPreamble();
    if (kind == 2) {
        PrintPlayByPlayLine(CoinFlip() ? "It hit him !!" : "it got a piece of him !!");
        PrintPlayByPlayLine(Last(m_batter) + " trots down to first.");
        return;
    }

    // Ball four.
    int w = RandomInt(15);
    if (w <= 8) {
        int o = RandomInt(100);
        int p = RandomInt(3);
        PrintPlayByPlayLine(CString(kBallFourLeadIns[p - 1]) + PlaceOf(kBallFourPlaces, 10, o));
    } else if (w <= 14) {
        int o = RandomInt(100) - 1;
        CString subject = RandomInt(2) == 1 ? CString("he ") : Last(m_pitcher) + " ";
        PrintPlayByPlayLine(subject + PlaceOf(kNearMisses, 4, o));
    } else {
        CString subject;
        switch (RandomInt(4)) {
            case 1: subject = "he"; break;
            case 4: subject = First(m_batter); break;
            default: subject = Last(m_batter); break;
        }
        const char* const* call = kCheckedSwings[RandomInt(3) - 1];
        PrintPlayByPlayLine(subject + call[0]);
        PrintPlayByPlayLine(call[1]);
    }
    if (CoinFlip()) PrintPlayByPlayLine("That is ball four.");

    int k = RandomInt(6) - 1;
    bool leadoff = m_outs == 0 && CountRunners() == 0 && m_inningRuns[m_inning][m_battingSide] == 0;
    if (leadoff) k = 6;
    switch (k) {
        case 0: PrintPlayByPlayLine(Last(m_pitcher) + " lost him."); break;
        case 1: PrintPlayByPlayLine(NarrationName(m_pitcher) + " walks him."); break;
        case 2: PrintPlayByPlayLine(Last(m_pitcher) + " walks the batter."); break;
        case 3: PrintPlayByPlayLine(Last(m_batter) + " takes his base."); break;
        case 4: PrintPlayByPlayLine(NarrationName(m_batter) + " takes the walk."); break;
        case 5: PrintPlayByPlayLine(Last(m_batter) + " trots down to first."); break;
        default:
            if (CoinFlip())
                PrintPlayByPlayLine(Last(m_batter) + " takes a leadoff-walk.");
            else
                PrintPlayByPlayLine("A leadoff-walk for " + NarrationName(m_batter) + ".");
            break;
    }

    // The walk being told is not yet in his line of the game.
    int b = m_pitcher ? m_pitcher->m_gamePitching.m_walks : 0;
    bool told = b > 4 && CoinFlip();
    if (told || b > 6) {
        CString n = IntToText(b + 1);
        switch (RandomInt(3)) {
            case 1: PrintPlayByPlayLine(Full(m_pitcher) + " has walked " + n + " today."); break;
            case 2: PrintPlayByPlayLine("That`s BB number " + n + " for " + First(m_pitcher) + "."); break;
            default: PrintPlayByPlayLine(NarrationName(m_pitcher) + " has walked " + n + " men today."); break;
        }
        if (b > 8) NarrateExclamation();
    }
}
