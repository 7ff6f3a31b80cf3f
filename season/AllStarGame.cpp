// The all-star teams: up to 25 players of each sub-league by fixed quotas,
// built as teams N + 1 and N + 2 the evening before the all-star game.

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "season/SeasonEvents.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/MessageBox.h"

namespace {

constexpr int kStatusInjured = 5;
// Pitchers short of their role's playing time have no score; they rank after
// every scored candidate, so that the quotas go to those who played.
constexpr double kUnscored = -1.0e9;

// One step of the selection: the best players that match are taken until the quota is filled.
struct CQuotaPass {
    bool (*matches)(const CPlayer& p);
    int quota;
};

bool Role(const CPlayer& p, int role) { return p.m_pitcherRole == role; }
bool Starter(const CPlayer& p) { return Role(p, 1); }
bool MiddleReliever(const CPlayer& p) { return Role(p, 2); }
bool Closer(const CPlayer& p) { return Role(p, 3); }
template <int N>
bool At(const CPlayer& p) {
    return p.m_position == N;
}
bool OutfieldOrDh(const CPlayer& p) { return p.m_position > 6; }
bool MiddleInfield(const CPlayer& p) { return p.m_position >= 4 && p.m_position <= 6; }

// The quotas add up to 25, the size of the team. The order matters: single positions are filled
// first, and the wider passes at the end then choose among those left over. The second pass for
// position 3 likewise takes the next best man there.
const CQuotaPass kPasses[14] = {
    {Starter, 5}, {MiddleReliever, 5}, {Closer, 2}, {At<2>, 2},        {At<3>, 1},       {At<4>, 1}, {At<5>, 1},
    {At<6>, 1},   {At<7>, 1},          {At<8>, 1},  {At<9>, 1},        {At<3>, 1},       {OutfieldOrDh, 2},
    {MiddleInfield, 1},
};

double AllStarScore(const CPlayer& p, int games) {
    const CSeasonBatting& bat = p.m_seasonBatting;
    const CSeasonPitching& pit = p.m_seasonPitching;
    if (!p.m_isPitcher) return (1.0 * bat.m_hits + bat.m_homeRuns + bat.m_rbi) * (bat.m_average + bat.m_sluggingPct) * 1.3;
    // A lower ERA scores higher: 3.20 gives 4 / 3.2 * 40 = 50 points.
    const double eraTerm = 4.0 / ScoringEra(pit.m_era) * 40;
    // Innings pitched as a starter are taken out, so that starts cannot bring a reliever over his
    // playing-time bar.
    const int relief = pit.m_innings - pit.m_starterInnings;
    switch (p.m_pitcherRole) {
    case 1:
        // A starter needs one inning for each game his team has played; after 90 games the relief
        // roles below need 30 innings, since 0.33 * 90 is 29.7.
        if (pit.m_innings >= games) return eraTerm + 20.0 * pit.m_wins - 5.0 * pit.m_losses + 5.0 * pit.m_shutouts;
        break;
    case 2:
        if (relief >= 0.33 * games) return eraTerm + 5.0 * pit.m_wins - 5.0 * pit.m_losses;
        break;
    case 3:
        if (relief >= 0.33 * games) return eraTerm + 20.0 * pit.m_saves - 5.0 * pit.m_losses;
        break;
    default: break;
    }
    return kUnscored;
}

}  // namespace

// Searches the organization slots one by one. The selection relies on it to keep a man who fits
// several passes from being added twice.
bool IsNotOnTeam(const CTeam& team, int id) {
    for (uint16_t slot : team.m_organization)
        if (slot == id) return false;
    return true;
}

void CLeague::PrepareAllStarGame() {
    ShowPleaseWait("PREPARING ALLSTAR GAME");
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]) g_allPlayers[i]->Save(g_allPlayers[i]->m_id);

    for (int s = 0; s < 2; ++s) {
        // A league of one sub-league has no second block: its second team
        // borrows the first block's range, so that both teams are sound.
        const CSubLeague& sub = m_subLeagues[s < m_subLeagueCount ? s : 0];
        const CString abbreviation = BoundedField(sub.m_abbreviation, 3);
        CTeam* stars = new CTeam;
        CopyToField(abbreviation + " Allstars", stars->m_city, sizeof stars->m_city);
        CopyToField(abbreviation, stars->m_abbreviation, 3);
        // Zero for a block of one team, whose own number then serves as the park.
        const int span = sub.m_lastTeam - sub.m_firstTeam;
        // RandomInt of a span below 1 would not name a park of the block.
        stars->m_homePark = static_cast<uint8_t>(span >= 1 ? RandomInt(span) + sub.m_firstTeam - 1 : sub.m_firstTeam);
        TakeTheDhRuleOf(*stars, sub);
        stars->m_nextStarter = 1;
        stars->m_number = static_cast<uint8_t>(m_teamCount + 1 + s);
        stars->m_subLeague = static_cast<uint8_t>(s);

        CPlayerArray candidates;
        // A block whose first team is 0 gives no candidates.
        for (int number = sub.m_firstTeam; number <= sub.m_lastTeam && number > 0; ++number) {
            CTeam* team = new CTeam;
            team->Load(number);
            team->LoadOrganization();
            for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                CPlayer* p = team->m_roster[i];
                // Keeps the team number with the player, because the news below needs it after
                // this team object is gone. It is set back to 0 for each man selected once his
                // news is written.
                p->m_previousLevel = number;
                // Scored while the team is loaded, since the playing-time bars depend on its games
                // played.
                p->m_gameScore = AllStarScore(*p, team->m_gamesPlayed);
                if (p->m_gameStatus != kStatusInjured) candidates.Add(p);
                p->m_isFreeAgent = 0;
            }
            team->m_roster.RemoveAll();
            delete team;
        }
        // The sort direction is a global and must be set before the sort. The passes below count
        // on having the best candidates first.
        g_sortDescending = 1;
        candidates.Sort(LessBySelectionScore);
        for (const CQuotaPass& pass : kPasses) {
            int taken = 0;
            // Each pass starts again from the top and ends at its quota or at the end of the list.
            // A quota that cannot be filled is not made up by a later pass, so the team may end up
            // with fewer than 25.
            for (int i = 0; i < candidates.GetSize() && taken < pass.quota; ++i) {
                CPlayer* p = candidates[i];
                if (!pass.matches(*p) || !IsNotOnTeam(*stars, p->m_id)) continue;
                stars->AddPlayer(p->m_id);
                ++taken;
            }
        }

        AppendNews("6  These players were selected for the " + abbreviation + " TREBANE-Allstar Team :");
        for (int slot = 0; slot < 25; ++slot) {
            const int id = stars->m_organization[slot];
            // Ids count from 1 and the array from 0; slots without a valid id are passed over.
            if (id < 1 || id > g_allPlayers.GetSize()) continue;
            CPlayer* p = g_allPlayers[id - 1];
            const CString who = "1     " + PositionAbbrev(p->m_position) + " " + p->FirstName() + " " + p->LastName();
            AppendNews(who + " from " + GetTeamName(p->m_previousLevel));
            // The club is loaded, given its line and saved for each man in turn, so a second
            // player from the same club adds to the news already saved for the first.
            CTeam* own = new CTeam;
            own->Load(p->m_previousLevel);
            own->AppendNews(who + " will play in the TREBANE-Allstar game !");
            own->Save(p->m_previousLevel);
            delete own;
            p->m_previousLevel = 0;
        }
        AppendNews("");
        // Runs once the squad is complete and before the save, so that what it sets up is stored
        // with the team.
        stars->RunComputerManager();
        // Must be the same number as the one given to m_number above: with 28 teams, 29 and 30.
        stars->Save(m_teamCount + 1 + s);
        delete stars;
        candidates.RemoveAll();
    }

    // Saves the players a second time, now with the fields changed during the selection.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]) g_allPlayers[i]->Save(g_allPlayers[i]->m_id);
}
