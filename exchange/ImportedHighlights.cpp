// The news of an imported game: notable games, career milestones, the
// history lists, hitting streaks and the injury reports.

#include "data/Injury.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "game/InjuryText.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"

namespace {

// Turns the lines in g_importedGameLines into news. For each line with a known player it tests the
// game's batting and pitching figures against fixed thresholds, then his career totals and streak,
// then any injury. Lines go to the news of the player's own team through a copy loaded and saved
// here, and the rarer feats also to g_league and its history lists. The players' records must
// already include the game, because the figures from before it are found by subtraction.
const char* const kInjurySituations[8] = {
    " was injured being hit by a pitch.",
    " was injured while making a catch.",
    " was injured while throwing a ball.",
    " was injured when he was hit by a line drive.",
    " was injured in a collision at home plate.",
    " was injured while running the bases.",
    " was injured while pitching.",
    " was injured as he tried to steal a base.",
};

// Indexed by RandomInt(3) - 1, so the number of verbs and that argument must change together.
const char* const kVerbs[3] = {"slams", "hits", "crushes"};

// Serves hits as well as homers. The field before is the career total a man must have had going
// into the game, one short of the round number in tail.
struct CHomeRunMilestone {
    int before;
    const char* tail;
};
const CHomeRunMilestone kHomeRunMilestones[] = {
    {499, " hits his 500th career homer !!"},
    {599, " hits his 600th career homer !!"},
    {699, " hits his 700th career homer !!"},
    {799, " hits his 800th career homer !!"},
};
const CHomeRunMilestone kHitMilestones[] = {
    {1999, " gets his 2000th career hit !!"},
    {2499, " gets his 2500th career hit !!"},
    {2999, " gets his 3000th career hit !!"},
    {3499, " gets his 3500th career hit !!"},
    {3999, " gets his 4000th career hit !!"},
};

CString T(int n) { return IntToText(n); }

// Builds the news lines for one player. The texts are kept as strings, but the team is only
// pointed to, so it must outlive the writer and is saved by the caller.
class CHighlightWriter {
public:
    CHighlightWriter(CPlayer* player, CTeam* own, CTeam* opponent)
        : m_own(own), m_name(PlayerFullName(player)),
          m_opponent(FieldText(opponent->m_city, sizeof opponent->m_city)),
          m_abbreviation(FieldText(own->m_abbreviation, sizeof own->m_abbreviation)) {}

    void Team(const CString& tail) { m_own->AppendNews("1    " + m_name + tail); }
    // League news covers every club, so the line names the team by its abbreviation, which a line
    // in the team's own news does without.
    void League(const CString& tail) { g_league->AppendNews("1    " + m_abbreviation + ": " + m_name + tail); }
    // Unlike Team and League, the injury calls add no prefix; the caller passes the whole line
    // with its indent.
    void TeamInjury(const CString& text) { m_own->AppendInjuryNews(text); }
    void LeagueInjury(const CString& text) { g_league->AppendInjuryNews(text); }

    const CString& Name() const { return m_name; }
    const CString& Opponent() const { return m_opponent; }
    const CString& Abbreviation() const { return m_abbreviation; }
    CString NameAndTeam() const { return m_name + " (" + m_abbreviation + "), "; }

private:
    CTeam* m_own;
    CString m_name;
    CString m_opponent;
    CString m_abbreviation;
};

// Month and day are those of the imported game, while the year is the league's. A game of July 4
// gives "1 7/4/" followed by the year.
CString ListDate() {
    return "1 " + T(ImportedGameMonth()) + "/" + T(ImportedGameDayOfMonth()) + "/" + T(g_league->m_year);
}

void WriteInjuryReport(CHighlightWriter& w, CPlayer* player, const CGameExchangeLine& line) {
    // A situation of 8 or more has no sentence in the table, so the report then starts with the
    // diagnosis.
    if (line.m_injurySituation < 8) {
        const char* tail = kInjurySituations[line.m_injurySituation];
        w.TeamInjury("1   " + w.Name() + tail);
        w.LeagueInjury("1   " + w.Abbreviation() + ": " + w.Name() + tail);
    }
    // Kind 0 means there is no diagnosis or outlook to give; the closing blank lines are still
    // written.
    if (player->m_injuryKind >= 1) {
        auto pair = [&](const CString& text) {
            w.TeamInjury("1   " + text);
            w.LeagueInjury("1              " + text);
        };
        // A kind beyond this league's injury table has no name to give.
        if (player->m_injuryKind <= g_injuryTypes.GetSize()) {
            // Kinds count from 1, so kind 1 is element 0 of the table.
            const CInjuryType* kind = g_injuryTypes[player->m_injuryKind - 1];
            pair("Diagnosis : " + FieldText(kind->m_name, sizeof kind->m_name) + ".");
        }
        // The file says how the copy that played the game gave the outlook:
        // its record has counted his days down since. A file that does not
        // say is read from his record as it stands.
        int outlook = line.m_injuryOutlook;
        // A value past the last known outlook is treated as not given; otherwise the default case
        // below would word it as a recovery.
        if (outlook > CGameExchangeLine::OUTLOOK_CAREER_OVER) outlook = CGameExchangeLine::OUTLOOK_UNKNOWN;
        // The days must come from the same source as the outlook, or the two halves of the
        // sentence could disagree.
        const int days = outlook != CGameExchangeLine::OUTLOOK_UNKNOWN ? line.m_reportedInjuryDays : player->m_injuryDays;
        if (outlook == CGameExchangeLine::OUTLOOK_UNKNOWN) {
            // Day-to-day is tested first and so wins over the day count. Counts of 255 and 254 are
            // codes for season and career, not lengths of time, and must be caught before a
            // duration is worded.
            if (player->m_dayToDay)
                outlook = CGameExchangeLine::OUTLOOK_DAY_TO_DAY;
            else if (days == 255)
                outlook = CGameExchangeLine::OUTLOOK_OUT_FOR_SEASON;
            else if (days == 254)
                outlook = CGameExchangeLine::OUTLOOK_CAREER_OVER;
            else
                outlook = CoinFlip() ? CGameExchangeLine::OUTLOOK_OUT_FOR_ABOUT : CGameExchangeLine::OUTLOOK_OK_IN_ABOUT;
        }
        const CString duration = InjuryDurationText(days);
        switch (outlook) {
        case CGameExchangeLine::OUTLOOK_DAY_TO_DAY:
            pair("He is day-to-day, but full recovery will take " + duration + ".");
            break;
        case CGameExchangeLine::OUTLOOK_OUT_FOR_SEASON: pair("He is definately out for the season !"); break;
        case CGameExchangeLine::OUTLOOK_CAREER_OVER: pair("This is a career ending injury for him !!!"); break;
        case CGameExchangeLine::OUTLOOK_OUT_FOR_ABOUT: pair("He is out for about " + duration + "."); break;
        default: pair("He will be OK in about " + duration + "."); break;
        }
    }
    w.TeamInjury(" ");
    w.LeagueInjury(" ");
}

void WriteLineHighlights(const CGameExchangeLine& line, CPlayer* player, CTeam* own, CTeam* opponent, int innings) {
    CHighlightWriter w(player, own, opponent);
    const CBattingLine& b = line.m_battingLine;
    const CPitchingLine& p = line.m_pitchingLine;
    const int hits = b.m_hits, doubles = b.m_doubles, triples = b.m_triples, homers = b.m_homeRuns;
    const int rbi = b.m_rbi, runs = b.m_runs;
    const CString& opp = w.Opponent();

    if (hits >= 4) w.Team(" has " + T(hits) + " hits against " + opp + ".");
    // Singles are what remains after the extra-base hits: 5 hits with 2 doubles, a triple and a
    // homer leave 5 - 2 - 1 - 1 = 1, a cycle; with 4 hits none would remain.
    if (hits - doubles - triples - homers >= 1 && doubles >= 1 && triples >= 1 && homers >= 1) {
        w.Team(" hits for the cycle againts " + opp + " !");
        w.League(" hits for the cycle againts " + opp + " !");
    }
    if (homers >= 1) {
        // The career total already counts this game. A man now at 501 after 2 homers had 499
        // before it, which matches the first milestone.
        const int before = player->CareerHomeRuns() - homers;
        for (const CHomeRunMilestone& m : kHomeRunMilestones)
            if (before == m.before) w.League(m.tail);
    }
    if (hits >= 1) {
        const int before = player->CareerHits() - hits;
        for (const CHomeRunMilestone& m : kHitMilestones)
            if (before == m.before) w.League(m.tail);
    }
    if (hits >= 6) {
        w.League(" has " + T(hits) + " hits againts " + opp + ".");
        AppendSixHitGameList(ListDate() + ", " + T(hits) + " H in " + T(b.m_atBats) + " AB, " + w.NameAndTeam() +
                             T(homers) + " HR, " + T(rbi) + " RBI");
    }
    // The verb is drawn for every line, homers or not.
    const CString verb = kVerbs[RandomInt(3) - 1];
    // Built once, so the team and league lines carry the same verb.
    const CString homerTail = " " + verb + " " + T(homers) + " homers againts " + opp + ".";
    if (homers >= 2) w.Team(homerTail);
    if (homers >= 3) {
        w.League(homerTail);
        AppendThreeHomerGameList(ListDate() + ", " + T(homers) + " HR, " + w.NameAndTeam() + T(rbi) + " RBI");
    }
    // Each call flips its own coin, so for 8 or more RBI the team and league lines may be worded
    // differently. No coin is drawn below the threshold.
    auto rbiTail = [&]() {
        return CoinFlip() ? " drives in " + T(rbi) + " runs against " + opp + "."
                          : " has " + T(rbi) + " RBI againts " + opp + ".";
    };
    if (rbi >= 5) w.Team(rbiTail());
    if (rbi >= 8) w.League(rbiTail());
    if (runs >= 4) w.Team(" scores " + T(runs) + " runs againts " + opp + ".");

    const int strikeouts = p.m_strikeouts;
    auto strikeoutTail = [&]() {
        return CoinFlip() ? " strikes out " + T(strikeouts) + " againts " + opp + "."
                          : " fans " + T(strikeouts) + " batters againts " + opp + ".";
    };
    if (strikeouts >= 11) w.Team(strikeoutTail());
    if (strikeouts >= 15) {
        w.League(strikeoutTail());
        // Innings and thirds are joined by a point: 8 innings and 2 thirds read "8.2 IP".
        AppendFifteenStrikeoutList(ListDate() + ", " + T(strikeouts) + " Ks, " + w.NameAndTeam() + T(p.m_innings) +
                                   "." + T(p.m_thirds) + " IP, " + T(p.m_hits) + " HA, " + T(p.m_earnedRuns) +
                                   " ER, " + T(p.m_walks) + " BB");
    }

    // Only a pitcher who went all nine innings of a nine-inning game qualifies; extra-inning and
    // shortened games give none of these lines.
    if (innings == 9 && p.m_innings == 9) {
        const int allowed = p.m_hits;
        const CString noHitterLine = ListDate() + ", " + w.NameAndTeam() + T(strikeouts) + " K, " + T(p.m_walks) + " BB";
        if (p.m_runs == 0 && allowed >= 1 && allowed <= 5) {
            const CString tail = " pitches a " + T(allowed) + "-hit shutout against " + opp + " !!";
            w.Team(tail);
            if (allowed <= 2) w.League(tail);
        } else if (allowed == 0 && (p.m_walks >= 1 || p.m_hitBatsmen >= 1 || p.m_battersFaced >= 28)) {
            // Runs are not tested here, so a hitless game with a run scored still counts. A walk,
            // a hit batsman or a 28th batter is what keeps it from being perfect.
            w.Team(" pitches a NO-HITTER against " + opp + " !!");
            w.League(" pitches a NO-HITTER against " + opp + " !!");
            AppendNoHitterList(noHitterLine);
        } else if (p.m_runs == 0 && allowed == 0 && p.m_battersFaced == 27) {
            w.Team(" pitches a PERFECT GAME against " + opp + " !!");
            w.League(" pitches a PERFECT GAME against " + opp + " !!");
            AppendNoHitterList(noHitterLine + " (PERFECT GAME !)");
        }
    }

    if (hits >= 1) {
        const int streak = player->m_hittingStreak;
        const int longest = player->m_careerLongestHittingStreak;
        // A streak equal to his career longest is news from 20 games, a shorter one from 16: 18
        // games are told if his longest is 25, but not if it is 18. The league line depends on the
        // streak alone.
        if (longest == streak) {
            if (streak >= 20) w.Team(" extends his hitting streak to a career high " + T(longest) + " games !");
        } else if (streak >= 16) {
            w.Team(" extends his hitting streak to " + T(streak) + " games !");
        }
        if (streak >= 30) w.League(" extends his hitting streak to " + T(streak) + " games !");
    }

    if (line.m_injuredInGame != 0) WriteInjuryReport(w, player, line);
}

}  // namespace

// Both teams are loaded into private copies that gather the news of all their lines, and are
// written back once after the loop. Until that Save nothing reaches the team files.
void WriteImportedGameHighlights(CExchangeTrailer trailer, int awayTeam, int homeTeam) {
    CTeam* teams[2] = {new CTeam, new CTeam};
    teams[0]->Load(awayTeam);
    teams[1]->Load(homeTeam);
    // Fresh memos: the first line of this game in each team file opens with a
    // day heading, whatever the file already holds for the day.
    for (CTeam* team : teams) {
        team->m_lastNewsDay = g_league->m_currentDay - 1;
        team->m_lastInjuryNewsDay = g_league->m_currentDay - 1;
    }
    for (int side = 0; side < 2; ++side) {
        const CObjectArray& lines = g_importedGameLines[side];
        for (int i = 0; i < lines.GetSize(); ++i) {
            const CGameExchangeLine* line = static_cast<const CGameExchangeLine*>(lines.GetAt(i));
            // Ids count from 1, and the range is checked before the lookup below; a line without a
            // usable player is skipped and the rest go on.
            if (!line || line->m_playerId < 1 || line->m_playerId > g_allPlayers.GetSize()) continue;
            CPlayer* player = g_allPlayers[line->m_playerId - 1];
            if (!player) continue;
            // With two sides, 1 - side is the other club: the away team's men (side 0) are written
            // against teams[1].
            WriteLineHighlights(*line, player, teams[side], teams[1 - side], trailer.m_inningsPlayed);
        }
    }
    for (CTeam* team : teams) {
        team->Save(team->m_number);
        delete team;
    }
}
