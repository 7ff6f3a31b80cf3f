#include "players/PlayerGeneration.h"

#include "data/Contracts.h"
#include "data/League.h"
#include "data/Team.h"
#include "players/NameLists.h"
#include "players/PastSeasons.h"
#include "players/RatingMakers.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "ui/OneSave.h"
#include "ui/toolkit/MessageBox.h"

using namespace ratingmakers;

namespace {

int LeagueYear() { return g_league ? g_league->m_year : 0; }

// A player as construction leaves him. Building one decodes a whole empty
// record field by field; a copy of this one is the same player for far less,
// which counts for the many fill-ins of the minor-league games.
const CPlayer& BlankPlayer() {
    static const CPlayer blank;
    return blank;
}

// Step 2 and the start of step 3 of every entry point: a new player with
// names (unless the caller makes a fill-in), a uniform number and a birth month.
CPlayer* BeginPlayer(bool names) {
    CPlayer* p = new CPlayer(BlankPlayer());
    g_generatedPlayer = p;
    if (names) {
        CopyToField(PickLastName(), p->m_lastName, CPlayer::NAME_SIZE);
        CopyToField(PickFirstName(), p->m_firstName, CPlayer::NAME_SIZE);
    }
    p->m_uniformNumber = static_cast<int16_t>(R(100));
    p->m_birthMonth = static_cast<int16_t>(R(12));
    return p;
}

// The birth year, raised by one three times on a 1-in-10 draw each.
void SetBirthYear(CPlayer* p, int year) {
    for (int i = 0; i < 3; ++i)
        if (R(10) == 1) ++year;
    p->m_birthYear = static_cast<int16_t>(year);
}

// The birth day and the age on today's date of the league.
void SetBirthDayAndAge(CPlayer* p) {
    p->m_birthDay = static_cast<int16_t>(R(DaysInBirthMonth(p->m_birthMonth)));
    int age = LeagueYear() - p->m_birthYear;
    if (g_league) {
        if (p->m_birthMonth > g_league->m_month ||
            (p->m_birthMonth == g_league->m_month && p->m_birthDay > g_league->m_dayOfMonth))
            --age;
    }
    p->m_age = static_cast<int16_t>(age);
}

// The position draw of the rookies (editors: false) on R(1120).
int DrawPosition(bool rookie) {
    static const int kRookie[8] = {90, 165, 247, 317, 380, 455, 525, 600};
    static const int kEditors[8] = {90, 165, 240, 310, 370, 445, 515, 590};
    const int* bounds = rookie ? kRookie : kEditors;
    int d = R(1120);
    for (int i = 0; i < 8; ++i)
        if (d <= bounds[i]) return i + 2;
    return 1;
}

// Steps 6 to 9: splits, injury proneness and the derived values.
void FinishRatings(CPlayer* p, bool values) {
    p->m_realLifeRegular = 1;
    if (p->m_isPitcher) MakePitchingSplits();
    else MakeBattingSplits();
    int d = R(100);
    p->m_injuryProneness = static_cast<int16_t>(d <= 4 ? 0 : (d <= 89 ? 1 : 2));
    p->ComputeRatingGrades();
    p->ComputeRatingLevels();
    if (values) p->ComputeValueRatings();
}

// After a scaler: grades and values again; the talent levels stay those of
// the unscaled ratings on purpose, so that the player may grow into them.
void AfterScaling(CPlayer* p) {
    p->ComputeRatingGrades();
    p->ComputeValueRatings();
}

// A player under an id of FirstFreePlayerId: appended, or in place of the
// retired player who held that slot.
void PlaceAndStore(CPlayer* p, int id) {
    if (id > g_allPlayers.GetSize()) {
        g_allPlayers.Add(p);
    } else {
        CPlayer* old = g_allPlayers[id - 1];
        g_allPlayers.SetAt(id - 1, p);
        delete old;
    }
    p->m_id = static_cast<int16_t>(id);
    p->m_isFreeAgent = 1;
    p->m_retired = 0;
    p->Save(id);
}

void LoadNameLists() {
    LoadLastNames();
    LoadFirstNames();
}

void FreeNameLists() {
    g_lastNames.DeleteAll();
    g_firstNames.DeleteAll();
}

}  // namespace

int DaysInBirthMonth(int month) {
    switch (month) {
    case 2: return 28;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    default: return 30;
    }
}

int FirstFreePlayerId() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]->m_retired) return i + 1;
    int id = ReadPlayerCount() + 1;
    WritePlayerCount(id);
    return id;
}

CPlayer* GenerateRandomPlayer() {
    g_generateYoungster = R(5) >= 4;
    CPlayer* p = BeginPlayer(true);
    SetBirthYear(p, LeagueYear() - 20 - R(3));
    p->m_experience = 0;
    SetBirthDayAndAge(p);
    int code = DrawPosition(true);
    MakePlayerAtPosition(code);
    p->m_isPitcher = code == 1 ? 1 : 0;
    FinishRatings(p, true);
    ScaleYoungsterRatings();
    AfterScaling(p);
    PlaceAndStore(p, FirstFreePlayerId());
    return p;
}

void GenerateRookies() {
    LoadNameLists();
    const int count = g_league ? 5 * g_league->m_teamCount : 0;
    for (int i = 0; i < count; ++i) GenerateRandomPlayer();
    FreeNameLists();
}

CPlayer* GeneratePlayerAtPosition(bool youngster, int code) {
    g_generateYoungster = youngster;
    CPlayer* p = BeginPlayer(true);
    SetBirthYear(p, youngster ? LeagueYear() - 20 - R(3) : LeagueYear() + R(20) - 38);
    p->m_experience = static_cast<int16_t>(youngster ? 0 : R(5) + 2);
    SetBirthDayAndAge(p);
    MakePlayerAtPosition(code == 10 ? DrawPosition(false) : code);
    p->m_isPitcher = p->m_position == 1 ? 1 : 0;
    FinishRatings(p, true);
    if (youngster) {
        ScaleYoungsterRatings();
        AfterScaling(p);
    }
    const int id = g_allPlayers.GetSize() + 1;
    g_allPlayers.Add(p);
    p->m_id = static_cast<int16_t>(id);
    // The answer completes him before anything of him is stored: a program
    // stopped at the question must not leave a count that takes in a record
    // never written.
    if (AskYesNo("Make him available for rookie draft ?", "(Normal free agent otherwise)", FirstFocus::Yes)) p->m_experience = 0;
    else if (p->m_experience == 0) p->m_experience = 1;
    p->m_isFreeAgent = 1;
    p->m_retired = 0;
    const bool saved = RunAsOneSave([&] {
        WritePlayerCount(id);
        p->Save(id);
    });
    // An undone save took him out of the league and memory; a save kept for
    // later holds him, but only its failure is to be said now.
    return saved ? p : nullptr;
}

CPlayer* GenerateChosenPlayer(bool youngster) {
    g_generateYoungster = 0;
    int code = ChoosePosition();
    if (code == 0) return nullptr;  // turned back: nobody is made
    ShowPleaseWait("GENERATING PLAYER");
    LoadNameLists();
    // He is stored, count and record, as he is made; a second write would
    // store him again after a save that was undone.
    CPlayer* p = GeneratePlayerAtPosition(youngster, code);
    FreeNameLists();
    return p;
}

void GenerateLeaguePlayer(int id) {
    g_generateYoungster = 0;
    CPlayer* p = BeginPlayer(true);
    SetBirthYear(p, CoinFlip() ? LeagueYear() + R(10) - 34 : LeagueYear() + R(20) - 40);
    SetBirthDayAndAge(p);
    p->m_experience = static_cast<int16_t>(p->m_age - 22 < 1 ? 1 : p->m_age - 22);
    int code = DrawPosition(false);
    MakePlayerAtPosition(code);
    p->m_isPitcher = code == 1 ? 1 : 0;
    FinishRatings(p, true);
    // The demand of a free agent in the first round of free agency.
    if (g_league) {
        g_league->m_freeAgencyOpen = 1;
        g_league->m_freeAgencyRound = 1;
    }
    p->m_contract = GetContractDemand(*p, false);
    if (g_league) g_league->m_freeAgencyOpen = 0;
    if (R(3) == 1) p->m_contract.m_years = 1;
    // The seasons of his experience, drawn apart from the game's generator
    // (an established player of a new league is no rookie).
    WritePastSeasons(*p, LeagueYear(), "", static_cast<unsigned>(id) * 40503u + static_cast<unsigned>(p->m_birthYear));
    p->m_id = static_cast<int16_t>(id);
    p->m_isFreeAgent = 1;
    p->m_retired = 0;
    p->Save(id);
    if (g_generatedPlayer == p) g_generatedPlayer = nullptr;
    delete p;
}

void GenerateLeaguePlayers(int teams) {
    g_generateYoungster = 0;
    LoadNameLists();
    const int n = 42 * teams;
    for (int i = 1; i <= n; ++i) GenerateLeaguePlayer(i);
    WritePlayerCount(n);
    FreeNameLists();
}

CPlayer* GenerateTeamPlayer(int code, int tier) {
    g_generateYoungster = code == 13;
    CPlayer* p = BeginPlayer(true);
    SetBirthYear(p, LeagueYear() - 22 - R(3));
    p->m_experience = 0;
    SetBirthDayAndAge(p);
    switch (code) {
    case 2: MakeCatcher(); break;
    case 3: MakeFirstBaseman(); break;
    case 4: MakeSecondBaseman(); break;
    case 5: MakeThirdBaseman(); break;
    case 6: MakeShortstop(); break;
    case 7: MakeLeftFielder(); break;
    case 8: MakeCenterFielder(); break;
    case 9: MakeRightFielder(); break;
    case 10: MakeFirstBaseman(); break;
    case 11: case 12: case 13: MakePitcher(code - 10); break;
    default: break;
    }
    p->m_isPitcher = code >= 11 ? 1 : 0;
    FinishRatings(p, true);
    ScaleRatingsByQuality(tier);
    AfterScaling(p);
    PlaceAndStore(p, FirstFreePlayerId());
    return p;
}

CPlayer* GenerateFillInPlayer(int tier, int code, int id, bool youngster) {
    // A fill-in is rated as a young man only where asked, whatever was made
    // last: the copies of an internet league play their minor games each by
    // itself.
    g_generateYoungster = youngster;
    CPlayer* p = BeginPlayer(false);
    SetBirthYear(p, LeagueYear() - 20 - R(3));
    SetBirthDayAndAge(p);
    if (code > 9) MakePitcher(code - 10);
    else MakePlayerAtPosition(code);
    p->m_isPitcher = code > 9 ? 1 : 0;
    FinishRatings(p, false);
    ScaleRatingsByQuality(tier);
    p->m_id = static_cast<int16_t>(id);
    return p;
}

void GenerateMissingTeamPlayers(CTeam* team) {
    g_generateYoungster = 0;
    ShowPleaseWait("GENERATING PLAYERS");
    LoadNameLists();
    struct {
        void (CTeam::*load)();
        int tier;
    } const passes[] = {{&CTeam::LoadARoster, 3}, {&CTeam::LoadAaRoster, 2}, {&CTeam::LoadAaaRoster, 1}};
    for (const auto& pass : passes) {
        (team->*pass.load)();
        int counts[14] = {};
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            int group = PositionGroup(team->m_roster[i]);
            if (group >= 0 && group < 14) ++counts[group];
        }
        auto generate = [team, &pass](int code, int missing) {
            for (int i = 0; i < missing; ++i) {
                CPlayer* p = GenerateTeamPlayer(code, pass.tier);
                p->Save(p->m_id);
                team->AddPlayer(p->m_id);
            }
        };
        generate(11, 4 - counts[11]);
        generate(12, 4 - counts[12]);
        generate(13, 1 - counts[13]);
        for (int position = 2; position <= 9; ++position) generate(position, 1 - counts[position]);
    }
    if (!team->m_isHuman) team->RunComputerManager();
    FreeNameLists();
}
