// The season record checks made at the end of a game: the pitchers' games,
// starts, wins, losses and saves, and the batters' hitting streaks.

#include "scorebook/PitcherRecords.h"

#include "data/League.h"
#include "scorebook/GameNotes.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"

// CheckPitcherSeasonRecords uses one index for the row here, the gate in PitcherSeasonCheckRuns
// and the value to compare. The rows must therefore keep the order of the PitcherSeasonCheck enum,
// or a pitcher's wins would be held against the record for losses.
const CGame::SeasonRecordCheck kPitcherSeasonChecks[7] = {
    {REC_GAMES, 10, false, false, "-Record for Games with ", "Games", " !!!", " !!!"},
    {REC_GAMES_STARTED, 10, true, false, "-Record for Games Started with ", "Games Started", " !!!", " !!!"},
    {REC_WINS, 5, false, false, "-Record for Wins with ", "Wins", " !!!", " !!!"},
    {REC_ROOKIE_WINS, 10, true, true, "Rookie-Record for Wins with ", "Wins", " !!!", " !!!"},
    {REC_LOSSES, 10, false, false, "-Record for Losses with ", "Losses", " !!!", " !!!"},
    {REC_SAVES, 10, false, false, "-Record for Saves with ", "Saves", " !!!", " !!!"},
    {REC_ROOKIE_SAVES, 10, true, true, " Rookie-Record for Saves with ", "Saves", " !!!", " !!!"},
};

const CGame::SeasonRecordCheck kHittingStreakCheck = {
    REC_HITTING_STREAK, 5, false, false, "-Record for Hitting Streak with ", "Hitting Streak", " games !!!",
    " games!!!"};

namespace {

// Rewrites the entry but leaves its holder's id alone: CheckRecord still has to compare the old
// holder with the player and sets the id itself afterwards. The copy made first goes to the
// takers, which can put it back.
void TakeSeasonRecord(CRecordTakers& takers, CRecordEntry& entry, CPlayer* player, CTeam* team, int value) {
    const CRecordEntry before = entry;
    entry.m_value = value;
    CopyToField(PlayerFullName(player), entry.m_holderName, 40);
    CopyToField(FieldText(team->m_city, sizeof(team->m_city)), entry.m_teamName, 20);
    entry.m_year = g_league->m_year;
    entry.m_gameOrder = takers.GameOrder();
    takers.Took(entry, before, player, team);
}

}  // namespace

// Tries the value on the team's entry and then on the sub-league's. A value that fails to take the
// team's entry is not tried on the sub-league's at all. Both entries are references into the book,
// so a take changes it at once.
void CGame::CheckRecord(const SeasonRecordCheck& check, CPlayer* player, CTeam* team, int value) {
    // A game that does not count takes no record.
    if (m_notCounted || !m_recordBook || !player || !team) return;
    CLeagueRecords* subLeagueBlock = m_recordBook->SubLeagueBlock(team->m_subLeague);
    if (!subLeagueBlock) return;
    CRecordEntry& L = (*subLeagueBlock)[check.entry];

    const CString name = PlayerFullName(player);
    const CString number = IntToText(value);
    const CString abbreviation = FieldText(team->m_abbreviation, sizeof(team->m_abbreviation));
    // The mask keeps the index at 0 or 1, within the pair of sub-leagues.
    const CString subLeague = FieldText(g_league->m_subLeagues[team->m_subLeague & 1].m_abbreviation,
                                        sizeof(g_league->m_subLeagues[0].m_abbreviation));

    // The game note is added on each call; the flag and the kind of league decide only whether the
    // news is written too.
    auto announceSubLeague = [&](bool news) {
        CString body = " sets a new season " + subLeague + check.subLeaguePiece + number;
        if (news && !g_league->m_internetLeague) {
            g_league->AppendNews("1     " + abbreviation + ": " + name + body + check.suffix);
            team->AppendNews("1     " + name + body + check.suffix);
        }
        AddGameNote(name + body + check.subLeagueNoteSuffix);
    };
    auto announceTeam = [&](bool news) {
        CString city = FieldText(team->m_city, sizeof(team->m_city));
        CString teamText = name + " sets a new season Team-Record for " + check.caption + " with " + number + check.suffix;
        // In an internet league the news comes at the game's end, as the
        // copies that import it write it (ExchangedRecordChecks.h).
        if (news && !g_league->m_internetLeague) {
            g_league->AppendNews("1     " + abbreviation + ": " + name + " sets a new season " + city + "-Record for " +
                                 check.caption + " with " + number + check.suffix);
            team->AppendNews("1     " + teamText);
        }
        AddGameNote(teamText);
    };
    auto subLeagueStep = [&]() {
        // The old value has to be read before the take overwrites it, since RecordIsNews compares
        // the two.
        const int held = L.m_value;
        TakeSeasonRecord(m_recordTakers, L, player, team, value);
        // The value must pass the threshold, not just reach it, hence the 1 added for
        // RecordIsNews. With a threshold of 10, a new holder's 11 gets a game note, but it is news
        // only if it beats a record of at least 11. A man who raises his own record is not
        // announced again, so the id may be replaced only after this test.
        if (value > check.threshold && L.m_holderId != player->m_id)
            announceSubLeague(RecordIsNews(held, value, check.threshold + 1));
        L.m_holderId = player->m_id;
    };

    if (check.subLeagueOnly) {
        if (!m_recordTakers.Takes(L, value, player, team)) return;
        // A pitcher who is no rookie leaves here before the flag is set or the entry touched.
        if (check.rookie && !IsRookiePitcher(player)) return;
        m_recordBroken = 1;
        subLeagueStep();
        return;
    }
    // The all-star teams are numbered after the league's own and keep no team
    // block; their players still reach the sub-league's records.
    CTeamRecords* teamBlock = m_recordBook->TeamBlock(team->m_number);
    CRecordEntry* T = teamBlock ? &(*teamBlock)[check.entry] : nullptr;
    // With no team block this test is passed over and the sub-league's entry alone decides.
    if (T && !m_recordTakers.Takes(*T, value, player, team)) return;
    m_recordBroken = 1;
    const int heldByTeam = T ? T->m_value : 0;
    if (T) TakeSeasonRecord(m_recordTakers, *T, player, team, value);
    if (m_recordTakers.Takes(L, value, player, team)) subLeagueStep();
    if (T) {
        // The team's line comes after the sub-league's in the news and the notes. The entry still
        // carries the former holder's id here, although its value and name are already new.
        if (value > check.threshold && T->m_holderId != player->m_id)
            announceTeam(RecordIsNews(heldByTeam, value, check.threshold + 1));
        T->m_holderId = player->m_id;
    }
}

// Compares season totals, not the game's own figures, so this game has to be added to the season
// lines before the call.
void CGame::CheckPitcherSeasonRecords() {
    if (m_notCounted) return;
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        for (int i = 0; i < m_pitchersUsed[side].GetSize(); ++i) {
            CPlayer* p = m_pitchersUsed[side][i];
            if (!p) continue;
            const CSeasonPitching& s = p->m_seasonPitching;
            CPitcherOfGame pitcher;
            pitcher.pitched = true;
            // The first man in the list of pitchers used counts as the starter, so the list must
            // stay in order of appearance.
            pitcher.started = i == 0;
            pitcher.won = p == m_winningPitcher;
            pitcher.lost = p == m_losingPitcher;
            // p is not null here, so a decision left null matches no pitcher.
            pitcher.saved = p == m_savePitcher;
            // Wins and saves stand twice because the open record and the rookie record compare the
            // same total.
            const int values[PITCHER_SEASON_CHECKS] = {s.m_games, s.m_gamesStarted, s.m_wins, s.m_wins,
                                                       s.m_losses, s.m_saves, s.m_saves};
            for (int check = 0; check < PITCHER_SEASON_CHECKS; ++check)
                if (PitcherSeasonCheckRuns(static_cast<PitcherSeasonCheck>(check), pitcher))
                    CheckRecord(kPitcherSeasonChecks[check], p, team, values[check]);
        }
    }
}
