// The hit call: the words that follow the ball in play of a base hit, with
// its runs batted in, the count of the batter's hits of the kind, and the
// records the hit set. The statistics already include the hit.

#include "game/Game.h"
#include "narration/BroadcastSupport.h"
#include "records/RecordBook.h"

using namespace narration;

namespace {

// Indexed by kind - 1, where kind runs from 1 for a single to 4 for a home run.
constexpr const char* kKindWords[4] = {"single", "double", "triple", "homerun"};
// The order matters for the first word: the draw further down falls back on it whenever its coin
// shows heads.
constexpr const char* kHomeRunWords[6] = {"homerun", "shot", "bomb", "tater", "longball", "homer"};

// Career home runs and hits the broadcast makes a milestone of.
constexpr int kHomeRunMilestones[9] = {200, 300, 400, 500, 600, 700, 800, 900, 1000};

// The length is passed separately because a plain pointer does not carry it.
bool IsOneOf(int value, const int* list, int count) {
    for (int i = 0; i < count; ++i)
        if (list[i] == value) return true;
    return false;
}

// The batter counts as a rookie while his earlier seasons hold at most 130
// at-bats.
bool IsRookie(const CPlayer* batter) { return batter->CareerAtBats() - batter->m_seasonBatting.m_atBats <= 130; }

// One record row: the batter's value reaches the book's (he has already been
// written into it when he took the record, so a tie passes too).
struct RecordBlocks {
    // Both pointers stay null without a record book or a team. The two tests then answer false, so
    // the record rows fall silent and their callers need no null checks.
    CTeamRecords* team = nullptr;
    CLeagueRecords* league = nullptr;
    bool TeamAtLeast(int value, int index) const { return team && value >= (*team)[index].m_value; }
    bool LeagueAtLeast(int value, int index) const { return league && value >= (*league)[index].m_value; }
};

// The league block is picked by the team's sub-league, so a "league record" in the texts below is
// measured within that sub-league.
RecordBlocks BlocksOf(CRecordBook* book, const CTeam* team) {
    RecordBlocks blocks;
    if (!book || !team) return blocks;
    blocks.team = book->TeamBlock(team->m_number);
    blocks.league = book->SubLeagueBlock(team->m_subLeague);
    return blocks;
}

}  // namespace

// The score already includes the hit just made. A home side that was ahead before would not be
// batting in the ninth or later, so a lead at this point means that the hit has won the game.
bool CGame::IsWalkOff() const { return m_battingSide == 1 && m_runs[1] > m_runs[0] && m_inning >= 9; }

// Singles, doubles and triples are told in a first stretch and home runs in a second, with the
// home-run phrase drawn between them. Walk-offs leave early, and so do the lesser hits that drive
// in a run; the remaining hits run on to the shared record notes. The lambdas hold what both
// stretches need.
void CGame::NarrateHitResult() {
    if (!m_batter) return;
    // The fourth digit of the event code carries the kind of hit. Values outside 1 to 4 tell
    // nothing, which also keeps the lookup by kind - 1 inside its table.
    int kind = m_eventDigits[3];
    if (kind < 1 || kind > 4) return;
    CPlayer* batter = m_batter;
    CTeam* team = m_teams[m_battingSide];
    CString last = Last(batter);
    CString city = City(team);
    bool postseason = m_postseasonGame != 0;
    const CSeasonBatting& season = batter->m_seasonBatting;
    const CBattingLine& game = batter->m_gameBatting;

    // 1. The runs batted in, joined straight to the article: "a 2-RBI",
    // "an RBI", "a" with none.
    CString rbiPhrase;
    if (m_playRbi > 1)
        rbiPhrase = " " + IntToText(m_playRbi) + (CoinFlip() ? "-RBI" : "-run");
    else if (m_playRbi == 1)
        rbiPhrase = "n RBI";
    const char* word = kKindWords[kind - 1];

    // In the regular season this takes two heads and more than 20 RBI, so it often stays silent.
    // In the postseason the first test fails whatever the coins show, and the postseason line is
    // told each time.
    auto runProductionNote = [&] {
        if (CoinFlip() && CoinFlip() && season.m_rbi > 20 && !postseason) {
            CString r = IntToText(season.m_rbi);
            PrintPlayByPlayLine(CoinFlip() ? "He has driven in " + r + " runs this year." : "He has " + r + " RBI this season.");
        } else if (postseason) {
            CString p = IntToText(batter->m_postseasonBatting.m_rbi);
            PrintPlayByPlayLine(CoinFlip() ? "He has driven in " + p + " runs in postseason."
                                           : "He has " + p + " RBI this postseason.");
        }
    };

    RecordBlocks records = BlocksOf(m_recordBook, team);
    // Copied up front because the rows test this value, while the member itself is cleared at the
    // end of the shared notes.
    bool recordNotes = m_recordAnnounced && !postseason;
    // A record row: its team line, then its league line only after the team
    // line was told; the exclamation closes the row.
    auto recordRow = [&](bool holds, const char* teamLine, bool leagueHolds, const char* leagueLine) {
        // A null leagueLine marks a row that has a single line.
        if (!recordNotes || !holds) return;
        PrintPlayByPlayLine(teamLine);
        if (leagueLine && leagueHolds) PrintPlayByPlayLine(leagueLine);
        NarrateExclamation();
    };
    auto commonRecordNotesAndEnd = [&] {
        if (m_recordAnnounced) {
            bool batted = m_playRbi > 0;
            // The RBI rows ask for a run batted in on this very play. Since a tie with the book
            // passes, a record holder's bare single could otherwise bring the RBI record up again.
            // The hit rows further down need no such test, because this hit has just raised the
            // total. The floor of 10 keeps small totals quiet: 4 RBI against a book value of 3 is
            // not announced.
            recordRow(batted && season.m_rbi >= 10 && records.TeamAtLeast(season.m_rbi, REC_RBI),
                      "He has set a new team record for RBI in a season !", records.LeagueAtLeast(season.m_rbi, REC_RBI),
                      "That is even a new league record !!!");
            recordRow(batted && season.m_rbi >= 10 && IsRookie(batter) &&
                          records.LeagueAtLeast(season.m_rbi, REC_ROOKIE_RBI),
                      "That is even a new league record !!!", false, nullptr);
            recordRow(batted && game.m_rbi >= 3 && records.LeagueAtLeast(game.m_rbi, REC_GAME_RBI),
                      "That is a new league record for RBI in a game !!!", false, nullptr);
            recordRow(season.m_hits >= 10 && records.TeamAtLeast(season.m_hits, REC_HITS),
                      "He has set a new team record for hits in a season !",
                      records.LeagueAtLeast(season.m_hits, REC_HITS), "That is even a new league record !!!");
            recordRow(season.m_hits >= 10 && IsRookie(batter) && records.LeagueAtLeast(season.m_hits, REC_ROOKIE_HITS),
                      "That is a new league rookie record for hits in a season !!!", false, nullptr);
            // Nine-inning game hits, in extra innings too.
            recordRow(game.m_hits >= 3 && records.LeagueAtLeast(game.m_hits, REC_GAME_HITS),
                      "That is a new league record for hits in a game !!!", false, nullptr);
        }
        // Cleared once the rows are told, so that they do not come up again for a later hit that
        // set nothing.
        m_recordAnnounced = 0;
    };

    if (kind != 4) {
        NarrateFirstHit();
        // For a winning hit the winner's line takes the place of the ordinary call and its notes,
        // and only the hitting streak follows.
        if (IsWalkOff()) {
            if (CoinFlip())
                PrintPlayByPlayLine("WOW ! " + last + " wins it with a" + rbiPhrase + " " + word + " !!");
            else
                PrintPlayByPlayLine("MAN, " + last + " has the winner with a" + rbiPhrase + " " + word + " !!");
            if (kind == 2) NarrateExclamation();
            NarrateHittingStreak();
            return;
        }
        if (m_playRbi > 0) {
            // The single names the batter by his name form on heads, the
            // extra-base hits on tails.
            if (CoinFlip()) {
                CString who = kind == 1 ? NarrationName(batter) : last;
                PrintPlayByPlayLine("A" + rbiPhrase + " " + word + " for " + who + " !");
            } else {
                CString who = kind == 1 ? last : NarrationName(batter);
                PrintPlayByPlayLine("That`s a" + rbiPhrase + " " + word + " for " + who + ".");
            }
            NarrateHittingStreak();
            NarrateHitMilestones();
            // The tests stop at the first true one, so a tied game draws no coin. From the ninth
            // on either side of the coin leads to the lead-change words; earlier, tails gives the
            // run-production note its chance instead.
            if (IsTied() || CoinFlip() || m_inning >= 9)
                NarrateLeadChange();
            else
                runProductionNote();
            return;
        }

        // This stretch is reached when the hit drove in nobody. The rally line needs the ninth
        // inning or later, a deficit of one to three runs and exactly one runner on base.
        if (TrailsByOneToThree(m_battingSide) && m_inning >= 9 && CountRunners() == 1)
            PrintPlayByPlayLine(city + " could start a rally here.");
        NarrateHittingStreak();
        if (kind == 1) {
            NarrateHitMilestones();
            // Postseason hits are kept in a count of their own, so the number told here is not the
            // season's.
            int n = postseason ? batter->m_postseasonBatting.m_hits : season.m_hits;
            // One draw in seven lets the hit number through, and in the regular season he also
            // needs more than 10 hits. In the postseason the inner coin is still drawn, but both
            // of its sides give the first wording.
            if (RandomInt(7) == 1 && (season.m_hits > 10 || postseason)) {
                if (CoinFlip() || postseason)
                    PrintPlayByPlayLine(last + " collects hit number " + IntToText(n) + ".");
                else
                    PrintPlayByPlayLine("That is hit number " + IntToText(n) + " for " + last + ".");
            }
        } else if (kind == 2) {
            int n = season.m_doubles;
            // One draw in three, starting with his 6th double. Since n is the season count, the
            // line is left out in the postseason.
            if (RandomInt(3) == 1 && n > 5 && !postseason) {
                if (CoinFlip())
                    PrintPlayByPlayLine(last + " collects his " + Ord(n) + " double this season.");
                else
                    PrintPlayByPlayLine("That is double number " + IntToText(n) + " for " + last + ".");
            }
            NarrateHitMilestones();
            // A season total below 5 is not announced as a record, nor is a game total below 2 in
            // the next row, even when it reaches the book's value.
            recordRow(n >= 5 && records.TeamAtLeast(n, REC_DOUBLES), "He has set a new team record for doubles in a season !",
                      records.LeagueAtLeast(n, REC_DOUBLES), "That is even a new league record !!!");
            recordRow(game.m_doubles >= 2 && records.LeagueAtLeast(game.m_doubles, REC_GAME_DOUBLES),
                      "That is a new league record for doubles in a game !!!", false, nullptr);
        } else {
            int n = season.m_triples;
            // Unlike the doubles, triples have no lower limit here, so even his first can be
            // numbered.
            if (RandomInt(3) == 1 && !postseason) {
                if (CoinFlip())
                    PrintPlayByPlayLine(last + " collects triple number " + IntToText(n) + ".");
                else
                    PrintPlayByPlayLine("That`s his " + Ord(n) + " this year.");
            }
            NarrateHitMilestones();
            // The season floor is 2, against 5 for doubles, so a second triple can already be told
            // as a record.
            recordRow(n >= 2 && records.TeamAtLeast(n, REC_TRIPLES), "He has set a new team record for triples in a season !",
                      records.LeagueAtLeast(n, REC_TRIPLES), "That is even a new league record !!!");
            recordRow(game.m_triples >= 2 && records.LeagueAtLeast(game.m_triples, REC_GAME_TRIPLES),
                      "That is a new league record for triples in a game !!!", false, nullptr);
        }
    }

    // 6. The home-run phrase: every hit call that gets here draws for it,
    // though only a home run says it.
    int k = RandomInt(6);
    // Heads overrides the draw with the first word. With even odds "homerun" comes up 7 times in
    // 12: one half from the coin, plus one sixth of the other half.
    if (CoinFlip()) k = 1;
    CString p = IntToText(m_playRbi);
    // The number is spelled out on heads, and the coin is drawn only when the digit matches.
    // Neither 1 nor 4 needs a word here, as they become "solo-" and "GRAND SLAM".
    if (p == "2" && CoinFlip()) p = "two";
    if (p == "3" && CoinFlip()) p = "three";
    CString phrase;
    if (m_playRbi == 4)
        phrase = "GRAND SLAM";
    else if (m_playRbi > 1)
        phrase = p + "-run " + kHomeRunWords[k - 1];
    else if (m_playRbi == 1)
        phrase = CString("solo-") + kHomeRunWords[k - 1];

    // The lesser hits drop the phrase just built and finish with the record rows they share with
    // the home run.
    if (kind != 4) {
        commonRecordNotesAndEnd();
        return;
    }

    // A home run is a hit as well, so the general first-hit routine runs before the one for home
    // runs.
    NarrateFirstHit();
    NarrateFirstHomeRun();
    if (IsWalkOff()) {
        if (CoinFlip())
            PrintPlayByPlayLine("WOW ! " + last + " wins it with a " + phrase + " !!");
        else
            PrintPlayByPlayLine("MAN, " + last + " hits a game-winning " + phrase + " !!");
        PrintPlayByPlayLine("UNBELIEVEABLE !! What a game !");
        NarrateHittingStreak();
        return;
    }
    if (CoinFlip())
        PrintPlayByPlayLine("A " + phrase + " by " + last + " !!");
    else
        PrintPlayByPlayLine("That`s a " + phrase + " for " + NarrationName(batter) + "!");
    // Both outcomes are reset at each change of sides, so only home runs of
    // the same half inning go back to back.
    if (m_previousOutcome == m_lastOutcome) PrintPlayByPlayLine(CoinFlip() ? "BACK TO BACK HOMERS !!" : "THEY GO DEEP BACK TO BACK !");

    // The count, and the word for the span it covers, both switch to the postseason's own, so that
    // number and text agree.
    int n = postseason ? batter->m_postseasonBatting.m_homeRuns : season.m_homeRuns;
    CString number = IntToText(n);
    const char* span = postseason ? "playoffs" : "season";
    switch (RandomInt(4)) {
        case 1: PrintPlayByPlayLine("His " + Ord(n) + " of the " + span + "."); break;
        case 2:
            // The plural "times" does not fit a count of 1, which therefore gets a sentence of its
            // own.
            if (n > 1)
                PrintPlayByPlayLine("He has gone deep " + number + (postseason ? " times this postseason." : " times this year."));
            else
                PrintPlayByPlayLine(postseason ? "That`s his first homer of the postseason !" : "That`s his first homer of the season !");
            break;
        case 3: PrintPlayByPlayLine("His " + Ord(n) + " round-tripper of the " + span + "."); break;
        default:
            PrintPlayByPlayLine("That`s number " + number + (postseason ? " for him this postseason!" : " for him this season!"));
            break;
    }

    // Career milestones are left out when either the game or the league is marked as postseason. A
    // missing g_league counts as not being in it.
    if (!postseason && !(g_league && g_league->m_inPostseason)) {
        int c = batter->CareerHomeRuns();
        // The total has to match exactly: number 300 is told and 301 is not. The fixed ending "th"
        // works because the listed milestones are all round hundreds.
        if (IsOneOf(c, kHomeRunMilestones, 9)) {
            PrintPlayByPlayLine("That`s his " + IntToText(c) + "th career homer !!!");
            PrintPlayByPlayLine("Congratulations ....");
            if (c >= 500) PrintPlayByPlayLine("What a career he is having, unbelievable !");
        }
    }
    NarrateHittingStreak();
    runProductionNote();
    NarrateHomeRunDistance();
    NarrateLeadChange();
    NarrateHitMilestones();

    // The records go by the season total, and not by n, which may hold the postseason count.
    int hr = season.m_homeRuns;
    recordRow(hr >= 5 && records.TeamAtLeast(hr, REC_HOMERUNS), "He has set a new team record for homers in a season !",
              records.LeagueAtLeast(hr, REC_HOMERUNS), "That is even a new league record !!!");
    // A rookie can earn this row in addition to the one above, as the two are tested
    // independently.
    recordRow(hr >= 5 && IsRookie(batter) && records.TeamAtLeast(hr, REC_ROOKIE_HOMERUNS),
              "He has set a new team rookie record for homers in a season !",
              records.LeagueAtLeast(hr, REC_ROOKIE_HOMERUNS), "That is even a new league rookie record !!!");
    // This row goes by today's homers alone and needs at least two of them.
    recordRow(game.m_homeRuns >= 2 && records.LeagueAtLeast(game.m_homeRuns, REC_GAME_HOMERUNS),
              "That is even a new league record for HRs in a game !!!", false, nullptr);
    commonRecordNotesAndEnd();
}
