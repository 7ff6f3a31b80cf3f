// The awards: Player of the Week, Pitcher and Batter of the Month, and the
// pitcher and batter of the year, chosen per sub-league by fixed scores.

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "season/SeasonEvents.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// The best candidate so far and his team; ties keep the one found first.
struct CBest {
    // Null until a first candidate is considered. His own m_gameScore serves as the score to beat,
    // so no copy of it is kept here.
    CPlayer* player = nullptr;
    // Stays 0 while there is no candidate, and the announcements refuse team 0.
    int team = 0;

    // Writes the score into the player, over any score from an earlier selection, and then
    // compares. The first candidate is taken whatever his score, even a negative one. With scores
    // of 40, 55 and 55 the second man stays the best.
    void Consider(CPlayer* p, double score, int number) {
        p->m_gameScore = score;
        if (!player || score > player->m_gameScore) {
            player = p;
            team = number;
        }
    }
};

// Every organisation player of the sub-league's teams, in team number and
// slot order, with his team number and his team's games played.
template <class F>
void ForEachCandidate(const CSubLeague& sub, F visit) {
    // A first team of 0 means no teams, and the visitor is not called.
    for (int number = sub.m_firstTeam; number <= sub.m_lastTeam && number > 0; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) visit(team->m_roster[i], number, team->m_gamesPlayed);
        // The visitors keep pointers to players beyond this point, so the players must outlive the
        // team object they were reached through.
        delete team;
    }
}

CString Name(const CPlayer& p) { return p.FirstName() + " " + p.LastName(); }

CString AbbreviationOf(const CTeam& team) { return BoundedField(team.m_abbreviation, sizeof team.m_abbreviation); }

// Takes the sub-league's number counted from 1, while the array counts from 0. Callers check the
// range of 1 to 2 first.
CString SubLeagueName(int s) { return BoundedField(g_league->m_subLeagues[s - 1].m_name, 25); }

// A team loaded for its news and saved again, so that its news day memo
// keeps the day heading it has just written.
class CNewsTeam {
public:
    explicit CNewsTeam(int number) : m_number(number) {
        m_team = new CTeam;
        m_team->Load(number);
    }
    // Saving happens when the object goes out of scope, so news added through it is stored on each
    // way out of the block.
    ~CNewsTeam() {
        m_team->Save(m_number);
        delete m_team;
    }
    // A copy would save and delete the same team a second time.
    CNewsTeam(const CNewsTeam&) = delete;
    CNewsTeam& operator=(const CNewsTeam&) = delete;
    CTeam& operator*() { return *m_team; }
    CTeam* operator->() { return m_team; }

private:
    CTeam* m_team;
    int m_number;
};

// The text for many must bring its own leading space: 3 with " games" gives "3 games", while 1
// gives the wording for one as it stands, without a digit.
CString CountText(int n, const char* one, const char* many) { return n == 1 ? CString(one) : IntToText(n) + many; }

}  // namespace

// Reads a fixed-width text field that has no closing zero when it is full. It stops at the first
// zero or after size characters, so size must not be larger than the field.
CString BoundedField(const char* field, int size) {
    int length = 0;
    while (length < size && field[length] != 0) ++length;
    return CString(field, length);
}

CString TeamCity(const CTeam& team) { return BoundedField(team.m_city, sizeof team.m_city); }

// The digit after the point counts thirds, not tenths: 7 innings and 2 thirds read "7.2", and 7
// full innings read "7".
CString InningsPitchedText(int innings, int thirds) {
    return thirds != 0 ? IntToText(innings) + "." + IntToText(thirds) : IntToText(innings);
}

double ScoringEra(double era) { return era == 0 ? 0.1 : era; }

// ---------------------------------------------------------------------------
// The week

void CLeague::SelectPlayersOfTheWeek() {
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        CBest best;
        ForEachCandidate(m_subLeagues[s], [&](CPlayer* p, int number, int) {
            const CBattingLine& bat = p->m_battingSplits[CPlayer::SPLIT_LAST_WEEK];
            const CPitchingLine& pit = p->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK];
            // Either bar is enough, whatever the player's role: 16 at-bats or 2 starts in the
            // week. A man with 15 at-bats and 1 start is passed over.
            if (bat.m_atBats <= 15 && pit.m_gamesStarted <= 1) return;
            // Pitchers and batters compete for the same award, so both scores share one scale. Two
            // wins, a shutout and 3 earned runs give 44 + 15 - 3 = 56. Ten hits, 2 homers and 8
            // RBI at .400 and .700 give 30 * 1.1 * 1.3 = 42.9.
            const double score = p->m_isPitcher
                                     ? 22.0 * pit.m_wins + 15.0 * pit.m_shutouts - pit.m_earnedRuns
                                     : (2.0 * bat.m_hits + bat.m_homeRuns + bat.m_rbi) * (bat.m_average + bat.m_sluggingPct) * 1.3;
            best.Consider(p, score, number);
        });
        // Called even when nobody qualified; the announcement then gets a null player and returns
        // at once.
        AnnouncePlayerOfTheWeek(best.player, best.team, s + 1);
    }
}

// Writes the award to the league's news and the club's news and raises the player's award counter,
// so it must run once per award. The checks come before the club is loaded, so a refused call
// changes nothing.
void AnnouncePlayerOfTheWeek(CPlayer* p, int number, int subLeague) {
    if (!p || number == 0 || subLeague < 1 || subLeague > 2) return;
    CNewsTeam team(number);
    CLeague& league = *g_league;
    league.AppendNews(" ");
    league.AppendNews("6 " + SubLeagueName(subLeague) + "-Player of the Week : ");
    league.AppendNews("1    " + PositionAbbrev(p->m_position) + " " + Name(*p) + " (" + AbbreviationOf(*team) + ") !!");
    team->AppendNews("1    " + Name(*p) + " was named Player of the Week !!");
    // The player's figures go word for word to the league and to his club; just the headings
    // differ.
    auto both = [&](const CString& line) {
        league.AppendNews(line);
        team->AppendNews(line);
    };
    if (p->m_isPitcher) {
        ++p->m_weekAwardsPitching;
        const CPitchingLine& pit = p->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK];
        const CString wins = CountText(pit.m_wins, "one game", " games");
        const CString innings = InningsPitchedText(pit.m_innings, pit.m_thirds);
        // Shutouts are mentioned only when there are some, so the sentence does not speak of 0
        // shutouts.
        if (pit.m_shutouts > 0)
            both("1    He won " + wins + ", with " + CountText(pit.m_shutouts, "one shutout", " shutouts") + ", pitched " +
                 innings + " innings");
        else
            both("1    He won " + wins + ", pitched " + innings + " innings");
        // Continues the sentence begun in the line before, so the two must stay together and in
        // this order.
        both("1    with an ERA of " + FormatFixed(pit.m_era, 2) + ", fanning " + IntToText(pit.m_strikeouts) + ".");
    } else {
        ++p->m_weekAwardsBatting;
        const CBattingLine& bat = p->m_battingSplits[CPlayer::SPLIT_LAST_WEEK];
        CString line = "1    He batted " + FormatFixed(bat.m_average, 3) + " in " + IntToText(bat.m_atBats) + " AB, ";
        if (bat.m_homeRuns > 0)
            line += "with " + IntToText(bat.m_homeRuns) + " HR and " + IntToText(bat.m_rbi) + " RBI.";
        else
            line += " with " + IntToText(bat.m_rbi) + " RBI.";
        both(line);
    }
    league.AppendNews(" ");
}

// ---------------------------------------------------------------------------
// The month

void CLeague::SelectPlayersOfTheMonth() {
    // Months 5 to 10 map to k from 0 to 5 and to splits 2 to 7. June, month 6, gives k = 1 and
    // split 3. In other months there is no award.
    if (m_month < 5 || m_month > 10) return;
    const int k = m_month - 5;
    const int split = k + 2;
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        // Pitchers and batters are ranked apart here, so their scores need not be comparable.
        CBest pitcher, batter;
        ForEachCandidate(m_subLeagues[s], [&](CPlayer* p, int number, int) {
            if (p->m_isPitcher) {
                const CPitchingLine& pit = p->m_pitchingSplits[split];
                // Three starts are required, which leaves out pitchers used purely in relief.
                if (pit.m_gamesStarted < 3) return;
                // An ERA of 2.50 with a 4-1 record and one shutout gives 64 + 80 - 5 + 5 = 144.
                pitcher.Consider(p, 4.0 / ScoringEra(pit.m_era) * 40 + 20.0 * pit.m_wins - 5.0 * pit.m_losses + 5.0 * pit.m_shutouts,
                                 number);
            } else {
                const CBattingLine& bat = p->m_battingSplits[split];
                if (bat.m_plateAppearances < 65) return;
                // Each hit counts once here, where the weekly score counts it twice, so homers and
                // RBI weigh more against hits.
                batter.Consider(p, (1.0 * bat.m_hits + bat.m_homeRuns + bat.m_rbi) * (bat.m_average + bat.m_sluggingPct) * 1.3,
                                number);
            }
        });
        // The two awards are announced together: if a sub-league has no qualified pitcher or no
        // qualified batter, neither is given.
        AnnouncePlayersOfTheMonth(pitcher.player, pitcher.team, batter.player, batter.team, s + 1, k);
    }
}

void AnnouncePlayersOfTheMonth(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague, int month) {
    if (!pitcher || !batter || pitcherTeam == 0 || batterTeam == 0 || subLeague < 1 || subLeague > 2) return;
    // Reads the scores that the selection left in the players, so nothing may overwrite
    // m_gameScore in between. A score of exactly 0, such as that of a batter without a hit or an
    // RBI, cancels both awards.
    if (month < 0 || month > 5 || pitcher->m_gameScore == 0 || batter->m_gameScore == 0) return;
    // Must use the same offset as the selection, or the news would quote another month than the
    // one that was judged.
    const int split = month + 2;
    CLeague& league = *g_league;
    const CString sl = SubLeagueName(subLeague);
    {
        // Each award has its own block so that the pitcher's club is saved before the batter's is
        // loaded. If both men play for one club, the second load then finds the first award's news
        // instead of later saving over it.
        CNewsTeam team(pitcherTeam);
        const CPitchingLine& pit = pitcher->m_pitchingSplits[split];
        league.AppendNews(" ");
        league.AppendNews("6 " + sl + "-Pitcher of the Month : ");
        league.AppendNews("1    " + Name(*pitcher) + " (" + AbbreviationOf(*team) + ") !!");
        team->AppendNews("1    " + Name(*pitcher) + " was named " + sl + "-Pitcher of the Month !");
        ++pitcher->m_pitcherOfMonthAwards;
        CString line = "1    He had a record of " + IntToText(pit.m_wins) + "-" + IntToText(pit.m_losses) + " in " +
                       IntToText(pit.m_gamesStarted) + " games started, with an ERA of " + FormatFixed(pit.m_era, 2);
        // Either ending closes the sentence: the shutouts when there are some, otherwise just the
        // full stop.
        line += pit.m_shutouts > 0 ? " and " + IntToText(pit.m_shutouts) + " shutouts." : CString(".");
        league.AppendNews(line);
        team->AppendNews(line);
    }
    {
        CNewsTeam team(batterTeam);
        const CBattingLine& bat = batter->m_battingSplits[split];
        league.AppendNews("6 " + sl + "-Batter of the Month : ");
        league.AppendNews("1    " + Name(*batter) + " (" + AbbreviationOf(*team) + ") !!");
        team->AppendNews("1    " + Name(*batter) + " was named " + sl + "-Batter of the Month !!");
        ++batter->m_batterOfMonthAwards;
        const CString line = "1    He batted " + FormatFixed(bat.m_average, 3) + " in " + IntToText(bat.m_atBats) + " AB, with " +
                             IntToText(bat.m_homeRuns) + " homers and " + IntToText(bat.m_rbi) + " RBI.";
        league.AppendNews(line);
        team->AppendNews(line);
    }
    league.AppendNews("");
}

// ---------------------------------------------------------------------------
// The year

void CLeague::SelectPlayersOfTheYear() {
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        CBest pitcher, batter;
        ForEachCandidate(m_subLeagues[s], [&](CPlayer* p, int number, int games) {
            const CSeasonBatting& bat = p->m_seasonBatting;
            const CSeasonPitching& pit = p->m_seasonPitching;
            // One of the two bars must be passed, measured against the games of the player's own
            // team. After 162 games that means 503 plate appearances, as 3.1 * 162 is 502.2, or 21
            // starts, as 162 / 8 is 20.25. The role is not looked at until afterwards.
            if (!(bat.m_plateAppearances > 3.1 * games || pit.m_gamesStarted > games / 8.0)) return;
            // The ERA weighs more than in the monthly score: 3.00 with a 20-8 record gives 120 +
            // 260 - 8 = 372. For a batter, 180 hits, 30 homers and 100 RBI at .300 and .550 give
            // (120 + 30 + 130) * 0.85 = 238.
            if (p->m_isPitcher)
                pitcher.Consider(p, 4.0 / ScoringEra(pit.m_era) * 90 + 13.0 * pit.m_wins - pit.m_losses, number);
            else
                batter.Consider(p, (bat.m_hits / 1.5 + bat.m_homeRuns + 1.3 * bat.m_rbi) * (bat.m_average + bat.m_sluggingPct),
                                number);
        });
        AnnouncePlayersOfTheYear(pitcher.player, pitcher.team, batter.player, batter.team, s + 1);
    }
}

namespace {
// The season's row of his career, the one the rollover fills; none when all
// are taken.
template <class Row, int N>
void MarkYearAward(Row (&rows)[N]) {
    // Marks the first empty row and stops, so this has to happen before the rollover fills that
    // row; afterwards the mark would land on the next one.
    for (Row& row : rows)
        if (row.IsEmpty()) {
            row.m_wonYearAward = 1;
            return;
        }
}
}  // namespace

// Announces both awards or neither, as for the month, but also writes them to the league's
// history. The award counters and history rows are changed here, so a repeated call would count
// the award twice.
void AnnouncePlayersOfTheYear(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague) {
    if (!pitcher || !batter || pitcherTeam == 0 || batterTeam == 0 || subLeague < 1 || subLeague > 2) return;
    if (pitcher->m_gameScore == 0 || batter->m_gameScore == 0) return;
    CLeague& league = *g_league;
    const CString sl = SubLeagueName(subLeague);
    // For lines that the league's news and its history share; the clubs get theirs separately.
    auto newsAndHistory = [&](const CString& line) {
        league.AppendNews(line);
        league.AppendHistory(line);
    };
    {
        // The block ends before the batter's club is loaded, so that a club with both winners
        // keeps both pieces of news.
        CNewsTeam team(pitcherTeam);
        const CSeasonPitching& pit = pitcher->m_seasonPitching;
        // The league names its own awards, so the heading is built from its fixed-width name
        // field. The club's news below uses a plain wording instead.
        const CString heading = "6 " + sl + " " + BoundedField(league.m_pitcherAwardName, 50) + " : ";
        const CString winner = "1    " + Name(*pitcher) + " (" + AbbreviationOf(*team) + ") !!";
        league.AppendNews(" ");
        league.AppendNews(heading);
        league.AppendNews(winner);
        league.AppendHistory(" ");
        league.AppendHistory(heading);
        league.AppendHistory(winner);
        team->AppendNews("1    " + Name(*pitcher) + " was named " + sl + "-Pitcher of the year !");
        // One counter serves both roles; the mark in the pitching or batting history tells which
        // award it was.
        ++pitcher->m_yearAwards;
        MarkYearAward(pitcher->m_pitchingHistory);
        CString record = "1    He had a record of " + IntToText(pit.m_wins) + "-" + IntToText(pit.m_losses) + " with an ERA of " +
                         FormatFixed(pit.m_era, 2);
        record += pit.m_shutouts > 0 ? " and " + IntToText(pit.m_shutouts) + " shutouts." : CString(".");
        // The record goes to the league's news and history but not to the club, which gets just
        // the line about starts and innings.
        newsAndHistory(record);
        const CString starts = "1    In " + IntToText(pit.m_gamesStarted) + " games started, he pitched " +
                               InningsPitchedText(pit.m_innings, pit.m_thirds) + " innings, fanning " + IntToText(pit.m_strikeouts) +
                               " and walking " + IntToText(pit.m_walks) + " batters.";
        newsAndHistory(starts);
        team->AppendNews(starts);
    }
    {
        CNewsTeam team(batterTeam);
        const CSeasonBatting& bat = batter->m_seasonBatting;
        const CString heading = "6 " + sl + " " + BoundedField(league.m_batterAwardName, 50) + " : ";
        const CString winner = "1    " + Name(*batter) + " (" + AbbreviationOf(*team) + ") !!";
        league.AppendNews(heading);
        league.AppendNews(winner);
        league.AppendHistory(heading);
        league.AppendHistory(winner);
        team->AppendNews("1    " + Name(*batter) + " was named " + sl + "-Batter of the Year !!");
        ++batter->m_yearAwards;
        // Marks the batting history, whose number of rows the template takes from the array
        // itself.
        MarkYearAward(batter->m_battingHistory);
        const CString line = "1    He batted " + FormatFixed(bat.m_average, 3) + " in " + IntToText(bat.m_atBats) + " AB, with " +
                             IntToText(bat.m_homeRuns) + " homers and " + IntToText(bat.m_rbi) + " RBI.";
        newsAndHistory(line);
        team->AppendNews(line);
    }
    // The closing blank line follows both awards in the news and in the history, setting this
    // sub-league apart from what comes next.
    league.AppendNews("");
    league.AppendHistory("");
}
