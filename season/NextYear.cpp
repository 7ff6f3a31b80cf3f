// The move to the next year: the season closed into the record book, the
// history and the players' careers; ages, retirements and the hall of fame;
// the rookie draft's order; the teams' books; the new season; contracts,
// rookies and the computer teams' rosters.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "data/Globals.h"
#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "data/Team.h"
#include "draft/DraftState.h"
#include "game/GameServices.h"
#include "platform/files/File.h"
#include "players/Development.h"
#include "players/PlayerGeneration.h"
#include "season/SeasonEvents.h"
#include "season/Standings.h"
#include "replay/Import.h"
#include "team/PositionGroups.h"
#include "ui/Comparators.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

namespace {

const int kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kPoolThreshold = 2000000;
constexpr int kCashFloor = -5000000;
constexpr int kOwnerMoney = 5000000;
constexpr int kMaximumShare = 5000000;

void AgeAtRollover(CPlayer& p, const CLeague& league) {
    const int birthday = BirthdayDayOfYear(p.m_birthDay, p.m_birthMonth);
    if (birthday <= league.m_openingDay || p.m_birthMonth > league.m_month ||
        (p.m_birthMonth == league.m_month && p.m_birthDay > league.m_dayOfMonth))
        ++p.m_age;
}

void MarkRetirement(CPlayer& p) {
    const int unsigned_ = p.m_seasonsUnsigned;
    const int age = p.m_age;
    // A free agent still valued as a star is wanted: he goes by his age and
    // his health, not for seasons without a club nor for a season he sat
    // unsigned.
    const bool wanted = p.m_isFreeAgent && p.m_value > kStarValue;
    // Each test draws only when its first condition holds, in this order.
    bool retire = false;
    if (unsigned_ >= 3 && CoinFlip() && !wanted) retire = true;
    if (unsigned_ >= 4 && !wanted) retire = true;
    if (p.m_injuryDays == 254) retire = true;
    if (unsigned_ == 2 && age >= 40 && !wanted) retire = true;
    if (age >= 40 && CoinFlip()) retire = true;
    if (age >= 38 && RandomInt(5) == 1) retire = true;
    if (age >= 44) retire = true;
    const bool playedThisSeason = p.m_isPitcher ? p.m_seasonPitching.m_battersFaced > 0 : p.m_seasonBatting.m_plateAppearances > 0;
    if (age > 33 && !playedThisSeason && !wanted) retire = true;
    const bool everPlayed = p.m_isPitcher ? p.CareerInnings() > 0 : p.CareerAtBats() > 0;
    if (age > 29 && !everPlayed) retire = true;
    if (retire) p.m_retiring = 1;
}

// The ratings of the men still playing, each as often as his last season's
// lines say he played.
RatedLevel RatedLevelOfMen() {
    RatedLevel level;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i] && !g_allPlayers[i]->m_retired) level.Add(*g_allPlayers[i]);
    return level;
}

// The errors a nine innings of the men still playing, by their last
// season's lines; 0 where they pitched no outs.
double ErrorsANineOfMen() {
    long long errors = 0, outs = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        for (int position = 1; position <= 9; ++position) errors += p->m_referenceFielding[position].m_errors;
        outs += 3LL * p->m_referencePitching.m_innings + p->m_referencePitching.m_thirds;
    }
    return outs > 0 ? 27.0 * errors / outs : 0;
}

void CloseSeasonOfPlayer(CPlayer& p, const CLeague& league) {
    AgeAtRollover(p, league);
    if (p.m_isFreeAgent) ++p.m_seasonsUnsigned;
    MarkRetirement(p);
    p.CopySeasonToReference();
    p.TakeRolloverSnapshots();
    if (p.m_seasonBatting.m_games == 0 && p.m_seasonPitching.m_games == 0) return;
    ++p.m_experience;
    p.AppendSeasonHistory(league.m_year);
}

void WriteBigSeasons(const CLeague& league) {
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        const CString city = TeamCity(*team);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster[i];
            const CString who = "1 " + IntToText(league.m_year) + ", " + p.FirstName() + " " + p.LastName() + " (" + city + "), ";
            if (p.m_seasonBatting.m_homeRuns >= 50)
                AppendFiftyHomerSeasonList(who + IntToText(p.m_seasonBatting.m_homeRuns) + " Homeruns, " +
                                           IntToText(p.m_seasonBatting.m_rbi) + " RBI, " +
                                           FormatFixed(p.m_seasonBatting.m_average, 3) + " AVG");
            if (p.m_seasonPitching.m_wins >= 20)
                AppendTwentyWinSeasonList(who + IntToText(p.m_seasonPitching.m_wins) + " Wins, " +
                                          IntToText(p.m_seasonPitching.m_losses) + " Losses, " +
                                          FormatFixed(p.m_seasonPitching.m_era, 2) + " ERA");
        }
        delete team;
    }
}

// The teams' histories get the new year's heading; the rookie draft goes in
// reverse order of the season's winning percentage.
void PrepareRookieDraft(const CLeague& league) {
    CTeamArray teams;
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->AppendHistory("");
        team->AppendHistory(CString('-', 52));
        team->AppendHistory("6 Year " + IntToText(league.m_year + 1) + " Recap :");
        team->AppendHistory("");
        teams.Add(team);
    }
    g_sortDescending = 0;
    teams.Sort(LessByTeamWinPct);
    g_sortDescending = 1;
    CDraftState* draft = new CDraftState;
    draft->m_round = 1;
    draft->m_pick = 1;
    draft->m_rounds = 5;
    draft->m_careerDraft = 1;
    draft->m_rookieDraft = 1;
    for (int i = 0; i < teams.GetSize() && i < CDraftState::kSlots; ++i) draft->m_order[i] = teams[i]->m_number;
    draft->Save();
    delete draft;
    teams.DeleteAll();

    EmptyLeagueFiles({"news\\draftlog.txt", "news\\agentlog.txt"});
    CDraftState::AppendLog("6  Round 1:");
    FILE* agents = OpenLeagueFileAnew(LeagueFilePath("news\\agentlog.txt"));
    if (agents) {
        std::fputs("6  Free agent signings :\n\n6  Round 1 :\n", agents);
        std::fclose(agents);
    }
}

// Closes every team's books; returns the money above the sharing threshold.
long long CloseTeamBooks(const CLeague& league) {
    long long pool = 0;
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->m_lastYearMerchandisingRevenue = team->m_merchandisingRevenue;
        team->m_lastYearBroadcastRevenue = team->m_broadcastRevenue;
        team->m_lastYearAttendanceRevenue = team->m_attendanceRevenue;
        team->m_lastYearAttendance = team->m_attendance;
        team->m_lastYearPayroll = team->m_playerExpenses;
        team->m_lastYearPlayoffRevenue = team->m_playoffRevenue;
        team->m_merchandisingRevenue = team->m_broadcastRevenue = team->m_attendanceRevenue = 0;
        team->m_attendance = team->m_playerExpenses = team->m_playoffRevenue = 0;
        long long cash = static_cast<long long>(team->m_cash) + team->m_lastYearMerchandisingRevenue +
                         team->m_lastYearBroadcastRevenue + team->m_lastYearAttendanceRevenue +
                         team->m_lastYearPlayoffRevenue - team->m_lastYearPayroll;
        if (cash > kPoolThreshold) {
            pool += cash - kPoolThreshold;
            if (cash > league.m_cashMaximum) cash = league.m_cashMaximum;
        }
        if (cash < kCashFloor) cash = kCashFloor;
        team->LoadOrganization();
        if (team->m_roster.GetSize() <= 25) {
            g_league->AppendNews("1    " + TeamCity(*team) + " gets $5,000,000 from the owner !");
            team->AppendNews("1    We get $5,000,000 from our owner !");
            cash += kOwnerMoney;
        }
        team->m_cash = static_cast<int32_t>(std::clamp<long long>(cash, INT32_MIN, INT32_MAX));
        team->Save(number);
        delete team;
    }
    return pool;
}

void AnnounceHallOfFame(CPlayer& p) {
    if (IsHallOfFamer(p)) p.m_inHallOfFame = 1;
}

void RetirePlayers(const CLeague& league) {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || !p->m_isFreeAgent || !p->m_retiring || p->m_retired) continue;
        g_league->AppendNews("1    " + p->FirstName() + " " + p->LastName() + " retires ...");
        AnnounceHallOfFame(*p);
        if (p->m_inHallOfFame) {
            g_league->AppendNews("1    He will be in the Hall Of Fame !!");
            g_league->AppendNews(" ");
        }
    }
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        const CString abbreviation = BoundedField(team->m_abbreviation, sizeof team->m_abbreviation);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (p->m_retiring && !p->m_retired) {
                const CString name = p->FirstName() + " " + p->LastName();
                g_league->AppendNews("1    " + abbreviation + ": " + name + " retires ...");
                team->AppendNews("1    " + name + " retires ...");
                AnnounceHallOfFame(*p);
                if (p->m_inHallOfFame) {
                    team->AppendNews("1    He will be in the Hall Of Fame !!");
                    g_league->AppendNews("1    He will be in the Hall Of Fame !!");
                    g_league->AppendNews(" ");
                }
                team->AppendNews(" ");
            }
            if (p->m_retiring) {
                team->RemovePlayer(p->m_id, true);
                p->m_isFreeAgent = 0;
            }
        }
        team->Save(number);
        delete team;
    }
}

void ShareRevenue(const CLeague& league, long long pool) {
    CTeamArray poor;
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        if (team->m_cash < 0 && team->m_market <= 5)
            poor.Add(team);
        else
            delete team;
    }
    for (int i = 0; i < poor.GetSize(); ++i) {
        CTeam* team = poor[i];
        int share = RoundHalfUp(static_cast<double>(pool) / poor.GetSize());
        if (share > kMaximumShare) share = kMaximumShare;
        team->m_cash += share;
        g_league->AppendNews("1    " + TeamCity(*team) + " gets $" + FormatThousands(share) + " through revenue sharing.");
        team->Save(team->m_number);
    }
    poor.DeleteAll();
    g_league->AppendNews(" ");
}

void StampNewSeasonTeams(const CLeague& league) {
    for (int number = 1; number <= league.m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (p->m_isPitcher)
                CopyToField(team->m_abbreviation, p->CurrentPitchingHistoryRow().m_teams, CPitchingHistoryRow::TEAMS_SIZE);
            CopyToField(BoundedField(team->m_abbreviation, sizeof team->m_abbreviation), p->CurrentBattingHistoryRow().m_teams,
                        CBattingHistoryRow::TEAMS_SIZE);
        }
        delete team;
    }
}

void ReloadAllPlayers() {
    g_allPlayers.DeleteAll();
    const int count = ReadPlayerCount();
    for (int id = 1; id <= count; ++id) {
        CPlayer* p = new CPlayer;
        p->Load(id);
        g_allPlayers.Add(p);
    }
}

}  // namespace

int BirthdayDayOfYear(int day, int month) {
    int count = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDaysInMonth[m]; ++d) {
            ++count;
            if (m == month && d == day) return count;
        }
    return 0;
}

bool IsHallOfFamer(const CPlayer& p) {
    long long hits = 0, atBats = 0, homeRuns = 0;
    for (const CBattingHistoryRow& row : p.m_battingHistory) {
        hits += row.m_hits;
        atBats += row.m_atBats;
        homeRuns += row.m_homeRuns;
    }
    long long wins = 0, saves = 0, innings = 0, earnedRuns = 0;
    for (const CPitchingHistoryRow& row : p.m_pitchingHistory) {
        wins += row.m_wins;
        saves += row.m_saves;
        innings += row.m_innings;
        earnedRuns += row.m_earnedRuns;
    }
    const int* rules = g_league->m_hallOfFameRules;
    if (p.m_isPitcher) {
        const double era = innings > 0 ? earnedRuns * 9.0 / innings : 0;
        return wins >= rules[3] || saves >= rules[4] || (wins >= rules[5] && era <= g_league->m_hallOfFameMaxEra);
    }
    const double average = atBats > 0 ? static_cast<double>(hits) / atBats : 0;
    return hits >= rules[0] || homeRuns >= rules[1] || (hits >= rules[2] && average >= g_league->m_hallOfFameMinAverage);
}

namespace {

// The mark of a move to the next season: who the league's men are after it
// (the rookies it made, the men it retired, those free agency let go). Another
// move to the same season, made by another copy from its own draws, comes
// out otherwise. Never 0, which says "no mark".
uint32_t SeasonMarkOf(const CLeague& league) {
    std::vector<unsigned char> bytes;
    // Numbers little-endian, so that copies on any machine agree.
    auto number = [&bytes](long long value, int size) {
        for (int k = 0; k < size; ++k) bytes.push_back(static_cast<unsigned char>(static_cast<unsigned long long>(value) >> (8 * k)));
    };
    number(league.m_year, 4);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p) continue;
        bytes.insert(bytes.end(), p->m_firstName, p->m_firstName + sizeof p->m_firstName);
        bytes.insert(bytes.end(), p->m_lastName, p->m_lastName + sizeof p->m_lastName);
        number(p->m_birthYear, 2);
        number(p->m_birthMonth, 2);
        number(p->m_birthDay, 2);
        number(p->m_retired, 1);
        number(p->m_isFreeAgent, 1);
    }
    const uint32_t mark = Crc32(bytes.data(), bytes.size());
    return mark != 0 ? mark : 1;
}

}  // namespace

void CLeague::ProceedToNextYear() {
    // The move is one save: a league killed anywhere in it starts again with
    // the season finished, or with the new one as a whole move leaves it.
    const bool saved = RunAsOneSave([&] {
        // 1, 2. The season into the record book, the history and the lists.
        UpdateSeasonRecordBook();
        WriteSeasonRecap();
        WriteBigSeasons(*this);

        // 3. Ages, retirement marks, last season and the career rows.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (p && !p->m_retired) CloseSeasonOfPlayer(*p, *this);
        }
        // Outcomes are drawn against the league's totals; they follow its
        // men from year to year, as a real league's figures do.
        const RatedLevel played = RatedLevelOfMen();
        // A historic league's men leave the one year they were rated by;
        // the totals follow them below, as they follow the retired and the
        // rookies.
        if (FoundingMenStandAtTheirYear()) RateFoundingMenBySeasons();
        // Totals that play a real year draw the walks its men drew, the
        // managers' intentional ones on top: the men's level is that of the
        // walks they drew.
        MoveTotalsTowardPlayedSeason(TotalsOfTheMensSeason(
            m_leagueTotals, TotalsOfReferenceLines(m_leagueTotals.m_playsRealYear != 0), played, m_playedShares));
        const double playedErrors = ErrorsANineOfMen();

        // 4, 5. Team histories, the rookie draft, the new year.
        PrepareRookieDraft(*this);
        ++m_year;

        // 6, 7. The teams' books, then the new season.
        const long long pool = CloseTeamBooks(*this);
        ResetSeason(true, false);

        // 8 to 11.
        RetirePlayers(*this);
        if (m_financesOn) ShareRevenue(*this, pool);
        m_rookieDraftPending = 1;
        if (m_financesOn) {
            for (int number = 1; number <= m_teamCount; ++number) {
                CTeam* team = new CTeam;
                team->Load(number);
                team->UpdateFanLoyaltyAndMarket();
                team->Save(number);
                delete team;
            }
        }

        // 12. The retired players' own file.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (!p || !p->m_retiring || p->m_retired) continue;
            p->m_retired = 1;
            AppendRetiredPlayer(p);
        }

        // 13. Group strengths and contracts.
        ComputeGroupStrengths();
        ShowPleaseWait("PROCESSING FREE AGENTS");
        if (m_financesOn) ProcessFreeAgents();

        // 14, 15.
        StampNewSeasonTeams(*this);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            if (g_allPlayers[i]) g_allPlayers[i]->Save(g_allPlayers[i]->m_id);

        // 16. Rookies.
        double realSteals = 0;
        if (m_year <= 1998 && AskYesNo("Import real rookies ?", "", FirstFocus::Yes)) {
            realSteals = ImportRealRookies(playedErrors);
        } else {
            ShowPleaseWait("GENERATING ROOKIES");
            GenerateRookies();
        }

        // 17, 18.
        ReloadAllPlayers();
        m_bulkRosterPass = 1;
        ManageComputerTeams();
        m_bulkRosterPass = 0;
        // Totals set to play a real year play it with the men of the new
        // season, not with those who played the last: the retired are gone
        // and the rookies came with the real lines of their first year.
        m_leagueTotals = TotalsKeptThroughWeek(m_leagueTotals, played, RatedLevelOfMen());
        // The steals the new season's men are rated to make, which its
        // managers weigh against the league's first.
        KeepLeagueSteals(*this);
        FollowRealYearSteals(*this, realSteals);
        if (m_internetLeague) m_seasonMark = SeasonMarkOf(*this);
        Save();
    });
    if (!saved) return;
    // The move draws its rookies, retirements and new pairings once, here:
    // an internet league's other copies do not make it, they take its result.
    if (m_internetLeague)
        ShowMessage("The other copies take this league folder after its", "draft and free agency, before they play on !");
}
