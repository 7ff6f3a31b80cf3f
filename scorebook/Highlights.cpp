// The news a counted game leaves behind: big games of the players in their
// team's news and, from higher marks on, in the league news and the league's
// lists; career milestones in the league news.

#include "data/League.h"
#include "data/News.h"
#include "game/Game.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"

namespace {

// The table rows below pair a career total with the text that follows the player's name. The text
// starts with a space because it is joined straight onto the name.
struct Milestone {
    int before;  // the career total one short of the mark
    const char* text;
};

const Milestone kHomeRunMilestones[] = {
    {499, " hits his 500th career homer !!"},
    {599, " hits his 600th career homer !!"},
    {699, " hits his 700th career homer !!"},
    {799, " hits his 800th career homer !!"},
};

const Milestone kHitMilestones[] = {
    {1999, " gets his 2000th career hit !!"}, {2499, " gets his 2500th career hit !!"},
    {2999, " gets his 3000th career hit !!"}, {3499, " gets his 3500th career hit !!"},
    {3999, " gets his 4000th career hit !!"},
};

const char* const kHomeRunVerbs[3] = {"slams", "hits", "crushes"};

}  // namespace

// Nothing in here marks a game as told, so calling it once per game is up to the caller. The marks
// are tested one by one and a higher one does not replace a lower: a player with 6 hits gets the
// line in his team's news, the line in the league news and an entry in the league's list.
void CGame::WritePostGameHighlights() {
    // Only a finished game that counts makes news; exhibitions, the all-star
    // game and quit games leave none.
    if (!m_gameOver || m_notCounted) return;
    const CString date = "1 " + DateText() + ", ";
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        CTeam* other = m_teams[1 - side];
        if (!team) continue;
        // The member keeps its value after the return: it ends as the last of the two teams that
        // is not null.
        m_decisionTeam = team;
        // Without a second team the lines are still written, with nothing where the opponent's
        // name goes.
        const CString opponent = other ? FieldText(other->m_city, sizeof(other->m_city)) : CString();
        const CString abbreviation = FieldText(team->m_abbreviation, sizeof(team->m_abbreviation));
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p) continue;
            const CString name = PlayerFullName(p);
            // League lines name the team before the player. The prefix is complete here, so the
            // league messages below add only what follows the name.
            const CString league = "1    " + abbreviation + ": " + name;
            const CBattingLine& b = p->m_gameBatting;
            const CPitchingLine& g = p->m_gamePitching;
            const int h = b.m_hits, ab = b.m_atBats, d = b.m_doubles, t = b.m_triples, hr = b.m_homeRuns;
            const int r = b.m_runs, rbi = b.m_rbi, k = g.m_strikeouts;

            if (h > 3) team->AppendNews("1    " + name + " has " + IntToText(h) + " hits against " + opponent + ".");
            // Hits include doubles, triples and homers, so what remains after taking these off is
            // the singles: 4 hits with one double, one triple and one homer leave 1, and the cycle
            // is complete.
            if (h - d - t - hr > 0 && d > 0 && t > 0 && hr > 0) {
                team->AppendNews("1    " + name + " hits for the cycle againts " + opponent + " !");
                g_league->AppendNews(league + " hits for the cycle againts " + opponent + " !");
            }
            if (hr > 0) {
                const int before = p->CareerHomeRuns() - hr;
                for (const Milestone& m : kHomeRunMilestones)
                    if (before == m.before) g_league->AppendNews(league + m.text);
            }
            if (h > 0) {
                const int before = p->CareerHits() - h;
                for (const Milestone& m : kHitMilestones)
                    if (before == m.before) g_league->AppendNews(league + m.text);
            }
            if (h > 5) {
                g_league->AppendNews(league + " has " + IntToText(h) + " hits againts " + opponent + ".");
                AppendSixHitGameList(date + IntToText(h) + " H in " + IntToText(ab) + " AB, " + name + " (" +
                                     abbreviation + "), " + IntToText(hr) + " HR, " + IntToText(rbi) + " RBI");
            }
            // RandomInt(3) has to give 1 to 3 for the index to stay within the three verbs. The
            // draw is made for each player on the roster, with or without a homer, so moving it
            // under the tests below would change how many random numbers a game uses. The team's
            // line and the league's line share the verb.
            const CString verb = kHomeRunVerbs[RandomInt(3) - 1];
            if (hr > 1)
                team->AppendNews("1    " + name + " " + verb + " " + IntToText(hr) + " homers againts " + opponent + ".");
            if (hr > 2) {
                g_league->AppendNews(league + " " + verb + " " + IntToText(hr) + " homers againts " + opponent + ".");
                AppendThreeHomerGameList(date + IntToText(hr) + " HR, " + name + " (" + abbreviation + "), " +
                                         IntToText(rbi) + " RBI");
            }
            // The coin is flipped anew for each line, so the team's and the league's news can word
            // the same feat differently. Below the mark none is flipped: 5 runs driven in take one
            // flip, 8 take two.
            auto rbiText = [&](bool drives) {
                return drives ? " drives in " + IntToText(rbi) + " runs against " + opponent + "."
                              : " has " + IntToText(rbi) + " RBI againts " + opponent + ".";
            };
            if (rbi > 4) team->AppendNews("1    " + name + rbiText(CoinFlip()));
            if (rbi > 7) g_league->AppendNews(league + rbiText(CoinFlip()));
            if (r > 3) team->AppendNews("1    " + name + " scores " + IntToText(r) + " runs againts " + opponent + ".");
            auto strikeoutText = [&](bool strikesOut) {
                return strikesOut ? " strikes out " + IntToText(k) + " againts " + opponent + "."
                                  : " fans " + IntToText(k) + " batters againts " + opponent + ".";
            };
            if (k > 10) team->AppendNews("1    " + name + strikeoutText(CoinFlip()));
            if (k > 14) {
                g_league->AppendNews(league + strikeoutText(CoinFlip()));
                // Innings and thirds are joined by a point, so 8 innings and 2 thirds read 8.2 IP,
                // which is not a decimal fraction.
                AppendFifteenStrikeoutList(date + IntToText(k) + " Ks, " + name + " (" + abbreviation + "), " +
                                           IntToText(g.m_innings) + "." + IntToText(g.m_thirds) + " IP, " +
                                           IntToText(g.m_hits) + " HA, " + IntToText(g.m_earnedRuns) + " ER, " +
                                           IntToText(g.m_walks) + " BB");
            }
        }
    }
}
