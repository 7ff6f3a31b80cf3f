// The pitcher's introduction before his first pitch of the game. The
// starter of the home team opens the broadcast at the top of the first
// inning; a reliever gets his name and, once he has pitched a little this
// season, his numbers.

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

constexpr const char* kGameWords[7] = {"one", "two", "three", "four", "five", "six", "seven"};

// The word of a game of a series; past the seventh game it is the game's
// ordinal, so the line never lacks its number.
CString SeriesGameWord(int game) {
    // Game 3 gives "three" from index 2, while game 8 would run past the table and gives "8th"
    // instead.
    if (game >= 1 && game <= 7) return kGameWords[game - 1];
    return Ord(game);
}

// The full stop is part of the text, so callers add none. Zero would read "0 shutouts.", which is
// why the callers leave out a pitcher without one.
CString ShutoutWords(int n) { return n == 1 ? CString("one shutout.") : IntToText(n) + " shutouts."; }

// How the broadcast calls a team: "the " and its nickname, with "are", or
// its city, with "is".
struct TeamWord {
    CString name;
    // Has to agree with the name: a nickname is plural, a city singular. Lines that put a verb
    // straight after the name take it from here.
    const char* verb;
};
// A null team is allowed: both name helpers then return empty text, and the result is an empty
// name with "is".
TeamWord WordFor(const CTeam* team) {
    CString nickname = Nickname(team);
    if (!nickname.IsEmpty()) return {"the " + nickname, "are"};
    return {City(team), "is"};
}

CString Record(int wins, int losses) { return IntToText(wins) + "-" + IntToText(losses); }

}  // namespace

// Kind 0 introduces a starter, any other value a reliever. The reliever's branch returns on its
// own. The starter's part first opens the broadcast if the away side is batting, then names him
// and gives his numbers, from the postseason or from the season. Paths that get as far as his
// numbers end with PromptAndClearPane, so the user can read them before the pane is emptied.
void CGame::NarrateIntroduction(int kind) {
    CPlayer* pitcher = m_pitcher;
    if (!pitcher) return;
    // Once per game, whatever is told below.
    pitcher->m_introduced = 1;
    bool newPitcher = kind != 0;
    bool postseason = m_postseasonGame != 0;
    CTeam* fielding = m_teams[m_fieldingSide];
    CString c = City(fielding);
    CString name = Full(pitcher);
    CString sl = SubLeagueName(fielding);

    if (newPitcher) {
        switch (RandomInt(3)) {
            case 1: PrintPlayByPlayLine("The new pitcher for " + c + " : " + name + "."); break;
            case 2: PrintPlayByPlayLine("Now pitching for " + c + " : " + name + "."); break;
            default: PrintPlayByPlayLine("Taking the mound for " + c + " : " + name + "."); break;
        }
        // The innings of the season decide this even in a postseason game. Below five he gets only
        // the line with his name, and that line stays in the pane because this return skips the
        // prompt.
        if (pitcher->m_seasonPitching.m_innings < 5) return;
        const CSeasonPitching& season = pitcher->m_seasonPitching;
        const CPitchingLine& post = pitcher->m_postseasonPitching;
        // ERA, record, saves and opponents' average switch to the postseason together, so that one
        // introduction doesn't mix the two sets of numbers.
        double era = postseason ? post.m_era : season.m_era;
        int w = postseason ? post.m_wins : season.m_wins;
        int l = postseason ? post.m_losses : season.m_losses;
        int s = postseason ? post.m_saves : season.m_saves;
        double against = postseason ? post.m_averageAgainst : season.m_averageAgainst;
        if (CoinFlip()) {
            PrintPlayByPlayLine((postseason ? "In postseason he has an ERA of " : "He has an ERA of ") + FormatFixed(era, 2) + ",");
            CString list;
            if (w != 0) list = Counted(w, " win,", " wins,");
            if (l != 0) list += Counted(l, " loss,", " losses,");
            if (s != 0) list = Counted(s, " save.", " saves.");
            if (!list.IsEmpty()) PrintPlayByPlayLine("with " + list);
        } else {
            PrintPlayByPlayLine("He has an ERA of " + FormatFixed(era, 2) + ",");
            PrintPlayByPlayLine("and opponents are batting " + FormatFixed(against, 3) + " against him.");
        }
        // The saves rank is the season's, and so are the saves it quotes.
        int r = pitcher->m_categoryRanks[7];
        // Only the top five are worth a line; a rank of 0 or one beyond 5 says nothing. Rank 3
        // with 20 saves reads "He is 3rd in saves in the ... with 20 !".
        if (r >= 1 && r <= 5) {
            CString saves = IntToText(season.m_saves);
            if (r == 1)
                PrintPlayByPlayLine("He leads the " + sl + " in saves with " + saves + " !");
            else
                PrintPlayByPlayLine("He is " + Ord(r) + " in saves in the " + sl + " with " + saves + " !");
        }
        PromptAndClearPane();
        return;
    }

    // The starter. The broadcast opens when the away side comes to bat.
    if (m_battingSide == 0) {
        // One of three openings follows: a postseason game tells the state of the series, the
        // All-Star Game gets only its welcome, and an ordinary game tells the teams' records and
        // the crowd.
        if (postseason) {
            CString word = SeriesGameWord(m_seriesGameNumber);
            PrintPlayByPlayLine(CoinFlip() ? "Welcome to game " + word : "Let`s get ready for game " + word);
            PrintPlayByPlayLine("of the " + RoundName(m_playoffRound) + " !!");
            // Rounds count from 1, as RoundName expects. Without a league this is false, so the
            // lines below speak of advancing rather than of the title.
            bool lastRound = g_league && m_playoffRound == g_league->m_playoffRoundCount;
            // Before the first game neither side has a win, so there is no state of the series to
            // tell.
            if (m_seriesGameNumber >= 2) {
                int a = m_seriesWins[0];
                int h = m_seriesWins[1];
                if (a == h) {
                    PrintPlayByPlayLine("The series is tied at " + IntToText(a) + " .");
                    // With the wins level, only the last possible game decides the series for
                    // whoever wins it; in a best of seven that is game 7 at 3-3.
                    if (m_lastGameOfSeries) {
                        if (lastRound) {
                            PrintPlayByPlayLine("So the winner of this one takes it all !");
                        } else {
                            PrintPlayByPlayLine("So the winner will advance");
                            PrintPlayByPlayLine("to the " + RoundName(m_playoffRound + 1) + " !!");
                        }
                    }
                } else {
                    // The index is the side, 0 for away and 1 for home, and serves both
                    // m_seriesWins and m_teams. Wins of 1 and 3 make the home side the leader with
                    // lw 3 and ow 1, told as "3-1".
                    int leader = a > h ? 0 : 1;
                    int lw = m_seriesWins[leader];
                    int ow = m_seriesWins[1 - leader];
                    CString leaderCity = City(m_teams[leader]);
                    PrintPlayByPlayLine(leaderCity + " leads the series " + Record(lw, ow) + " !");
                    // One win short of the series: with 4 wins needed, a leader at 3 can finish it
                    // today. A leader at 2 gets only the line with the standing.
                    if (lw + 1 == m_seriesWinsNeeded) {
                        PrintPlayByPlayLine("So if " + leaderCity + " wins this one,");
                        if (!lastRound)
                            PrintPlayByPlayLine("they`ll advance to the " + RoundName(m_playoffRound + 1) + " !!");
                        else
                            PrintPlayByPlayLine("they`ll be WORLD CHAMPIONS !!");
                    }
                }
            }
        } else if (m_gameNumber == ALL_STAR_GAME) {
            // The park's name is a fixed-width field that may lack a terminator, so it is read
            // through Bounded. A missing park leaves the name empty.
            CString park = m_park ? Bounded(m_park->m_name, sizeof m_park->m_name) : CString();
            PrintPlayByPlayLine("Welcome to " + park + ",");
            PrintPlayByPlayLine("for the " + IntToText(g_league ? g_league->m_year : 0) + " TREBANE All-Star Game !!");
        } else {
            CString park = m_park ? Bounded(m_park->m_name, sizeof m_park->m_name) : CString();
            switch (RandomInt(3)) {
                case 1: PrintPlayByPlayLine("Welcome to Trebane Baseball !"); break;
                case 2: PrintPlayByPlayLine("Welcome to a great day at " + park + " !"); break;
                default: PrintPlayByPlayLine("Welcome to " + park + " !"); break;
            }
            CTeam* away = m_teams[0];
            CTeam* home = m_teams[1];
            TeamWord a = WordFor(away);
            TeamWord h = WordFor(home);
            switch (RandomInt(3)) {
                case 1: PrintPlayByPlayLine("The game between " + a.name + " and " + h.name + " begins soon ..."); break;
                case 2: PrintPlayByPlayLine(h.name + " will host " + a.name + " today ..."); break;
                default: PrintPlayByPlayLine("Todays game is " + a.name + " at " + h.name + " ..."); break;
            }
            // WordFor copes with a missing team, but the records below are read straight through
            // both pointers.
            if (home && away) {
                // Only the home team's record at home counts, so this is the first game in its own
                // park: a team that has already played on the road still gets its opening day.
                if (home->m_homeWins == 0 && home->m_homeLosses == 0) {
                    PrintPlayByPlayLine("It's opening day in " + City(home) + " !!!");
                } else {
                    switch (RandomInt(3)) {
                        case 1:
                            // Each team is shown by the half of its record that fits today's game:
                            // the visitors on the road, the hosts at home.
                            PrintPlayByPlayLine(a.name + " has a record of " + Record(away->m_awayWins, away->m_awayLosses) +
                                                " on the road,");
                            PrintPlayByPlayLine("and " + h.name + " is " + Record(home->m_homeWins, home->m_homeLosses) +
                                                " at home.");
                            break;
                        case 2:
                            PrintPlayByPlayLine(a.name + " " + a.verb + " " + Record(away->m_wins, away->m_losses) + ", " +
                                                Ord(away->m_divisionPosition) + " place in their division,");
                            PrintPlayByPlayLine("and " + h.name + " " + h.verb + " " + Record(home->m_wins, home->m_losses) +
                                                ", " + Ord(home->m_divisionPosition) + " place in theirs.");
                            break;
                        default: {
                            // Team numbers index the season series; an
                            // unnumbered team has met nobody yet.
                            auto vs = [](const uint8_t* table, int number) {
                                // The number itself is the index, not the number less one, so a
                                // table needs at least 41 entries for team 40.
                                return number >= 1 && number <= 40 ? table[number] : 0;
                            };
                            // Both counts are from the away team's side: its wins and its losses
                            // against the home team.
                            int w = vs(away->m_winsVsTeam, home->m_number);
                            int l = vs(away->m_lossesVsTeam, home->m_number);
                            // Has to come before the test for a tie, since 0 and 0 are equal too
                            // and would be told as a series tied at 0.
                            if (w + l == 0) {
                                PrintPlayByPlayLine("Both teams meet for the first time this season.");
                            } else if (w == l) {
                                PrintPlayByPlayLine("The series between both teams is tied at " + IntToText(l) + ".");
                            } else if (w > l) {
                                PrintPlayByPlayLine(a.name + " leads the season series against " + h.name + ", " + Record(w, l));
                            } else {
                                PrintPlayByPlayLine("The season series between both teams ...");
                                // The leader's own tables are read here so that its wins come
                                // first: away counts of 2 and 4 should appear as "4-2". This
                                // relies on both teams' tables being kept in step, or the record
                                // could contradict the branch that was taken.
                                PrintPlayByPlayLine("is led by " + h.name + ", " +
                                                    Record(vs(home->m_winsVsTeam, away->m_number),
                                                           vs(home->m_lossesVsTeam, away->m_number)) +
                                                    ".");
                            }
                            break;
                        }
                    }
                }
            }
            CString n = IntToText(m_attendance);
            switch (RandomInt(3)) {
                case 1: PrintPlayByPlayLine(n + " fans have come to the ballpark today."); break;
                case 2: PrintPlayByPlayLine("A crowd of " + n + " is on hand tonight."); break;
                default: PrintPlayByPlayLine(n + " people are going to watch this game."); break;
            }
            if (m_sellout) PrintPlayByPlayLine("That's a sellout !");
        }
    }

    // From here on the lines serve both starters. The visitors' starter comes when the home side
    // bats, so his introduction begins here without a welcome.
    switch (RandomInt(3)) {
        case 1:
            PrintPlayByPlayLine(name + " gets the start ");
            PrintPlayByPlayLine("for " + c + " today.");
            break;
        case 2:
            PrintPlayByPlayLine("The starting pitcher for " + c + " today :");
            // The CString around the literal is needed: m_throws is a single character, and adding
            // it to a plain literal would move the pointer instead of joining text. A left-hander
            // gives "LHP".
            PrintPlayByPlayLine(pitcher->m_throws + CString("HP ") + name + ".");
            break;
        default: PrintPlayByPlayLine(name + " is starting for " + c + "."); break;
    }

    // "Also" leans on the line with ERA and record, so call this only after that line. Zero
    // shutouts print nothing.
    auto shutouts = [&](int n) {
        if (n == 0) return;
        PrintPlayByPlayLine((CoinFlip() ? "He also pitched " : "He also has ") + ShutoutWords(n));
    };

    if (postseason) {
        const CPitchingLine& post = pitcher->m_postseasonPitching;
        int g = post.m_gamesStarted;
        // Today's start must already be counted in m_gamesStarted: 1 means this very game, and
        // there are no earlier starts to report on. With 2 he is "starting for the 2nd time".
        if (g == 1) {
            PrintPlayByPlayLine("This is his first start in postseason.");
        } else {
            PrintPlayByPlayLine(CoinFlip() ? "This is start number " + IntToText(g) + " for him in the playoffs."
                                           : "He`s starting for the " + Ord(g) + " time this postseason.");
            PrintPlayByPlayLine(CoinFlip() ? "His postseason numbers :" : "Here`s how he performed in the playoffs :");
            PrintPlayByPlayLine("He has an ERA of " + FormatFixed(post.m_era, 2) + " and a record of " +
                                Record(post.m_wins, post.m_losses) + ".");
            shutouts(post.m_shutouts);
        }
        PromptAndClearPane();
        // Season numbers, ranks and the month's form are left out in the postseason.
        return;
    }

    const CSeasonPitching& season = pitcher->m_seasonPitching;
    int g = season.m_gamesStarted;
    // As in the postseason, the count includes today, so at 1 the introduction ends before the
    // ERA, the ranks and the month.
    if (g == 1) {
        PrintPlayByPlayLine(CoinFlip() ? "This is his first start this season." : "He`s starting for the first time this year.");
        PromptAndClearPane();
        return;
    }
    PrintPlayByPlayLine(CoinFlip() ? "This is start number " + IntToText(g) + " for him."
                                   : "He`s starting for the " + Ord(g) + " time this year.");
    PrintPlayByPlayLine("He has an ERA of " + FormatFixed(season.m_era, 2) + " and a record of " +
                        Record(season.m_wins, season.m_losses) + ".");
    shutouts(season.m_shutouts);

    // Slots 4 and 5 hold the ranks in ERA and wins, and 0 means there is none to tell. Unlike the
    // reliever's saves, a rank has no upper limit here.
    int rE = pitcher->m_categoryRanks[4];
    int rW = pitcher->m_categoryRanks[5];
    if (rE != 0) {
        CString line = rE == 1 ? "He leads the " + sl + " in ERA." : "He has the " + Ord(rE) + " best ERA in the " + sl + ".";
        // The wins line below goes on in lower case, so the full stop becomes a comma: "... best
        // ERA in the ...," and then "he`s 2nd in wins, too !". The line always has text at this
        // point, so its last position exists.
        if (rW != 0) line.SetAt(line.GetLength() - 1, ',');
        PrintPlayByPlayLine(line);
    }
    if (rW != 0) {
        // The short form without the sub-league's name works only after the ERA line, which has
        // just named it. On its own, the wins rank needs a full sentence.
        if (rE != 0)
            PrintPlayByPlayLine("he`s " + Ord(rW) + " in wins, too !");
        else if (rW == 1)
            PrintPlayByPlayLine("He leads the " + sl + " in wins !");
        else
            PrintPlayByPlayLine("He is " + Ord(rW) + " in the " + sl + " in wins !");
    }

    // A good month: March and April share a line, September and October
    // too; the other months of the year say nothing.
    int month = g_league ? g_league->m_month : 0;
    // Stays -1 for a month without a line, and also without a league, where the month is 0; the
    // split is then not looked up at all.
    int split = -1;
    if (month == 3 || month == 4) split = CPlayer::SPLIT_MAR_APR;
    // May to August map to offsets 0 to 3, so their four split constants must stay consecutive and
    // in calendar order. July, month 7, is SPLIT_MAY + 2.
    if (month >= 5 && month <= 8) split = CPlayer::SPLIT_MAY + (month - 5);
    if (month == 9) split = CPlayer::SPLIT_SEP_OCT;
    if (split >= 0) {
        const CPitchingLine& line = pitcher->m_pitchingSplits[split];
        // A good month takes at least three wins and an ERA strictly below the one in his overall
        // ratings, as a lower ERA is better. An equal ERA says nothing.
        if (line.m_wins > 2 && line.m_era < pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_era) {
            PrintPlayByPlayLine(CoinFlip() ? "This month was a succesful one for him," : "He`s had a pretty succesful month,");
            PrintPlayByPlayLine("with a record of " + Record(line.m_wins, line.m_losses) + " and an ERA of " +
                                FormatFixed(line.m_era, 2) + " !!");
            if (line.m_shutouts != 0) PrintPlayByPlayLine("He also pitched " + ShutoutWords(line.m_shutouts));
        }
    }
    PromptAndClearPane();
}
