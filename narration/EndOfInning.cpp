// The closing words of a half inning and of a game, and the standing of a
// playoff series after a postseason game.

#include <cstdlib>

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

// Indexed by the number of runners still on base, 0 to 3. The last entry is worded differently
// because three runners fill the bases.
constexpr const char* kRunnersLeft[4] = {"nobody left on ...", "a runner left on ...", "two runners left on ...",
                                         "they leave the bases loaded ..."};
// Picked with RandomInt(5) - 1, so the length here and the argument of that draw have to change
// together.
constexpr const char* kGameOver[5] = {"That`s the ballgame ...", "The game is over ...", "That`s your ballgame ...",
                                      "That`s the end of the game ...", "The game is in the books ..."};
// Told in this order, one line each, right after the perfect-game announcement.
constexpr const char* kPerfectGame[5] = {"UNBELIEVABLE !!!", "His teammates jump around ...",
                                         "now they carry him off the field ...",
                                         "but not before he waived to the crowd !", "WHAT A GAME !!!"};

// The number is put straight in front of many, so the caller gives that text its leading blank: 3
// and " hits" become "3 hits". The texts for 0 and 1 are returned whole, without a number.
CString CountWords(int n, const char* none, const char* one, const char* many) {
    if (n == 0) return none;
    if (n == 1) return one;
    return IntToText(n) + many;
}

}  // namespace

// Runs and hits come from the batting side's column of the inning, errors from the fielding
// side's. The run count then picks one of three forms: none, exactly one, or two and more, where
// the runners left are not mentioned. It reads m_inning, both side indexes and the bases as the
// half inning left them, so it has to run before any of these are switched or cleared.
void CGame::NarrateEndOfHalfInning() {
    int r = m_inningRuns[m_inning][m_battingSide];
    int h = m_inningHits[m_inning][m_battingSide];
    int e = m_inningErrors[m_inning][m_fieldingSide];
    CString city = City(m_teams[m_battingSide]);

    // The second coin is drawn only after tails on the first. Two tails lead to a sentence that
    // depends on the side: side 1 bats last, so its third out closes the whole inning, while side
    // 0 closes just the top half.
    if (CoinFlip())
        PrintPlayByPlayLine("That`s three down ...");
    else if (CoinFlip())
        PrintPlayByPlayLine("That retires the side ...");
    else if (m_battingSide == 1)
        PrintPlayByPlayLine("The inning is over ...");
    else
        PrintPlayByPlayLine("The top of the " + Ord(m_inning) + " is over ...");

    auto runnersLeft = [&] {
        int left = CountRunners();
        PrintPlayByPlayLine(kRunnersLeft[left]);
        // Fewer than two runs scored whenever this line is told.
        if (left == 3) PrintPlayByPlayLine(Last(m_pitcher) + " gets out of a jam nicely ...");
    };

    if (r == 0) {
        // With 2 hits and 1 error this reads "No runs, 2 hits, one error."
        PrintPlayByPlayLine("No runs, " + CountWords(h, "no hits", "one hit", " hits") + ", " +
                            CountWords(e, "no errors.", "one error.", " errors."));
        runnersLeft();
    } else if (r == 1) {
        // The runners are told before the run here, so that "but ... gets a run." can follow on
        // from them.
        runnersLeft();
        // m_runs already counts this run, so a total of 1 over both sides means that nobody had
        // scored before.
        if (m_runs[0] + m_runs[1] == 1)
            PrintPlayByPlayLine(city + " scores the first run of this game.");
        else if (CoinFlip())
            PrintPlayByPlayLine("but " + city + " gets a run.");
        else
            PrintPlayByPlayLine(city + " scores a run");
    } else {
        // The higher limit is tested first: 7 runs or more are huge, 5 or 6 are big, and 2 to 4 go
        // straight to the count.
        if (r > 6)
            PrintPlayByPlayLine("WOW, what a huge inning !");
        else if (r > 4)
            PrintPlayByPlayLine("BIG inning !");
        PrintPlayByPlayLine("they score " + IntToText(r) + " runs on " + (h == 1 ? CString("one hit.") : IntToText(h) + " hits."));
    }
}

// Every path through this method makes exactly one call of NarrateSeriesStanding, because that
// call also counts the win. A new exit has to keep to this, or the series total goes wrong.
void CGame::NarrateEndOfGame() {
    // Anything but a lead of side 0 makes side 1 the winner, so the game must be decided before
    // this runs.
    int w = m_runs[0] > m_runs[1] ? 0 : 1;
    int l = 1 - w;
    int margin = std::abs(m_runs[0] - m_runs[1]);
    CString wCity = City(m_teams[w]);
    CString lCity = City(m_teams[l]);
    CString score = IntToText(m_runs[w]) + " to " + IntToText(m_runs[l]) + ".";

    PrintPlayByPlayLine(kGameOver[RandomInt(5) - 1]);

    // A margin of 8 or more needs no coin: 11 to 2 is a margin of 9 and gives "destroys", while 5
    // to 4 leaves the verb to the coin.
    auto scoreLine = [&] {
        if (margin > 7)
            PrintPlayByPlayLine(wCity + " destroys " + lCity + ", " + score);
        else if (CoinFlip())
            PrintPlayByPlayLine(wCity + " wins it, " + score);
        else
            PrintPlayByPlayLine(wCity + " beats " + lCity + ", " + score);
    };

    if (m_runs[l] > 0) {
        scoreLine();
        NarrateSeriesStanding(w, l);
        return;
    }
    // The losers have no run from here on. With several pitchers the shutout is credited to the
    // city and not to one man. The test also turns away an empty list, so entry 0 exists when it
    // is read below.
    if (m_pitchersUsed[w].GetSize() != 1) {
        if (margin > 7)
            PrintPlayByPlayLine(wCity + " destroys " + lCity + ", " + score);
        else
            PrintPlayByPlayLine(wCity + " shuts out " + lCity + ", " + score);
        NarrateSeriesStanding(w, l);
        return;
    }

    // The winners' starter pitched the whole shutout.
    scoreLine();
    CPlayer* starter = m_pitchersUsed[w][0];
    // A null entry still counts the win but skips the pitcher's own lines, which are all read
    // through this pointer.
    if (!starter) {
        NarrateSeriesStanding(w, l);
        return;
    }
    CString s = Full(starter);
    const CPitchingLine& line = starter->m_gamePitching;
    int allowed = line.m_hits;
    CString lHits = IntToText(m_hits[l]);
    // 6 hits or more are told as a number of hits, 1 to 5 as "a 3-hit shutout". Both texts end in
    // a comma because the strikeout line further down completes the sentence; the two hitless
    // cases return before it.
    if (allowed > 5) {
        PrintPlayByPlayLine(s + " shuts out " + lCity + " on " + lHits + " hits ,");
    } else if (allowed >= 1) {
        PrintPlayByPlayLine(s + " has a " + lHits + "-hit shutout,");
    } else if (line.m_walks == 0 && line.m_hitBatsmen == 0 && m_battingSpot[l] == 0 && m_errors[w] == 0) {
        // Beyond no hits, walks or hit batsmen, this needs an errorless defence and the losers'
        // batting order back at spot 0. 27 batters are three full turns of nine and end there,
        // while a 28th would move the spot on.
        PrintPlayByPlayLine(s + " HAS PITCHED A PERFECT GAME !!!!");
        for (const char* text : kPerfectGame) PrintPlayByPlayLine(text);
        NarrateSeriesStanding(w, l);
        return;
    } else {
        // No hit was allowed, but at least one of the other perfect-game conditions failed.
        PrintPlayByPlayLine(s + " HAS PITCHED A NO-HITTER !!");
        PrintPlayByPlayLine("WOW ! I DON`T BELIEVE IT !!");
        PrintPlayByPlayLine("He was really untouchable today ...");
        NarrateSeriesStanding(w, l);
        return;
    }
    PrintPlayByPlayLine("striking out " + IntToText(line.m_strikeouts) + " !");
    // The extra praise starts at 10 strikeouts.
    if (line.m_strikeouts > 9) PrintPlayByPlayLine(CoinFlip() ? "What a game he`s had !" : "What a game for him !");
    NarrateSeriesStanding(w, l);
}

// The win is counted before anything is told, so the standing includes today's game. Then one case
// is told: level, still open, or decided. Outside the postseason nothing is counted or told.
void CGame::NarrateSeriesStanding(int winner, int loser) {
    if (!m_postseasonGame) return;
    ++m_seriesWins[winner];
    int ww = m_seriesWins[winner];
    int lw = m_seriesWins[loser];
    CString wCity = City(m_teams[winner]);
    CString lCity = City(m_teams[loser]);

    if (ww == lw) {
        CString n = IntToText(ww);
        PrintPlayByPlayLine(CoinFlip() ? "The series is now tied at " + n + " ." : "They have tied the series at " + n + " .");
        NarrateExclamation();
        return;
    }
    // Below the needed number the series goes on. With 4 wins needed, a victory that makes it 2
    // against 3 is told as one game pulled back, followed by the loser's lead as "3-2".
    if (ww < m_seriesWinsNeeded) {
        if (ww > lw) {
            PrintPlayByPlayLine(wCity + " now leads the series " + IntToText(ww) + "-" + IntToText(lw) + " !");
        } else {
            PrintPlayByPlayLine(wCity + " pulls one game back, but");
            PrintPlayByPlayLine(lCity + " still leads the series " + IntToText(lw) + "-" + IntToText(ww) + " !");
        }
        return;
    }
    CString round = RoundName(m_playoffRound);
    // Winning the last round also closes the league year. Without a league object the win is told
    // like that of an earlier round, since both the round count and the year are read from
    // g_league.
    if (g_league && m_playoffRound == g_league->m_playoffRoundCount) {
        for (int i = 0; i < 3; ++i) PrintPlayByPlayLine(wCity + " wins the " + round + " !!");
        NarrateExclamation();
        NarrateExclamation();
        PrintPlayByPlayLine("And they are going crazy for joy !");
        PrintPlayByPlayLine("That's it ... " + IntToText(g_league->m_year) + " comes to a close ...");
        PrintPlayByPlayLine(wCity + " adds another chapter to the TREBANE history !!");
        PrintPlayByPlayLine("C U next year !");
        return;
    }
    // The level case has returned above, so one of the two numbers is strictly larger, and the
    // plain else can stand for side 1.
    int away = m_seriesWins[0];
    int home = m_seriesWins[1];
    if (away > home)
        PrintPlayByPlayLine(City(m_teams[0]) + " wins the " + round + " " + IntToText(away) + "-" + IntToText(home) + " !!");
    else
        PrintPlayByPlayLine(City(m_teams[1]) + " has won the " + round + " " + IntToText(home) + "-" + IntToText(away) + " !!");
    NarrateExclamation();
}
