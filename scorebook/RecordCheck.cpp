/*
 * Holds a player's count against the record book and tells of the records it takes. RunRecordCheck
 * finds the entries of his team and sub-league, asks Takes whether the value is enough, has
 * TakeRecord rewrite the entry and then lets Announce write the notes and news. An entry's holder
 * id is replaced last, because the announcement depends on who held it before. The tests for
 * rookies and for the pitchers' season checks are kept here too, for the callers that decide what
 * to run.
 */
#include "scorebook/RecordCheck.h"

#include <cstring>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "records/RecordBook.h"
#include "scorebook/GameNotes.h"
#include "ui/helpers/Helpers.h"

static void TakeRecord(const RecordBookUse& use, CRecordEntry& entry, CPlayer* player, CTeam* team, int v,
                       bool dated) {
    // The copy is made before the first change, so the takers receive the whole former entry, its
    // holder's id included.
    const CRecordEntry before = entry;
    entry.m_value = v;
    CString name = PlayerFullName(player);
    CopyToField(name, entry.m_holderName, 40);
    CString city = FieldText(team->m_city, sizeof(team->m_city));
    CopyToField(city, entry.m_teamName, 20);
    entry.m_year = g_league->m_year;
    // For an undated check the month and day already in the entry stay as they were.
    if (dated) {
        entry.m_month = use.month;
        entry.m_day = use.dayOfMonth;
    }
    if (use.takers) {
        entry.m_gameOrder = use.takers->GameOrder();
        use.takers->Took(entry, before, player, team);
    }
}

// Whether v takes the entry: at least its value, and of a tie within the
// game, the later man in the exchange file.
static bool Takes(const RecordBookUse& use, const CRecordEntry& entry, int v, const CPlayer* player,
                  const CTeam* team) {
    return use.takers ? use.takers->Takes(entry, v, player, team) : v >= entry.m_value;
}

static CString SubLeagueAbbreviation(int subLeague) {
    const CSubLeague& block = g_league->m_subLeagues[subLeague];
    return FieldText(block.m_abbreviation, sizeof(block.m_abbreviation));
}

static void Announce(const RecordBookUse& use, const RecordCheck& check, CPlayer* player, CTeam* team, int v, bool teamRecord,
                     bool news) {
    if (check.setsAnnouncedFlag && use.recordAnnounced) *use.recordAnnounced = 1;
    CString name = PlayerFullName(player);
    CString value = IntToText(v);
    CString abbreviation = FieldText(team->m_abbreviation, sizeof(team->m_abbreviation));
    CString leagueLabel;
    CString teamMiddle;
    if (teamRecord) {
        // The league's line needs the city to say whose record it is. The team's own line and the
        // game note use the check's ready middle piece, without the city.
        leagueLabel = FieldText(team->m_city, sizeof(team->m_city)) + check.teamLeaguePiece;
        teamMiddle = CString(check.teamNewsPiece);
    } else {
        leagueLabel = SubLeagueAbbreviation(team->m_subLeague) + check.subLeaguePiece;
        teamMiddle = CString(check.kindPhrase) + leagueLabel;
    }
    CString note = name + teamMiddle + value + " !!!";
    // An internet league's copies see the game only as its file: the news
    // of its records is written at its end from the file's lines, in every
    // copy alike (ExchangedRecordChecks.h).
    if (news && !g_league->m_internetLeague) {
        g_league->AppendNews("1     " + abbreviation + ": " + name + check.kindPhrase + leagueLabel + value + " !!!");
        team->AppendNews("1     " + note);
    }
    AddGameNote(note);
}

void RunRecordCheck(const RecordBookUse& use, const RecordCheck& check, CPlayer* player, CTeam* team, int x, int v,
                    bool gatesPass) {
    // A call that added nothing must not reach the book: since a tie takes an entry, a player
    // standing level with a record would otherwise take it again without doing anything.
    if (x <= 0 || !gatesPass || !use.book || !team) return;
    int subLeague = team->m_subLeague;
    CLeagueRecords* league = use.book->SubLeagueBlock(subLeague);
    if (!league) return;
    CRecordEntry& L = (*league)[check.entry];
    if (check.form == CHECK_SUB_LEAGUE) {
        if (!Takes(use, L, v, player, team)) return;
        if (use.recordBroken) *use.recordBroken = 1;
        const int held = L.m_value;
        TakeRecord(use, L, player, team, v, check.dated);
        // Here reaching the threshold is enough, unlike in CGame::CheckRecord. With a threshold of
        // 4 and another man's record of 4, a 5 makes the news and the notes, while a tying 4 makes
        // the notes only.
        if (v >= check.threshold && L.m_holderId != player->m_id)
            Announce(use, check, player, team, v, false, RecordIsNews(held, v, check.threshold));
        L.m_holderId = player->m_id;
        return;
    }
    // A team numbered beyond the book's forty blocks keeps no team records;
    // its players still reach the sub-league's records.
    CTeamRecords* teamBlock = use.book->TeamBlock(team->m_number);
    // A team's block has fewer kinds of record than some checks ask for, so the entry number is
    // tested before it is used as an index. Without a team entry the check goes on to the
    // sub-league's.
    CRecordEntry* T = teamBlock && check.entry < TEAM_RECORD_COUNT ? &(*teamBlock)[check.entry] : nullptr;
    if (T && !Takes(use, *T, v, player, team)) return;
    if (use.recordBroken) *use.recordBroken = 1;
    const int heldByTeam = T ? T->m_value : 0;
    if (T) TakeRecord(use, *T, player, team, v, check.dated);
    bool subLeagueStep = Takes(use, L, v, player, team);
    // In the gated form a value below the threshold can still change the team's entry, but not the
    // sub-league's.
    if (check.form == CHECK_TEAM_AND_SUB_LEAGUE_GATED) subLeagueStep = subLeagueStep && v >= check.threshold;
    if (subLeagueStep) {
        const int held = L.m_value;
        TakeRecord(use, L, player, team, v, check.dated);
        if (v >= check.threshold && L.m_holderId != player->m_id)
            Announce(use, check, player, team, v, false, RecordIsNews(held, v, check.threshold));
        L.m_holderId = player->m_id;
    }
    if (T) {
        if (v >= check.threshold && T->m_holderId != player->m_id)
            Announce(use, check, player, team, v, true, RecordIsNews(heldByTeam, v, check.threshold));
        T->m_holderId = player->m_id;
    }
}

// The career total includes the running season, which is taken off: 500 career at-bats with 380
// this season leave 120, still a rookie.
bool IsRookieBatter(CPlayer* player) {
    int past = player->CareerAtBats() - player->m_seasonBatting.m_atBats;
    return past < 130;
}

// Only whole innings are read. 45 career innings with 20 this season leave 25, which is still a
// rookie; 26 would not be.
bool IsRookiePitcher(CPlayer* player) {
    int past = player->CareerInnings() - player->m_seasonPitching.m_innings;
    return past <= 25;
}

bool PitcherSeasonCheckRuns(PitcherSeasonCheck check, const CPitcherOfGame& pitcher) {
    if (g_league && g_league->m_inPostseason) return false;
    switch (check) {
        case PS_GAMES: return pitcher.pitched;
        case PS_GAMES_STARTED: return pitcher.started;
        case PS_WINS:
        case PS_ROOKIE_WINS: return pitcher.won;
        case PS_LOSSES: return pitcher.lost;
        case PS_SAVES:
        case PS_ROOKIE_SAVES: return pitcher.saved;
        default: return false;
    }
}
