#include "replay/Usage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "replay/Rating.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

bool ReplayLeague() { return g_league && g_league->m_replayMode; }

bool CountsAsRegular(const CPlayer* p) { return !ReplayLeague() || p->m_realLifeRegular; }

namespace {

// The starters who take every turn of a rotation of five between them.
constexpr int kStartersWhoTakeAFifthTurn = 4;

}  // namespace

bool TakesARotationTurn(const CPlayer* pitcher, int turnsTaken) {
    return turnsTaken < kStartersWhoTakeAFifthTurn || CountsAsRegular(pitcher);
}

PlayerLess ValueOrder(int purpose) {
    static constexpr PlayerLess kCareer[3] = {LessByValue, LessByValueVsRight, LessByValueVsLeft};
    static constexpr PlayerLess kReplay[3] = {LessByAdjustedValue, LessByAdjustedValueVsRight, LessByAdjustedValueVsLeft};
    const int k = std::clamp(purpose, 0, 2);
    return ReplayLeague() ? kReplay[k] : kCareer[k];
}

namespace {

// The innings a start lasts at most at each starter duration, by the bands
// his real innings a start rate him in: the limit of a duration's pitches.
constexpr double kRatedInnings[6] = {4.5, 5.0, 5.5, 6.5, 7.3, 7.3};
// A starter left to finish has to last a whole game, not his average start:
// so many pitches for each inning of it beyond his duration's, and as many
// for each inning beyond the ninth.
constexpr double kPitchesPerLongInning = 25;
// A starter who has finished his share lasts at most so many innings less
// than his duration: his unfinished starts' innings leave out his long
// relief, which the database does not tell apart.
constexpr double kMostInningsShorter = 1.5;
// His real unfinished starts' innings are their mean, the starts he was
// knocked out of early among them; a limit at the mean, cut short again by
// the same knockouts, left the starters of 1961 and 1987 a third of an
// inning short of their real starts (6.6 against 7.0) and their bullpens
// coming in a tenth more often than real. His limit lasts so many innings
// beyond it.
constexpr double kHookAllowance = 0.75;

// A day of so many pitches or fewer tires no starter.
constexpr int kLightDay = 50;
// The slots of a rotation.
constexpr size_t kRotationSlots = CTeam::kRotationSlots;

// A disaster: an ERA this many times his club's over at least so many innings.
constexpr double kDisasterEra = 2;
constexpr int kDisasterInnings = 10;
// A whole game's times at the plate for a man low in the order: a man of so
// many a game started his games.
constexpr double kWholeGameTimesUp = 3.8;
// The most of a club's games a man starts: a tenth beyond his real starts
// with it and ten more, as a pitcher is held to his innings.
constexpr double kShareOfRealStarts = 1.1;
constexpr double kSpareStarts = 10;

// A reliever has had his innings at a quarter above his real share, and a
// few more so that one long outing early in the season does not use up a
// small share: held to twice them (1.4 times them and thirty for a man of
// many), a closer of an inning a game pitched 60 to 75 % over his year.
constexpr double kShareOfRealInnings = 1.25;
constexpr int kSpareInnings = 5;
// A reliever is sent in about as often as he really was: his games at a
// quarter above his real share of them and a couple more, so that a spare
// arm of four games stays spare and a busy man's season goes no further
// than the men on hand need.
constexpr double kShareOfRealGames = 1.25;
constexpr double kSpareGames = 2;
// A relief ace's quarter is held to a few games, so that a man of the
// year's most games goes little past them while the club's others can go.
constexpr double kMostGamesPastHisShare = 3;
// Nor does a reliever go further ahead of his real share of his games than
// a few, fewer as the season runs out and none at its end: a busy man has
// pitched his real games by its last, and his club gives the games beyond
// them to its other men.
constexpr double kGamesAheadOfHisShare = 5;
// A reliever has pitched his real innings a relief game when he is within
// half an out of them.
constexpr double kOutOfAnOuting = 1.0 / 6;
// A reliever's limit holds his real outing: so many pitches an inning of
// it, and a batter's more.
constexpr double kPitchesPerReliefInning = 17;
constexpr double kPitchesToSpare = 5;
// A reliever's real innings a relief game are his outings' mean, those cut
// short by the runs he gave up or by the game's end among them; held to the
// mean and cut short again by the same, the relievers of 1961 and 1987
// pitched outings 6 and 7 in a hundred shorter than theirs and came in as
// many times more. He is held to so much beyond it.
constexpr double kReliefBeyondItsMean = 1.15;

// The innings a replay club's reliever is held to today: his real innings a
// relief game and the share beyond them.
double HeldReliefInnings(const CPlayer* pitcher) { return kReliefBeyondItsMean * RealInningsARelief(pitcher); }

}  // namespace

bool LeftToFinish(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& real = pitcher->m_referencePitching;
    const CSeasonPitching& season = pitcher->m_seasonPitching;
    if (real.m_gamesStarted == 0 || real.m_completeGames == 0) return false;
    // His finished starts against his real share of his starts, this one
    // counted: complete / starts < real complete / real starts.
    const int starts = std::max<int>(season.m_gamesStarted, 1);
    return season.m_completeGames * real.m_gamesStarted < real.m_completeGames * starts;
}

bool HasFinishedHisShare(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher || pitcher->m_referencePitching.m_gamesStarted == 0) return false;
    return !LeftToFinish(pitcher);
}

namespace {

// The innings of a man's real starts that he did not finish: his innings a
// start less his finished starts' nine, over the rest. 0 when his line does
// not tell (no finished start, or every start finished).
double RealInningsAnUnfinishedStart(const CPlayer* pitcher) {
    const CSeasonPitching& real = pitcher->m_referencePitching;
    const int starts = real.m_gamesStarted, complete = real.m_completeGames;
    const double perStart = real.m_inningsPerStart;
    if (complete == 0 || starts <= complete || perStart <= 0) return 0;
    return std::max(0.0, (starts * perStart - 9.0 * complete) / (starts - complete));
}

}  // namespace

int PitchesForHisInnings(const CPlayer* pitcher) {
    const int stamina = std::clamp<int>(pitcher->m_starterStamina, 0, 5);
    if (LeftToFinish(pitcher)) return RoundHalfUp(kPitchesPerLongInning * (9 - kRatedInnings[stamina]));
    if (!HasFinishedHisShare(pitcher)) return 0;
    // His duration is his real innings a start, his finished starts among
    // them; the starts he did not finish were shorter, often much.
    const double unfinished = RealInningsAnUnfinishedStart(pitcher);
    if (unfinished <= 0) return 0;
    return -RoundHalfUp(kPitchesPerLongInning *
                        std::clamp(kRatedInnings[stamina] - unfinished - kHookAllowance, 0.0, kMostInningsShorter));
}

namespace {

// A replay club's man's real work of his year: his season with the club, or
// his whole season where that was more (his starts, games or innings with
// another club), so that a man of two starts here and twenty-five with
// another may take the starts of the men placed elsewhere as his year did,
// and the work nobody's real season with the club covers goes first to the
// men whose year had room for it.
int YearStarts(const CPlayer* p) { return std::max<int>(ClubStarts(p), p->m_referencePitching.m_gamesStarted); }
int YearGames(const CPlayer* p) { return std::max<int>(ClubGames(p), p->m_referencePitching.m_games); }
int YearInnings(const CPlayer* p) { return std::max<int>(ClubInnings(p), p->m_referencePitching.m_innings); }
int YearAtBats(const CPlayer* p) { return std::max<int>(ClubAtBats(p), p->m_referenceBatting.m_atBats); }

// His year's starts and games with the clubs of his club's league, where the
// import told them apart, else his year's.
int LeagueYearStarts(const CPlayer* p) {
    return p->m_leagueGames > 0 ? std::max<int>(ClubStarts(p), p->m_leagueStarts) : YearStarts(p);
}
int LeagueYearGames(const CPlayer* p) {
    return p->m_leagueGames > 0 ? std::max<int>(ClubGames(p), p->m_leagueGames) : YearGames(p);
}

// The games a man of so many real games has had at the given part of his
// club's season: a quarter above his real share of them and two more, a
// few more at most, and no more than a few games ahead of that share,
// fewer as the season runs out, so that at its end he has had his real
// games.
double GamesAtHisPace(double realGames, double part) {
    return std::min(std::min(kShareOfRealGames * realGames, realGames + kMostGamesPastHisShare) * part + kSpareGames,
                    realGames * part + kGamesAheadOfHisShare * (1 - part));
}

}  // namespace

double ShareOfHisWorkHad(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return 0;
    // A club of no games yet, the all-star teams among them, gives no share.
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0 || team->m_gamesPlayed == 0) return 0;
    const double part = static_cast<double>(team->m_gamesPlayed) / games;
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    const double innings = kShareOfRealInnings * ClubInnings(pitcher) * part + kSpareInnings;
    // His games of the year: a man of a few games here and many with
    // another club may take the reliefs of the men placed elsewhere.
    const double outings = GamesAtHisPace(YearGames(pitcher), part);
    return std::max((pitched.m_innings + pitched.m_thirds / 3.0) / innings, pitched.m_games / outings);
}

namespace {

// The most a replay club's pitcher is given of the work nobody's real
// season covers: three starts beyond his real starts with the club, twice
// his real games and ten, 1.4 times his real innings and forty; a limit
// that grows with his season, so that a spare arm stays spare and an ace
// goes no further past his year than a few starts.
constexpr double kStartsPastHisSeason = 3;
constexpr double kShareOfSeasonGames = 2;
constexpr double kGamesPastHisSeason = 10;
constexpr double kShareOfSeasonInnings = 1.4;
constexpr double kInningsPastHisSeason = 40;
// His season is had an outing before his innings reach their limit: the
// next outing may be a whole game.
constexpr double kInningsOfAnOuting = 9;

}  // namespace

double ShareOfHisSeasonHad(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return 0;
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    const double starts = pitched.m_gamesStarted / (YearStarts(pitcher) + kStartsPastHisSeason);
    const double games = pitched.m_games / (kShareOfSeasonGames * YearGames(pitcher) + kGamesPastHisSeason);
    const double innings = (pitched.m_innings + pitched.m_thirds / 3.0) /
                           (kShareOfSeasonInnings * YearInnings(pitcher) + kInningsPastHisSeason - kInningsOfAnOuting);
    return std::max({starts, games, innings});
}

namespace {

// The most games any man of the year pitched: no arm of it was sent in
// more often.
int YearsMostGames() {
    int most = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (const CPlayer* p = g_allPlayers[i]) most = std::max<int>(most, p->m_referencePitching.m_games);
    return most;
}

}  // namespace

// A man short of his own year's games is short of the year's most, which
// saves the count.
bool HasPitchedTheYearsMostGames(const CPlayer* pitcher) {
    const int games = pitcher->m_seasonPitching.m_games;
    return ReplayLeague() && pitcher->m_isPitcher && games >= YearGames(pitcher) && games >= YearsMostGames();
}

bool HasHadHisSeason(const CPlayer* pitcher) {
    return ShareOfHisSeasonHad(pitcher) >= 1 || HasPitchedTheYearsMostGames(pitcher);
}

namespace {

// How far a pitcher of a club whose men have all had their season is
// through the most he may pitch in: his games and innings against their
// limits (twice his real games and ten, 1.4 times his real innings and
// forty), and his starts against a fifth beyond his real ones and four. The
// work nobody's season covers goes to the man of the lowest, so that it is
// spread over the club's men by the size of their seasons: a man of a few
// real innings is not given as many starts as its ace.
constexpr double kShareOfSeasonStarts = 1.2;
constexpr double kStartsPastAFifth = 4;
double ShareOfHisLimitsHad(const CPlayer* pitcher) {
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    const double starts = pitched.m_gamesStarted / (kShareOfSeasonStarts * YearStarts(pitcher) + kStartsPastAFifth);
    const double games = pitched.m_games / (kShareOfSeasonGames * YearGames(pitcher) + kGamesPastHisSeason);
    const double innings =
        (pitched.m_innings + pitched.m_thirds / 3.0) / (kShareOfSeasonInnings * YearInnings(pitcher) + kInningsPastHisSeason);
    return std::max({starts, games, innings});
}

// The order in which the work past every man's season goes round a club:
// a man of the year's most games after everybody else, then the one
// furthest under the most he may pitch in.
std::pair<bool, double> LimitsHad(const CPlayer* pitcher) {
    return {HasPitchedTheYearsMostGames(pitcher), ShareOfHisLimitsHad(pitcher)};
}

// The most at-bats a man's year gives him: a fifth beyond his real at-bats
// of the year and thirty, over the season at the pace of the club's games
// (and a game's more), so that a regular whose club-mates of his position
// are on another club is not its everyday man far past his year.
constexpr double kShareOfYearsAtBats = 1.2;
constexpr double kAtBatsPastHisYear = 30;
constexpr double kAtBatsOfAGame = 5;

}  // namespace

bool PastHisYearsAtBats(const CPlayer* p, const CTeam* team) {
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0 || !team) return false;
    const double part = std::min(1.0, (team->m_gamesPlayed + 1.0) / games);
    return p->m_seasonBatting.m_atBats >
           (kShareOfYearsAtBats * YearAtBats(p) + kAtBatsPastHisYear) * part + kAtBatsOfAGame;
}

bool NeedsFreshArms(const CTeam* team) {
    if (!ReplayLeague() || team->m_isHuman || g_league->m_inPostseason) return false;
    auto pitcher = [](uint16_t id) -> const CPlayer* {
        if (id == 0 || id > g_allPlayers.GetSize()) return nullptr;
        const CPlayer* p = g_allPlayers[id - 1];
        return p && p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED ? p : nullptr;
    };
    bool spent = false;
    for (uint16_t id : team->m_activeRoster) {
        const CPlayer* p = pitcher(id);
        spent = spent || (p && HasHadHisSeason(p));
    }
    if (!spent) return false;
    for (const uint16_t* level : {team->m_aaaRoster, team->m_aaRoster, team->m_aRoster})
        for (int i = 0; i < CTeam::kRosterSlots; ++i) {
            const CPlayer* p = pitcher(level[i]);
            if (p && !HasHadHisSeason(p)) return true;
        }
    return false;
}

namespace {

// A healthy batter of the club's organisation, or none.
const CPlayer* HealthyBatter(uint16_t id) {
    if (id == 0 || id > g_allPlayers.GetSize()) return nullptr;
    const CPlayer* p = g_allPlayers[id - 1];
    return p && !p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED ? p : nullptr;
}

}  // namespace

std::array<bool, 11> SpentPositions(const CTeam* team) {
    std::array<bool, 11> spent{};
    if (!ReplayLeague() || team->m_isHuman || g_league->m_inPostseason) return spent;
    // At bat only is a position of a club with a designated hitter alone:
    // elsewhere its games are a pinch hitter's, which nobody comes up for.
    const int last = PlaysWithDh(*team) ? 10 : 9;
    bool played[11] = {}, room[11] = {};
    for (uint16_t id : team->m_activeRoster) {
        const CPlayer* p = HealthyBatter(id);
        if (!p) continue;
        double weights[11];
        RealPositionWeights(p, weights);
        const bool past = PastHisYearsAtBats(p, team);
        for (int position = 2; position <= last; ++position)
            if (weights[position] > 0) played[position] = true, room[position] = room[position] || !past;
    }
    for (int position = 2; position <= last; ++position) spent[position] = played[position] && !room[position];
    return spent;
}

bool CallUpBatters(const CTeam* team, CPlayerArray& men, int bench, const std::array<bool, 11>& spent,
                   CCallUpHands& hands) {
    if (!ReplayLeague()) return false;
    static const int kPositions[] = {2, 2, 3, 4, 5, 6, 7, 8, 9};
    const bool withDh = PlaysWithDh(*team);
    OrderByRealShare(men, false);
    const int batters = static_cast<int>(std::size(kPositions)) + (withDh ? 1 : 0) + bench;
    int up = 0;
    auto mayComeUp = [&](const CPlayer* p) { return p->m_gameStatus != CPlayer::STATUS_INJURED && hands.NotUpYet(p); };
    // The man who may come up of the most real games at a position with the
    // club (with room in his year's at-bats only, if asked).
    auto mostGamesAt = [&](int position, bool withRoom) {
        CPlayer* most = nullptr;
        double mostGames = 0;
        for (int i = 0; i < men.GetSize(); ++i) {
            CPlayer* p = men[i];
            double games[11];
            RealPositionWeights(p, games);
            if (mayComeUp(p) && !(withRoom && PastHisYearsAtBats(p, team)) && games[position] > mostGames)
                most = p, mostGames = games[position];
        }
        return most;
    };
    for (int k = 0; k <= static_cast<int>(std::size(kPositions)); ++k) {
        const int position = k < static_cast<int>(std::size(kPositions)) ? kPositions[k] : 10;
        if (position == 10 && !withDh) continue;
        CPlayer* most = mostGamesAt(position, false);
        if (!most) most = hands.BestFor(position);
        if (most && up < batters) {
            hands.CallUp(most);
            ++up;
        }
        if (!spent[position] || (k > 0 && kPositions[k - 1] == position)) continue;
        CPlayer* fresh = mostGamesAt(position, true);
        if (fresh && up < batters) {
            hands.CallUp(fresh);
            ++up;
        }
    }
    for (int i = 0; i < men.GetSize() && up < batters; ++i) {
        CPlayer* p = men[i];
        if (!mayComeUp(p)) continue;
        hands.CallUp(p);
        ++up;
    }
    return true;
}

bool CallUpPitchers(CPlayerArray& men, int arms, CCallUpHands& hands) {
    if (!ReplayLeague()) return false;
    OrderByRealShare(men, true);
    OrderBySeasonLeft(men);
    for (int i = 0, up = 0; i < men.GetSize() && up < arms; ++i) {
        CPlayer* p = men[i];
        if (p->m_gameStatus == CPlayer::STATUS_INJURED || !hands.NotUpYet(p)) continue;
        hands.CallUp(p);
        ++up;
    }
    return true;
}

bool NeedsFreshBats(const CTeam* team) {
    const std::array<bool, 11> spent = SpentPositions(team);
    if (std::find(spent.begin(), spent.end(), true) == spent.end()) return false;
    for (const uint16_t* level : {team->m_aaaRoster, team->m_aaRoster, team->m_aRoster})
        for (int i = 0; i < CTeam::kRosterSlots; ++i) {
            const CPlayer* p = HealthyBatter(level[i]);
            if (!p || PastHisYearsAtBats(p, team)) continue;
            double weights[11];
            RealPositionWeights(p, weights);
            for (int position = 2; position <= 10; ++position)
                if (weights[position] > 0 && spent[position]) return true;
        }
    return false;
}

void OrderBySeasonLeft(CPlayerArray& list) {
    if (!ReplayLeague()) return;
    std::vector<CPlayer*> men(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) men[i] = list[i];
    std::stable_partition(men.begin(), men.end(), [](const CPlayer* p) { return !HasHadHisSeason(p); });
    for (int i = 0; i < list.GetSize(); ++i) list.SetAt(i, men[i]);
}

bool HasHadHisWork(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    if (pitched.m_innings >= kDisasterInnings && team->m_era > 0 && pitched.m_era >= kDisasterEra * team->m_era) return true;
    return ShareOfHisWorkHad(pitcher, team) > 1;
}

bool BullpenHasHadItsWork(const CTeam* team) {
    if (!ReplayLeague()) return false;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && CTeam::IsNotInRotation(team, p->m_id) && !HasHadHisWork(p, team)) return false;
    }
    return true;
}

namespace {

// The outings a club's bullpen may be ahead of its real one's before its
// manager keeps his relievers in: a game or two of chance either way.
constexpr double kReliefsToSpare = 2;
// A reliever kept in because his club's relievers have followed one
// another more often than its real ones, its bullpen not ahead of its pace,
// goes at most his real innings a relief game, so that its men come in less
// often and not for outings longer than their own.
constexpr double kHeldReliefLengths = 1.0;
// A club's first reliever finished the game when at most one more came in
// for each two of its starts its starters did not finish.
constexpr double kMostFollowingAnUnfinishedStart = 0.5;
// A reliever who follows another is rarer than one who follows the
// starter: a club has none of those to spare beyond its real ones.
constexpr double kFollowingToSpare = 0;
// A relief of so many innings or more left may go to a rested starter who
// relieved between his starts.
constexpr int kInningsOfALongRelief = 3;
// The men whose real outings come within an inning of the closest to the
// innings left share a relief.
constexpr double kInningOfTheClosest = 1;

}  // namespace

namespace {

// A replay club's reliefs against its real ones, of its men of a real
// season with it at every level (so that the work of a man it sent down is
// counted where his real season is): all of them for its starts, and those
// beyond the first of each start its starter did not finish. A man's real
// work is his year's in his club's league: a man of two clubs is placed
// with one, which has all he pitched for that league's clubs, so that the
// reliefs of a reliever it got in a trade count where he pitches them; what
// he pitched for the other league's clubs was never its bullpen's (the
// 1987 National League's men who came from the American with their year's
// starts held its bullpens a few reliefs a club under its real ones).
struct ReliefPace {
    bool known = false;
    double reliefs = 0, allowed = 0, following = 0, followingAllowed = 0;
    // Its real first relievers finished the game: at most one more came in
    // for each two of its starts its starters did not finish.
    bool firstFinished = false;
};

ReliefPace PaceOfItsBullpen(const CTeam* team) {
    ReliefPace pace;
    if (!ReplayLeague()) return pace;
    long long realReliefs = 0, realStarts = 0, realFinished = 0, reliefs = 0, starts = 0, finished = 0;
    for (uint16_t id : team->m_organization) {
        if (id == 0 || id > g_allPlayers.GetSize()) continue;
        const CPlayer* p = g_allPlayers[id - 1];
        if (!p || !p->m_isPitcher || !p->HasClubSeason()) continue;
        const int yearStarts = LeagueYearStarts(p);
        realReliefs += std::max(0, LeagueYearGames(p) - yearStarts);
        realStarts += yearStarts;
        // His complete games: his year's in the share of his starts the
        // club has of him.
        const CSeasonPitching& real = p->m_referencePitching;
        if (real.m_gamesStarted > 0)
            realFinished += RoundHalfUp(static_cast<double>(real.m_completeGames) * yearStarts / real.m_gamesStarted);
        const CSeasonPitching& pitched = p->m_seasonPitching;
        reliefs += std::max(0, pitched.m_games - pitched.m_gamesStarted);
        starts += pitched.m_gamesStarted;
        finished += pitched.m_completeGames;
    }
    if (realStarts <= 0) return pace;
    const double share = static_cast<double>(starts) / realStarts;
    pace.known = true;
    pace.reliefs = static_cast<double>(reliefs);
    pace.allowed = realReliefs * share + kReliefsToSpare;
    pace.following = static_cast<double>(reliefs - (starts - finished));
    const long long realFollowing = std::max(0LL, realReliefs - (realStarts - realFinished));
    pace.followingAllowed = realFollowing * share + kFollowingToSpare;
    pace.firstFinished = realFollowing <= kMostFollowingAnUnfinishedStart * (realStarts - realFinished);
    return pace;
}

}  // namespace

bool BullpenAheadOfItsYear(const CTeam* team) {
    const ReliefPace pace = PaceOfItsBullpen(team);
    return pace.known && (pace.reliefs > pace.allowed || pace.following > pace.followingAllowed);
}

bool FirstRelieverFinishes(const CTeam* team) {
    const ReliefPace pace = PaceOfItsBullpen(team);
    return pace.known && pace.firstFinished && pace.following > pace.followingAllowed;
}

bool KeptInForHisBullpen(const CPlayer* pitcher, const CTeam* team) {
    const ReliefPace pace = PaceOfItsBullpen(team);
    if (!pace.known) return false;
    const bool following = pace.following > pace.followingAllowed;
    if (following && pace.firstFinished) return true;
    // Its bullpen has come in more often than its year's: he stays till he
    // tires. Only its relievers following one another are ahead: he stays
    // for his outing.
    if (pace.reliefs > pace.allowed) return true;
    if (!following) return false;
    const CPitchingLine& today = pitcher->m_gamePitching;
    return today.m_innings + today.m_thirds / 3.0 < kHeldReliefLengths * HeldReliefInnings(pitcher);
}

bool KeepsItsRelieverAtBat(const CTeam* team) {
    const ReliefPace pace = PaceOfItsBullpen(team);
    return pace.known && (pace.reliefs > pace.allowed || (pace.firstFinished && pace.following > pace.followingAllowed));
}

bool HasPitchedHisUnfinishedStart(const CPlayer* pitcher, const CTeam* team, int inning) {
    if (!HasFinishedHisShare(pitcher)) return false;
    if (inning >= 9) return true;
    // A club whose real first relievers finished its games took its starter
    // out early or not at all: his starts he did not finish were as short
    // as his line makes them.
    if (!PaceOfItsBullpen(team).firstFinished) return false;
    const double unfinished = RealInningsAnUnfinishedStart(pitcher);
    const CPitchingLine& today = pitcher->m_gamePitching;
    return unfinished > 0 && today.m_innings + today.m_thirds / 3.0 + kOutOfAnOuting >= unfinished;
}

int PitchesForExtraInnings(const CPlayer* pitcher, const CTeam* team, int inning) {
    if (inning <= 9 || !LeftToFinish(pitcher) || !PaceOfItsBullpen(team).firstFinished) return 0;
    return RoundHalfUp(kPitchesPerLongInning * (inning - 9));
}

int PitchesToFinishTheGame(const CTeam* team, int inning) {
    if (!FirstRelieverFinishes(team)) return 0;
    return RoundHalfUp(kPitchesPerReliefInning * std::max(1, 10 - inning) + kPitchesToSpare);
}

void KeepTheLeastWorked(CPlayerArray& list, const CTeam* team) {
    if (!ReplayLeague() || list.GetSize() == 0) return;
    bool anyFresh = false;
    for (int i = 0; i < list.GetSize(); ++i) anyFresh = anyFresh || !HasHadHisWork(list[i], team);
    if (anyFresh) {
        for (int i = list.GetSize() - 1; i >= 0; --i)
            if (HasHadHisWork(list[i], team)) list.RemoveAt(i);
        return;
    }
    // The one least beyond his work among those who have not had their
    // season; when all have, the one furthest under the most he may pitch
    // in (LimitsHad), so that a spare arm of a club whose men are all spent
    // goes no further past his season than its busy men go past theirs.
    int least = -1;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!HasHadHisSeason(list[i]) &&
            (least < 0 || ShareOfHisWorkHad(list[i], team) < ShareOfHisWorkHad(list[least], team)))
            least = i;
    if (least < 0) {
        least = 0;
        for (int i = 1; i < list.GetSize(); ++i)
            if (LimitsHad(list[i]) < LimitsHad(list[least])) least = i;
    }
    CPlayer* kept = list[least];
    list.RemoveAll();
    list.Add(kept);
}

double RealInningsARelief(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return 0;
    const int games = YearGames(pitcher), starts = YearStarts(pitcher);
    if (games <= 0) return 0;
    // His innings in relief: his innings less those of his starts at his
    // real innings a start. A man of no real relief, sent in as the long
    // man of a staff short of arms, lasts as his outings did.
    const double innings = YearInnings(pitcher);
    if (games <= starts) return innings / games;
    const double perStart = pitcher->m_referencePitching.m_inningsPerStart;
    const double relief = starts == 0 ? innings
                          : perStart > 0 ? std::max(0.0, innings - starts * perStart)
                                         : innings * (games - starts) / games;
    return relief / (games - starts);
}

bool StaysForHisRelief(const CPlayer* pitcher) {
    const CPitchingLine& today = pitcher->m_gamePitching;
    return today.m_innings + today.m_thirds / 3.0 + kOutOfAnOuting < HeldReliefInnings(pitcher);
}

bool HasPitchedHisRelief(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher || RealInningsARelief(pitcher) <= 0 || StaysForHisRelief(pitcher))
        return false;
    const ReliefPace pace = PaceOfItsBullpen(team);
    return pace.known && !pace.firstFinished && pace.reliefs <= pace.allowed &&
           pace.following <= pace.followingAllowed;
}

int InningsLeftInHisRelief(const CPlayer* pitcher) {
    const CPitchingLine& today = pitcher->m_gamePitching;
    const double left = HeldReliefInnings(pitcher) - (today.m_innings + today.m_thirds / 3.0);
    return left > kOutOfAnOuting ? static_cast<int>(left + kOutOfAnOuting) : 0;
}

int PitchesForHisRelief(const CPlayer* pitcher) {
    const double length = HeldReliefInnings(pitcher);
    if (length <= 0) return 0;
    return RoundHalfUp(kPitchesPerReliefInning * length + kPitchesToSpare);
}

bool HasBattedAsOftenAsHisYear(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher || !pitcher->m_isPitcher) return false;
    const int realInnings = ClubInnings(pitcher);
    if (realInnings <= 0) return false;
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    const double innings = pitched.m_innings + pitched.m_thirds / 3.0;
    const double atBatsAnInning = static_cast<double>(ClubAtBats(pitcher)) / realInnings;
    return pitcher->m_seasonBatting.m_atBats >= atBatsAnInning * innings;
}

namespace {

// Tired only by a start three days back: he can go on his third day.
bool CanGoOnHisThirdDay(const CPlayer* p) {
    const uint8_t* window = p->m_recentPitchCounts;
    return p->m_gameStatus == CPlayer::STATUS_TIRED && !p->m_dayToDay && window[3] <= kLightDay && window[4] <= kLightDay;
}

// Adds a man to a list of relievers unless he is on it already.
void AddOnce(CPlayerArray& list, CPlayer* p) {
    for (int k = 0; k < list.GetSize(); ++k)
        if (list[k] == p) return;
    list.Add(p);
}

// His reliefs this season stand short of his real ones with the club at the
// pace of its games.
bool ShortOfHisReliefs(const CPlayer* pitcher, const CTeam* team) {
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0) return false;
    const double part = std::min(1.0, static_cast<double>(team->m_gamesPlayed) / games);
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    return std::max(0, pitched.m_games - pitched.m_gamesStarted) < ClubReliefGames(pitcher) * part;
}

}  // namespace

bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& real = pitcher->m_referencePitching;
    if (real.m_games <= real.m_gamesStarted || HasHadHisWork(pitcher, team)) return false;
    // Rested; or, while his reliefs stand short of his real ones, on his
    // third day after a start, as the starters of the dead-ball years
    // relieved between their starts: a rotation of five that plays every
    // day leaves a starter rested only on the day before his next start.
    if (pitcher->m_gameStatus != CPlayer::STATUS_AVAILABLE &&
        !(CanGoOnHisThirdDay(pitcher) && ShortOfHisReliefs(pitcher, team)))
        return false;
    const int size = team->m_rotationSize;
    if (size <= 0 || size > CTeam::kRotationSlots) return false;
    // The rotation's slot after this game's starter starts the next game.
    const int next = team->m_pitchingStaff[team->m_nextStarter % size];
    if (pitcher->m_id == next) return false;
    for (int slot = 0; slot < size; ++slot)
        if (team->m_pitchingStaff[slot] == pitcher->m_id) return true;
    return false;
}

void KeepTheRelieversWhoseOutingsFit(CPlayerArray& list, CTeam* team, int inningsLeft) {
    if (!ReplayLeague() || list.GetSize() == 0 || inningsLeft < 1 || !PaceOfItsBullpen(team).firstFinished) return;
    if (inningsLeft >= kInningsOfALongRelief)
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (p && MayRelieveBetweenStarts(p, team)) AddOnce(list, p);
        }
    // Its reliever pitches the rest of the game: the men whose real outings
    // come closest to the innings left go, those of the long ones where
    // nobody's last them, those of an inning for the ninth.
    auto off = [inningsLeft](const CPlayer* p) { return std::fabs(RealInningsARelief(p) - inningsLeft); };
    double closest = off(list[0]);
    for (int i = 1; i < list.GetSize(); ++i) closest = std::min(closest, off(list[i]));
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (off(list[i]) > closest + kInningOfTheClosest) list.RemoveAt(i);
}

void AddRelieversShortOfTheirReliefs(CPlayerArray& list, const CTeam* team) {
    if (!ReplayLeague() || !PaceOfItsBullpen(team).firstFinished) return;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p || !p->m_isPitcher || !ShortOfHisReliefs(p, team)) continue;
        const bool ofTheBullpen = p->m_gameStatus == CPlayer::STATUS_AVAILABLE &&
                                  CTeam::IsNotInRotation(team, p->m_id) && !HasHadHisWork(p, team);
        if (ofTheBullpen || MayRelieveBetweenStarts(p, team)) AddOnce(list, p);
    }
    // Those short of their reliefs go before a man ahead of his.
    bool anyShort = false;
    for (int i = 0; i < list.GetSize(); ++i) anyShort = anyShort || ShortOfHisReliefs(list[i], team);
    if (!anyShort) return;
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (!ShortOfHisReliefs(list[i], team)) list.RemoveAt(i);
}

void AddRestedStartersForASpentBullpen(CPlayerArray& list, const CTeam* team) {
    if (!ReplayLeague()) return;
    // Past his share of work, not only a disaster: a starter who never
    // relieved does not come in for a reliever of a bad season.
    for (int i = 0; i < list.GetSize(); ++i)
        if (ShareOfHisWorkHad(list[i], team) <= 1) return;
    const int size = team->m_rotationSize;
    if (size <= 0 || size > CTeam::kRotationSlots) return;
    // The rotation's slot after this game's starter starts the next game.
    const int next = team->m_pitchingStaff[team->m_nextStarter % size];
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p || !p->m_isPitcher || p->m_id == next || p->m_gameStatus != CPlayer::STATUS_AVAILABLE ||
            HasHadHisWork(p, team))
            continue;
        bool inRotation = false;
        for (int slot = 0; slot < size; ++slot) inRotation = inRotation || team->m_pitchingStaff[slot] == p->m_id;
        if (inRotation) AddOnce(list, p);
    }
}

int ClubAtBats(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubAtBats : p->m_referenceBatting.m_atBats;
}

int ClubStarts(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubStarts : p->m_referencePitching.m_gamesStarted;
}

int ClubInnings(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubInnings : p->m_referencePitching.m_innings;
}

int ClubGames(const CPlayer* p) {
    if (!ReplayLeague() || !p->m_isPitcher) return 0;
    const CSeasonPitching& real = p->m_referencePitching;
    if (!p->HasClubSeason()) return real.m_games;
    // His games with the club count those he played in the field or at bat
    // only, which a pitcher of the early years did by the dozen: his games
    // pitched with it are his year's, in the share of his year's innings he
    // pitched for it, at least his starts there and at most his games there.
    const int most = std::min<int>(p->m_clubGames, real.m_games);
    const int least = std::min<int>(p->m_clubStarts, most);
    if (real.m_innings <= 0) return most;
    const int share = RoundHalfUp(static_cast<double>(real.m_games) * p->m_clubInnings / real.m_innings);
    return std::clamp(share, least, most);
}

int ClubReliefGames(const CPlayer* p) {
    if (!ReplayLeague() || !p->m_isPitcher) return 0;
    return std::max(0, ClubGames(p) - ClubStarts(p));
}

double RealTimesUpAGame(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    const CSeasonBatting& real = p->m_referenceBatting;
    const int games = p->HasClubSeason() ? p->m_clubGames : real.m_games;
    if (games <= 0 || real.m_atBats <= 0) return 0;
    // His walks and the rest with the club in the share of his season's.
    const double timesUpAnAtBat = std::max<double>(real.m_plateAppearances, real.m_atBats) / real.m_atBats;
    return ClubAtBats(p) * timesUpAnAtBat / games;
}

bool PlayedHisGamesThrough(const CPlayer* player) {
    return ReplayLeague() && player && RealTimesUpAGame(player) >= kWholeGameTimesUp;
}

std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) {
    std::vector<CPlayer*> rotation;
    if (!ReplayLeague()) return rotation;
    for (int i = 0; i < pitchers.GetSize(); ++i) {
        CPlayer* p = pitchers[i];
        if (p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED && ClubStarts(p) > 0) rotation.push_back(p);
    }
    std::stable_sort(rotation.begin(), rotation.end(),
                     [](const CPlayer* a, const CPlayer* b) { return ClubStarts(a) > ClubStarts(b); });
    if (rotation.size() > kRotationSlots) rotation.resize(kRotationSlots);
    return rotation;
}

namespace {

// Rested to start: neither hurt nor tired, nor in today's game already. A
// man who started more than a quarter of his club's real games went out
// again on his third day, as the aces of the dead-ball years did.
bool RestedToStart(const CPlayer* p) {
    if (p->m_gameStatus == CPlayer::STATUS_AVAILABLE) return true;
    const int games = g_league->m_gamesPerSeason;
    return games > 0 && 4 * ClubStarts(p) > games && CanGoOnHisThirdDay(p);
}

// How far behind his real share of the starts he is: his real starts with
// the club over his starts this season and a half (the divisors that share
// seats in proportion), so that the man of the most real starts goes first.
double StartsDue(const CPlayer* p) { return ClubStarts(p) / (p->m_seasonPitching.m_gamesStarted + 0.5); }

// A man's real share of the club's starts: his real starts with it. The
// starts nobody's real season with the club covers (its men of starts left
// it, or were placed with another club) go to the men under a few beyond
// their real starts of the year, the men of the most room of their year
// first: a man of two starts here and twenty-five with another club takes
// them before an ace of the club starts every fourth day for them.
constexpr int kStartsBeyondHisSeason = 3;
bool HasStartsLeft(const CPlayer* p) { return p->m_seasonPitching.m_gamesStarted < ClubStarts(p); }
bool HasStartsOfHisYearLeft(const CPlayer* p) {
    return p->m_seasonPitching.m_gamesStarted - YearStarts(p) < kStartsBeyondHisSeason;
}

// Who takes a start that nobody's real season covers before whom: a man of
// real starts in his year, then one who can start (his
// stamina as a starter), then the one furthest under his season
// (ShareOfHisSeasonHad), then the abler, so that those starts go first to
// the men who can start and, each held to a few, are spread over them.
bool TakesAnOpenStartBefore(const CPlayer* a, const CPlayer* b) {
    const bool startedA = YearStarts(a) > 0, startedB = YearStarts(b) > 0;
    if (startedA != startedB) return startedA;
    const bool canA = a->m_starterStamina > 0, canB = b->m_starterStamina > 0;
    if (canA != canB) return canA;
    const double hadA = ShareOfHisSeasonHad(a), hadB = ShareOfHisSeasonHad(b);
    if (hadA != hadB) return hadA < hadB;
    return a->m_valueRatings[0] > b->m_valueRatings[0];
}

}  // namespace

CPlayer* RealShareStarter(CTeam* team) {
    if (!ReplayLeague()) return nullptr;
    CPlayer* chosen = nullptr;
    auto consider = [&](CPlayer* p, bool can) {
        if (p && p->m_isPitcher && ClubStarts(p) > 0 && can && (!chosen || StartsDue(p) > StartsDue(chosen))) chosen = p;
    };
    const CPlayerArray& roster = team->m_roster;
    for (int i = 0; i < roster.GetSize(); ++i) consider(roster[i], RestedToStart(roster[i]) && HasStartsLeft(roster[i]));
    if (chosen) return chosen;
    // A starter who can go on his third day can start before a spare arm.
    const int size = std::min<int>(team->m_rotationSize, kRotationSlots);
    for (int slot = 0; slot < size; ++slot) {
        CPlayer* p = team->m_pitchingStaff[slot] ? team->FindPlayer(team->m_pitchingStaff[slot]) : nullptr;
        if (p) consider(p, CanGoOnHisThirdDay(p) && HasStartsLeft(p));
    }
    if (chosen) return chosen;
    // The starts nobody's real season covers: to the rested men who can
    // start and have not had their season, each a few beyond his real
    // starts.
    for (int i = 0; i < roster.GetSize(); ++i) {
        CPlayer* p = roster[i];
        if (p->m_isPitcher && RestedToStart(p) && HasStartsOfHisYearLeft(p) && !HasHadHisSeason(p) &&
            (!chosen || TakesAnOpenStartBefore(p, chosen)))
            chosen = p;
    }
    if (chosen) return chosen;
    // Every rested man past them: the one furthest under the most he may
    // pitch in (LimitsHad).
    for (int i = 0; i < roster.GetSize(); ++i) {
        CPlayer* p = roster[i];
        if (!p->m_isPitcher || !RestedToStart(p)) continue;
        if (!chosen || LimitsHad(p) < LimitsHad(chosen) ||
            (LimitsHad(p) == LimitsHad(chosen) && TakesAnOpenStartBefore(p, chosen)))
            chosen = p;
    }
    return chosen;
}

namespace {

// His starts as the designated hitter of the games he was at bat only, of
// so many games in the field: those games were his club's designated
// hitter's or a pinch hitter's turn, a whole game's times at the plate or
// one. His times at the plate beyond a whole game's for each game in the
// field and one for each of the others tell how many were starts: all of
// them for a man who came to the plate a whole game's times a game, none
// for a bench man of pinch hits, where counting each as a start gave the
// designated hitter's games to the bench (1984's and 1975's regulars there
// batted 85 in a hundred of their real times, those of the field 103 to
// 108).
double StartsAtBatOnly(const CPlayer* batter, int games, int fielded, int atBatOnly) {
    const double timesUp = RealTimesUpAGame(batter) * games;
    return std::clamp((timesUp - kWholeGameTimesUp * fielded - atBatOnly) / (kWholeGameTimesUp - 1), 0.0,
                      static_cast<double>(atBatOnly));
}

}  // namespace

void RealPositionWeights(const CPlayer* batter, double weights[11]) {
    for (int position = 0; position <= 10; ++position) weights[position] = 0;
    if (!ReplayLeague()) return;
    // A game he came into late, to run, to bat once or to field an inning,
    // is no start: his games count as starts by his times at the plate a
    // game against a whole game's. A regular's games are his starts; a
    // defensive replacement's, a few of them.
    const double starts = std::min(1.0, RealTimesUpAGame(batter) / kWholeGameTimesUp);
    // A pitcher's games in the field are his to play between his turns on
    // the mound; his games at bat alone were a pinch hitter's, never the
    // designated hitter's.
    const bool pitcher = batter->m_isPitcher != 0;
    if (batter->HasClubSeason()) {
        const uint8_t* games = batter->m_clubPositionGames;
        for (int position = 2; position <= 9; ++position) weights[position] = starts * games[position];
        for (int spot = 7; spot <= 9; ++spot) weights[spot] += starts * games[0] / 3.0;
        if (!pitcher)
            weights[10] = StartsAtBatOnly(batter, batter->m_clubGames, std::max(0, batter->m_clubGames - games[10]),
                                          games[10]);
        return;
    }
    // His whole season: where the database kept one line for the whole
    // outfield, with no line of left or right field, its games go a third
    // to each spot.
    const CFieldingLine* lines = batter->m_referenceFielding;
    int fielded = 0;
    for (int position = 1; position <= 9; ++position) fielded += lines[position].m_games;
    for (int position = 2; position <= 6; ++position) weights[position] = starts * lines[position].m_games;
    if (lines[7].m_games + lines[9].m_games > 0)
        for (int spot = 7; spot <= 9; ++spot) weights[spot] = starts * lines[spot].m_games;
    else
        for (int spot = 7; spot <= 9; ++spot) weights[spot] = starts * lines[8].m_games / 3.0;
    const int games = batter->m_referenceBatting.m_games;
    if (!pitcher) weights[10] = StartsAtBatOnly(batter, games, std::min(fielded, games), std::max(0, games - fielded));
}

bool FieldsBetweenHisStarts(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher || !pitcher->m_isPitcher) return false;
    double weights[11];
    RealPositionWeights(pitcher, weights);
    for (int position = 2; position <= 9; ++position)
        if (weights[position] > 0 && pitcher->m_positionRatings[position] > 0) return true;
    return false;
}

namespace {

// Whether a man may be given games at a position nobody on hand really
// covers: a man rated there, anybody but a pitcher as the designated hitter.
bool MayTakeOpenGamesAt(const CPlayer* p, int position) {
    return position == 10 ? !p->m_isPitcher : p->m_positionRatings[position] > 0;
}

}  // namespace

void RealPositionShares(const CPlayer* const men[], int count, bool withDh, CPositionShares out[]) {
    const int last = withDh ? 10 : 9;
    auto shares = [out](int i) -> double* { return out[i].at; };
    // Each man's part of the club's games is held to a measure that grows
    // with his real starts with it: a man of a few at-bats does not bat
    // hundreds of times for a regular placed with another club.
    const int season = g_league && g_league->m_gamesPerSeason > 0 ? g_league->m_gamesPerSeason : 162;
    std::vector<double> most(count, 1.0);
    for (int i = 0; i < count; ++i) {
        RealPositionWeights(men[i], shares(i));
        double starts = 0;
        for (int position = 2; position <= 10; ++position) starts += shares(i)[position];
        // A man of more at-bats in his year than with the club (his season
        // was mostly with another) may start as often as his year had him.
        const int club = ClubAtBats(men[i]);
        if (club > 0) starts *= static_cast<double>(YearAtBats(men[i])) / club;
        // A pitcher fields in no more than his real games there: the games
        // nobody else can take are the position men's.
        const bool pitcher = men[i]->m_isPitcher != 0;
        most[i] = std::min(1.0, pitcher ? starts / season : (kShareOfRealStarts * starts + kSpareStarts) / season);
        for (int position = last + 1; position <= 10; ++position) shares(i)[position] = 0;
    }
    auto total = [&](int i) {
        double all = 0;
        for (int position = 2; position <= last; ++position) all += shares(i)[position];
        return all;
    };
    // Each position's games shared by the weights of the men on hand, then
    // each man held to his measure, in turns until both hold: the share a
    // man leaves goes to the others at the position by theirs.
    constexpr int kTurns = 40;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int position = 2; position <= last; ++position) {
            double all = 0;
            for (int i = 0; i < count; ++i) all += shares(i)[position];
            if (all > 0)
                for (int i = 0; i < count; ++i) shares(i)[position] /= all;
        }
        for (int i = 0; i < count; ++i) {
            const double all = total(i);
            if (all > most[i])
                for (int position = 2; position <= last; ++position) shares(i)[position] *= most[i] / all;
        }
    }
    // The games of a position its men cannot take within their measures go
    // to the men rated there (anybody as the designated hitter) who are under
    // theirs, by what they have left.
    for (int turn = 0; turn < kTurns; ++turn) {
        bool moved = false;
        for (int position = 2; position <= last; ++position) {
            double all = 0, room = 0;
            for (int i = 0; i < count; ++i) all += shares(i)[position];
            const double open = 1 - all;
            if (open <= 1e-6) continue;
            std::vector<double> left(count, 0);
            for (int i = 0; i < count; ++i)
                if (MayTakeOpenGamesAt(men[i], position)) room += left[i] = std::max(0.0, most[i] - total(i));
            if (room <= 1e-9) continue;
            const double given = std::min(open, room);
            for (int i = 0; i < count; ++i) shares(i)[position] += given * left[i] / room;
            moved = true;
        }
        if (!moved) break;
    }
    // What nobody under his measure can take goes past the measures of the
    // men rated there by the same part of each, within every game: the
    // regulars carry it, not a man of a few at-bats.
    for (int turn = 0; turn < kTurns; ++turn) {
        bool moved = false;
        for (int position = 2; position <= last; ++position) {
            double all = 0, weight = 0;
            for (int i = 0; i < count; ++i) all += shares(i)[position];
            const double open = 1 - all;
            if (open <= 1e-6) continue;
            std::vector<double> room(count, 0);
            for (int i = 0; i < count; ++i)
                if (MayTakeOpenGamesAt(men[i], position) && total(i) < 1 - 1e-9) {
                    room[i] = 1 - total(i);
                    weight += most[i];
                }
            if (weight <= 1e-9) continue;
            for (int i = 0; i < count; ++i)
                if (room[i] > 0) shares(i)[position] += std::min(room[i], open * most[i] / weight);
            moved = true;
        }
        if (!moved) break;
    }
}

void SpellingChances(const double shares[], int count, int chances[]) {
    // Each in his turn takes the games the men before him did not.
    double taken = 0;
    for (int k = 0; k < count; ++k) {
        chances[k] = taken < 1 ? std::clamp(RoundHalfUp(100 * shares[k] / (1 - taken)), 0, 100) : 0;
        taken += shares[k];
    }
}

namespace {

// His starts this season at a position 2..9, or as the designated hitter
// (10): the starts at bat not in the field.
int StartsAt(const CPlayer* p, int position) {
    if (position <= 9) return p->m_seasonFielding[position].m_gamesStarted;
    int fielded = 0;
    for (int k = 1; k <= 9; ++k) fielded += p->m_seasonFielding[k].m_gamesStarted;
    return std::max(0, p->m_seasonBatting.m_gamesStarted - fielded);
}

}  // namespace

void ChooseStartersByRealShares(CPlayer* const men[], int count, const CPositionShares shares[], bool withDh,
                                bool seasonSoFar, const CTeam* team, CPlayer* at[11]) {
    for (int position = 0; position <= 10; ++position) at[position] = nullptr;
    if (!ReplayLeague()) return;
    const int last = withDh ? 10 : 9;
    const double games = seasonSoFar ? team->m_gamesPlayed + 1.0 : 1.0;
    struct Claim {
        double due, share, games;
        int own, rating, man, position;
        bool spent;  // past the pace of his year's at-bats: after every other claim
    };
    std::vector<Claim> claims;
    for (int i = 0; i < count; ++i) {
        const CPlayer* p = men[i];
        double weights[11];
        RealPositionWeights(p, weights);
        for (int position = 2; position <= last; ++position) {
            const double share = shares[i].at[position];
            const int rating = position <= 9 ? p->m_positionRatings[position] : 0;
            if (share <= 0 || (position != 10 && rating == 0)) continue;
            // How many of the club's games he is behind his pace there: a
            // man of a small share is as far behind as a regular for the
            // same part of his share, and when the men of a position are
            // all past their shares, each goes past his by the same part.
            const double due = games - (seasonSoFar ? StartsAt(p, position) : 0) / share;
            claims.push_back({due, share, weights[position], p->m_position == position, rating, i, position,
                              seasonSoFar && PastHisYearsAtBats(p, team)});
        }
    }
    std::stable_sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
        if (a.spent != b.spent) return b.spent;
        if (a.due != b.due) return a.due > b.due;
        if (a.share != b.share) return a.share > b.share;
        if (a.games != b.games) return a.games > b.games;
        if (a.own != b.own) return a.own > b.own;
        return a.rating > b.rating;
    });
    std::vector<char> placed(count, 0);
    for (const Claim& c : claims)
        if (!at[c.position] && !placed[c.man]) at[c.position] = men[c.man], placed[c.man] = 1;
    if (!withDh || at[10]) return;
    int most = -1;
    for (int i = 0; i < count; ++i)
        if (!placed[i] && !men[i]->m_isPitcher && (most < 0 || ClubAtBats(men[i]) > ClubAtBats(men[most]))) most = i;
    if (most >= 0) at[10] = men[most];
}

bool ChooseRealStarters(CTeam* team, bool withDh) {
    if (!ReplayLeague()) return false;
    std::vector<CPlayer*> men;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p || p->m_gameStatus == CPlayer::STATUS_INJURED) continue;
        // A pitcher who really played the field plays his share of it on
        // the days he does not start on the mound.
        if (!p->m_isPitcher || (p != team->m_fielders[0] && FieldsBetweenHisStarts(p))) men.push_back(p);
    }
    const int count = static_cast<int>(men.size());
    std::vector<CPositionShares> shares(count);
    RealPositionShares(men.data(), count, withDh, shares.data());
    const int last = withDh ? 10 : 9;
    CPlayer* at[11];
    ChooseStartersByRealShares(men.data(), count, shares.data(), withDh, true, team, at);
    auto isFree = [&](const CPlayer* p) {
        return std::find(men.begin(), men.end(), p) != men.end() && std::find(at, at + 11, p) == at + 11;
    };
    // A pitcher fills in only where he really played, never as the
    // designated hitter.
    auto mayFillIn = [&](const CPlayer* p, int position) {
        if (!p->m_isPitcher) return position == 10 || p->m_positionRatings[position] > 0;
        const size_t i = static_cast<size_t>(std::find(men.begin(), men.end(), p) - men.begin());
        return position <= 9 && i < men.size() && p->m_positionRatings[position] > 0 && shares[i].at[position] > 0;
    };
    // The spots of the order, and the positions nobody on hand played.
    CBattingOrderEntry* order = team->m_battingOrder;
    for (int spot = 0; spot < 9; ++spot) {
        const int position = order[spot].m_position;
        if (position < 2 || position > last || at[position]) continue;
        CPlayer* regular = order[spot].m_playerId ? team->FindPlayer(order[spot].m_playerId) : nullptr;
        auto playedThere = [&](const CPlayer* p) { return mayFillIn(p, position); };
        if (regular && isFree(regular) && playedThere(regular) && !PastHisYearsAtBats(regular, team)) {
            at[position] = regular;
            continue;
        }
        for (CPlayer* p : men)
            if (isFree(p) && playedThere(p) && !PastHisYearsAtBats(p, team)) {
                at[position] = p;
                break;
            }
        if (at[position]) continue;
        if (regular && isFree(regular) && playedThere(regular)) {
            at[position] = regular;
            continue;
        }
        for (CPlayer* p : men)
            if (isFree(p) && playedThere(p)) {
                at[position] = p;
                break;
            }
        if (at[position]) continue;
        // Nobody free played it: a man of the day's who did moves there, and
        // a free man who played his position takes it (anybody as the
        // designated hitter), one not past his year's at-bats first, before
        // a man who never played it would.
        for (const bool pastToo : {false, true})
            for (int other = 2; other <= last && position <= 9 && !at[position]; ++other) {
                CPlayer* moved = at[other];
                if (other == position || !moved || !mayFillIn(moved, position)) continue;
                for (CPlayer* p : men)
                    if (isFree(p) && mayFillIn(p, other) &&
                        (pastToo || !PastHisYearsAtBats(p, team))) {
                        at[position] = moved;
                        at[other] = p;
                        break;
                    }
            }
        if (at[position]) continue;
        if (regular && isFree(regular) && !regular->m_isPitcher) {
            at[position] = regular;
            continue;
        }
        for (CPlayer* p : men)
            if (isFree(p) && !p->m_isPitcher) {
                at[position] = p;
                break;
            }
    }
    // The day's men in the order of their real times up a game, as far as
    // their season's keep to them; the spot left for the pitcher stays last.
    std::vector<CPlayer*> batting;
    for (int spot = 0; spot < 9; ++spot) {
        const int position = order[spot].m_position;
        if (position >= 2 && position <= last && at[position]) batting.push_back(at[position]);
    }
    OrderByTimesUpLeft(batting);
    for (int spot = 0; spot < 9; ++spot) {
        if (spot >= static_cast<int>(batting.size())) {
            order[spot] = CBattingOrderEntry{};
            continue;
        }
        CPlayer* p = batting[spot];
        const int position = static_cast<int>(std::find(at, at + 11, p) - at);
        order[spot] = {static_cast<uint16_t>(p->m_id), static_cast<uint8_t>(position), 0};
    }
    return true;
}

void OrderByRealTimesUp(std::vector<CPlayer*>& men) {
    if (!ReplayLeague()) return;
    std::stable_sort(men.begin(), men.end(),
                     [](const CPlayer* a, const CPlayer* b) { return RealTimesUpAGame(a) > RealTimesUpAGame(b); });
}

namespace {

// The games over which a man's place in the order brings his times up
// back to his real ones a game: a man ten times up ahead of them bats
// as if his real times up a game were one fewer.
constexpr double kTimesUpPaceGames = 10;

}  // namespace

double TimesUpAGameLeft(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    const double real = RealTimesUpAGame(p);
    const CSeasonBatting& season = p->m_seasonBatting;
    return real - (season.m_plateAppearances - real * season.m_games) / kTimesUpPaceGames;
}

void OrderByTimesUpLeft(std::vector<CPlayer*>& men) {
    if (!ReplayLeague()) return;
    std::vector<std::pair<double, CPlayer*>> keyed;
    for (CPlayer* p : men) keyed.emplace_back(TimesUpAGameLeft(p), p);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; k < men.size(); ++k) men[k] = keyed[k].second;
}

namespace {

void StableOrderBy(CPlayerArray& list, int (*share)(const CPlayer*)) {
    std::vector<CPlayer*> men(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) men[i] = list[i];
    std::stable_sort(men.begin(), men.end(), [share](const CPlayer* a, const CPlayer* b) { return share(a) > share(b); });
    for (int i = 0; i < list.GetSize(); ++i) list.SetAt(i, men[i]);
}

}  // namespace

void OrderByRealShare(CPlayerArray& list, bool pitchers) {
    if (ReplayLeague()) StableOrderBy(list, pitchers ? ClubInnings : ClubAtBats);
}

void OrderByRealRelief(CPlayerArray& list) {
    if (ReplayLeague()) StableOrderBy(list, ClubReliefGames);
}

double ShareOfHisGamesHad(const CPlayer* batter, const CTeam* team) {
    if (!ReplayLeague()) return 0;
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0 || team->m_gamesPlayed == 0) return 0;
    const double part = static_cast<double>(team->m_gamesPlayed) / games;
    const int real = batter->HasClubSeason() ? batter->m_clubGames : batter->m_referenceBatting.m_games;
    return batter->m_seasonBatting.m_games / GamesAtHisPace(real, part);
}

void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher) {
    if (!ReplayLeague() || list.GetSize() == 0) return;
    int least = 0;
    bool anyFresh = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        const double had = ShareOfHisGamesHad(list[i], team);
        anyFresh = anyFresh || had <= 1;
        if (had < ShareOfHisGamesHad(list[least], team)) least = i;
    }
    if (anyFresh) {
        for (int i = list.GetSize() - 1; i >= 0; --i)
            if (ShareOfHisGamesHad(list[i], team) > 1) list.RemoveAt(i);
        return;
    }
    CPlayer* kept = list[least];
    list.RemoveAll();
    if (forThePitcher) list.Add(kept);
}

namespace {

// The plate appearances with second open a runner's time on first gives him
// to steal at, on average over the replayed years (1902 to 1987): his real
// tries a time on first at this many chances give the steals the lines of
// those years hold, within a few in a hundred. The chances differ from year
// to year (a year of few men on base leaves second open more often: 1908's
// runners had a twentieth more of them than 1987's, 1950's a tenth fewer),
// so one count serves them all only on average: at this one the dead-ball
// years steal 4 to 7 in a hundred over their lines, 1987 as many as its
// own and 1950 8 under (at 1.1, once their runners made good on the shares
// of their pace, the dead-ball years stole 8 to 10 over).
constexpr double kChancesATimeOnFirst = 1.15;

}  // namespace

namespace {

// The at-bats over which a batter's pace brings him back to his line, and
// the fewest home runs off it that take the whole weight away (a man of
// none or a few real home runs).
constexpr double kHomeRunPaceAtBats = 50;
constexpr double kFewestHomeRunsOffHisPace = 1;
constexpr double kMostHomeRunPace = 2;

}  // namespace

namespace {

// How far a man's home runs (hit, or allowed) stand off his real line at
// his chances so far, as the weight of his next chance: his chances past
// his time at his club's pace count at the league's rate where that is
// lower than his, and being a share of the fifty at-bats' home runs of his
// line ahead takes that share of the weight away.
double PaceOffHisLine(double realCount, double realChances, double count, double chances, const CTeam* team) {
    if (realChances <= 0) return 1;
    const double rate = realCount / realChances;
    double counted = chances;
    if (const int games = g_league->m_gamesPerSeason; team && games > 0 && rate > 0) {
        const double part = std::min(1.0, (team->m_gamesPlayed + 1.0) / games);
        const double time = realChances * part + kAtBatsOfAGame;
        const CLeagueTotals& league = g_league->m_leagueTotals;
        const double others = league.m_atBats > 0 ? std::min(1.0, league.m_homeRuns / (rate * league.m_atBats)) : 1;
        if (counted > time) counted = time + (counted - time) * others;
    }
    const double ahead = count - rate * counted;
    const double scale = std::max(rate * kHomeRunPaceAtBats, kFewestHomeRunsOffHisPace);
    // His line grows by as much less at each chance.
    const double share = chances > counted ? counted / chances : 1;
    return std::clamp((1 - ahead / scale) * share, 0.0, kMostHomeRunPace);
}

}  // namespace

double HomeRunPace(const CPlayer* batter, const CTeam* team) {
    if (!ReplayLeague() || g_league->m_inPostseason) return 1;
    const CSeasonBatting& real = batter->m_referenceBatting;
    return PaceOffHisLine(real.m_homeRuns, real.m_atBats, batter->m_seasonBatting.m_homeRuns,
                          batter->m_seasonBatting.m_atBats, team);
}

namespace {

// A replayed pitcher's own pace of home runs allowed: his at-bats against
// so far all of them at his line's rate.
double OwnAllowedPace(const CPlayer* pitcher) {
    const CSeasonPitching& real = pitcher->m_referencePitching;
    return PaceOffHisLine(real.m_homeRuns, real.m_atBatsAgainst, pitcher->m_seasonPitching.m_homeRuns,
                          pitcher->m_seasonPitching.m_atBatsAgainst, nullptr);
}

// The sub-league (0 or 1) whose level a time up of a batter of team number
// n is paced by: the league's first where it has one, or n is in neither.
int SubLeagueOfTeam(int n) {
    int sub = 0;
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& league = g_league->m_subLeagues[s];
        if (n >= league.m_firstTeam && n <= league.m_lastTeam) sub = s;
    }
    return sub;
}

// A sub-league's level is taken over its pitchers' at-bats against so far
// and a day's more at their mean share of the hits and a pace of one (each
// club's at-bats against of a game), so that the first day, when a few
// men's paces stand far off one, moves it little.
constexpr double kAtBatsAgainstOfAClubGame = 34;

// A rating block's counts are of so many at-bats.
constexpr double kRatedAtBats = 550;

// The home runs a hit a pitcher's rating gives, either side as often as he
// meets it (a right-hander both alike, anyone else right-handed batters
// twice as often), and a batter's (right-handers twice as often).
double RatedHomeRunsAHitAllowed(const CPlayer* pitcher) {
    const CPitchingLine& right = pitcher->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT];
    const CPitchingLine& left = pitcher->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT];
    const double toRight = pitcher->m_throws == 'R' ? 0.5 : 2.0 / 3;
    const double homeRuns = toRight * right.m_homeRuns + (1 - toRight) * left.m_homeRuns;
    const double hits = kRatedAtBats * (toRight * right.m_averageAgainst + (1 - toRight) * left.m_averageAgainst);
    return hits > 0 ? std::clamp(homeRuns / hits, 0.0, 1.0) : 0;
}
double RatedHomeRunsAHit(const CPlayer* batter) {
    const CBattingLine& right = batter->m_battingRatings[CPlayer::RATINGS_VS_RIGHT];
    const CBattingLine& left = batter->m_battingRatings[CPlayer::RATINGS_VS_LEFT];
    const double homeRuns = (2.0 * right.m_homeRuns + left.m_homeRuns) / 3;
    const double hits = kRatedAtBats * (2 * right.m_average + left.m_average) / 3;
    return hits > 0 ? std::clamp(homeRuns / hits, 0.0, 1.0) : 0;
}

// The home runs' share of the hits at a pace on a share: a pace of 2 gives
// less than twice a pace of 1's.
double SharePaced(double share, double pace) {
    const double paced = share * pace;
    return paced + 1 - share > 0 ? paced / (paced + 1 - share) : 0;
}

// A sub-league's batters by their home runs a hit at their paces (the
// weight the game gives a time up's home run against the other hits' goes
// with the batter's and the pitcher's home runs a hit), in bands of this
// width, each band with its at-bats so far and their means: so that the
// sluggers' times up, at the largest shares of the hits, where a pace
// moves the fewest home runs, weigh as they are met.
constexpr double kBandWidth = 0.025;
constexpr int kBands = 24;

struct CBatterBand {
    double atBats = 0, paced = 0, rated = 0;  // at-bats, and their home runs a hit at pace and rated
};

}  // namespace

namespace {

// The level of sub-league sub as the league stands.
double SubLeaguesAllowedLevel(int sub) {
    const CLeagueTotals& totals = g_league->m_leagueTotals;
    if (totals.m_hits <= 0 || totals.m_homeRuns <= 0 || totals.m_homeRuns >= totals.m_hits) return 1;
    const double league = static_cast<double>(totals.m_homeRuns) / totals.m_hits;
    // The men of its clubs' organisations: its pitchers' at-bats against so
    // far, rating and pace now, and its batters' bands.
    struct Pitcher {
        double atBats, rated, pace;
    };
    std::vector<Pitcher> pitchers;
    CBatterBand bands[kBands] = {};
    double clubs = 0, batted = 0;
    const auto team = std::make_unique<CTeam>();
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        if (SubLeagueOfTeam(n) != sub) continue;
        team->LoadGamesPlayedAndOrganization(n);
        ++clubs;
        for (const uint16_t id : team->m_organization) {
            if (id == 0 || id > g_allPlayers.GetSize()) continue;
            const CPlayer* p = g_allPlayers[id - 1];
            if (!p) continue;
            if (p->m_seasonPitching.m_atBatsAgainst > 0)
                pitchers.push_back({static_cast<double>(p->m_seasonPitching.m_atBatsAgainst),
                                    RatedHomeRunsAHitAllowed(p), OwnAllowedPace(p)});
            if (const double atBats = p->m_seasonBatting.m_atBats; atBats > 0) {
                const double rated = RatedHomeRunsAHit(p), paced = rated * HomeRunPace(p, team.get());
                CBatterBand& band = bands[std::min(kBands - 1, static_cast<int>(paced / kBandWidth))];
                band.atBats += atBats, band.paced += atBats * paced, band.rated += atBats * rated;
                batted += atBats;
            }
        }
    }
    // At each of a pitcher's times up the share of the hits home runs take
    // against a band's batters, without his pace and with it: the other
    // hits' weight taken as one.
    double atBats = 0, share = 0, paced = 0;
    for (const Pitcher& p : pitchers) {
        double unpacedShare = 0, pacedShare = 0;
        const auto add = [&](double weight, double batterPaced, double batterRated) {
            const double homeRuns = p.rated * batterPaced / league;
            const double others = (1 - p.rated) * (1 - batterRated) / (1 - league);
            if (homeRuns + others <= 0) return;
            const double s = homeRuns / (homeRuns + others);
            unpacedShare += weight * s;
            pacedShare += weight * SharePaced(s, p.pace);
        };
        if (batted <= 0) {
            add(1, league, league);
        } else {
            for (const CBatterBand& band : bands)
                if (band.atBats > 0) add(band.atBats / batted, band.paced / band.atBats, band.rated / band.atBats);
        }
        atBats += p.atBats;
        share += p.atBats * unpacedShare;
        paced += p.atBats * pacedShare;
    }
    if (atBats <= 0) return 1;
    const double atOne = kAtBatsAgainstOfAClubGame * clubs * share / atBats;
    return atOne + paced > 0 ? (atOne + share) / (atOne + paced) : 1;
}

}  // namespace

double CHomeRunsAllowedLevels::Of(const CTeam* team) {
    const int sub = team ? SubLeagueOfTeam(team->m_number) : 0;
    if (!m_learnt[sub]) {
        m_level[sub] = SubLeaguesAllowedLevel(sub);
        m_learnt[sub] = true;
    }
    return m_level[sub];
}

double HomeRunsAllowedPace(const CPlayer* pitcher, const CTeam* team, CHomeRunsAllowedLevels& levels) {
    if (!ReplayLeague() || g_league->m_inPostseason) return 1;
    return OwnAllowedPace(pitcher) * levels.Of(team);
}

int RealStealSuccess(const CPlayer* runner, int arm) {
    if (!ReplayLeague() || !runner) return -1;
    const int share = RealStealSuccessPct(runner);
    if (share < 0) return -1;
    return share - 5 * (arm - kReplayedCatcherArm);
}

namespace {

// The share of a replayed batter's times up that find a runner on first or
// second, third open and fewer than two out, as the replayed years play
// (1912 0.234, 1961 0.225 of them): the sacrifices of their lines came at
// these.
constexpr double kSacrificeChancesATimeUp = 0.22;
// A man of fewer real times up (a pitcher of a league with the designated
// hitter) bunts as the game's manager has him.
constexpr double kFewestTimesUpForSacrifices = 10;

}  // namespace

int RealSacrificesAChance(const CPlayer* batter) {
    if (!ReplayLeague() || !batter) return -1;
    const CSeasonBatting& real = batter->m_referenceBatting;
    const double timesUp = std::max<double>(real.m_plateAppearances, real.m_atBats) + real.m_sacrificeHits;
    if (timesUp < kFewestTimesUpForSacrifices) return -1;
    const double chance = real.m_sacrificeHits / timesUp / kSacrificeChancesATimeUp;
    return std::min(1000, RoundHalfUp(1000 * chance));
}

namespace {

// The share of a replayed batter's times up that find first base open and a
// runner on second or third, where his real intentional walks came: a base
// of them as the replayed years play, and more as his club steals, each
// steal a time up leaving a runner on second or third with first open for
// about two more (1961 0.11 of the times up at a steal in a hundred, 1987
// 0.13 to 0.14 at two).
constexpr double kIntentionalWalkChancesATimeUp = 0.094;
constexpr double kIntentionalWalkChancesASteal = 1.8;

double TimesUp(const CSeasonBatting& real) {
    return std::max<double>(real.m_plateAppearances, real.m_atBats + real.m_walks);
}

}  // namespace

double IntentionalWalkChancesATimeUp(const CTeam* club) {
    if (!ReplayLeague() || !club) return 0;
    double steals = 0, timesUp = 0;
    bool counted = false;
    for (int i = 0; i < club->m_roster.GetSize(); ++i) {
        const CPlayer* p = club->m_roster[i];
        if (!p) continue;
        counted = counted || p->m_referenceBatting.m_intentionalWalks > 0;
        steals += p->m_referenceBatting.m_stolenBases;
        timesUp += TimesUp(p->m_referenceBatting);
    }
    if (!counted || timesUp <= 0) return 0;
    return kIntentionalWalkChancesATimeUp + kIntentionalWalkChancesASteal * steals / timesUp;
}

int RealIntentionalWalksAChance(const CPlayer* batter, double clubChances) {
    if (!ReplayLeague() || !batter || !(clubChances > 0)) return -1;
    const CSeasonBatting& real = batter->m_referenceBatting;
    const double timesUp = TimesUp(real);
    if (timesUp <= 0) return 0;
    return std::min(1000, RoundHalfUp(1000 * real.m_intentionalWalks / timesUp / clubChances));
}

int RealStealChance(const CPlayer* runner) {
    if (!ReplayLeague() || !runner) return -1;
    const double perTime = RealStealTriesATimeOnFirst(runner);
    if (perTime < 0) return -1;
    // A time on first gives a runner a little over one plate appearance
    // with second open to go at (kChancesATimeOnFirst, as the replayed
    // years play); he goes at one of them as often as he really went.
    const double once = 1 - std::pow(1 - std::min(perTime, 0.95), 1 / kChancesATimeOnFirst);
    return RoundHalfUp(1000 * once);
}

namespace {

// The counts of so many men's ratings at their real time: at-bats (against),
// hits and their kinds, strikeouts, walks and hit batsmen.
struct CRatedCounts {
    double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, strikeouts = 0, walks = 0, hitByPitch = 0;

    // A rating's counts (per kRatedAtBats) at so many at-bats.
    void Add(double atBatsOf, double average, double doublesOf, double triplesOf, double homeRunsOf, double strikeoutsOf,
             double walksOf, double hitByPitchOf) {
        if (atBatsOf <= 0 || average <= 0) return;
        const double share = atBatsOf / kRatedAtBats;
        atBats += atBatsOf, hits += atBatsOf * average;
        doubles += share * doublesOf, triples += share * triplesOf, homeRuns += share * homeRunsOf;
        strikeouts += share * strikeoutsOf, walks += share * walksOf, hitByPitch += share * hitByPitchOf;
    }
    void Add(const CRatedCounts& o, double sign) {
        atBats += sign * o.atBats, hits += sign * o.hits, doubles += sign * o.doubles, triples += sign * o.triples;
        homeRuns += sign * o.homeRuns, strikeouts += sign * o.strikeouts, walks += sign * o.walks;
        hitByPitch += sign * o.hitByPitch;
    }
    // The rates the matchup takes: hits an at-bat, each kind's share of the
    // hits, strikeouts an at-bat, walks and hit batsmen a time up.
    bool Rates(double (&rates)[CRatesMet::RATES]) const {
        const double timesUp = atBats + walks + hitByPitch;
        if (atBats <= 0 || hits <= 0) return false;
        rates[CRatesMet::AVERAGE] = hits / atBats;
        rates[CRatesMet::SINGLES] = (hits - doubles - triples - homeRuns) / hits;
        rates[CRatesMet::DOUBLES] = doubles / hits, rates[CRatesMet::TRIPLES] = triples / hits;
        rates[CRatesMet::HOME_RUNS] = homeRuns / hits, rates[CRatesMet::STRIKEOUTS] = strikeouts / atBats;
        rates[CRatesMet::WALKS] = walks / timesUp, rates[CRatesMet::HIT_BY_PITCH] = hitByPitch / timesUp;
        return true;
    }
};

// A man's batting and pitching ratings at his real time with his club, each
// side of the other hand as often as the matchup meets it (a batter faces
// right-handers twice as often; a right-hander meets both sides alike,
// anyone else right-handed batters twice as often).
void AddBatting(const CPlayer* p, CRatedCounts& counts) {
    const CBattingLine& right = p->m_battingRatings[CPlayer::RATINGS_VS_RIGHT];
    const CBattingLine& left = p->m_battingRatings[CPlayer::RATINGS_VS_LEFT];
    const auto mixed = [](double r, double l) { return (2 * r + l) / 3; };
    counts.Add(ClubAtBats(p), mixed(right.m_average, left.m_average), mixed(right.m_doubles, left.m_doubles),
               mixed(right.m_triples, left.m_triples), mixed(right.m_homeRuns, left.m_homeRuns),
               mixed(right.m_strikeouts, left.m_strikeouts), mixed(right.m_walks, left.m_walks), left.m_hitByPitch);
}
void AddPitching(const CPlayer* p, CRatedCounts& counts) {
    if (!p->m_isPitcher) return;
    const CPitchingLine& right = p->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT];
    const CPitchingLine& left = p->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT];
    const double toRight = p->m_throws == 'R' ? 0.5 : 2.0 / 3;
    const auto mixed = [toRight](double r, double l) { return toRight * r + (1 - toRight) * l; };
    const double average = mixed(right.m_averageAgainst, left.m_averageAgainst);
    if (average <= 0 || average >= 1) return;
    const double atBatsAgainst = 3.0 * ClubInnings(p) / (1 - average);
    counts.Add(atBatsAgainst, average, mixed(right.m_doubles, left.m_doubles), mixed(right.m_triples, left.m_triples),
               mixed(right.m_homeRuns, left.m_homeRuns), mixed(right.m_strikeouts, left.m_strikeouts),
               mixed(right.m_walks, left.m_walks), mixed(right.m_hitBatsmen, left.m_hitBatsmen));
}

// The sub-league (0 or 1) team number n plays in; -1 in neither.
int SubLeagueHolding(int n) {
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& league = g_league->m_subLeagues[s];
        if (n >= league.m_firstTeam && n <= league.m_lastTeam) return s;
    }
    return -1;
}

// Over all of a sub-league's men, of the club's left out: rates[k] / all[k].
void OverTheLeagues(const CRatedCounts& all, const CRatedCounts& club, double (&met)[CRatesMet::RATES]) {
    CRatedCounts others = all;
    others.Add(club, -1);
    double whole[CRatesMet::RATES], less[CRatesMet::RATES];
    if (!all.Rates(whole) || !others.Rates(less)) return;
    for (int k = 0; k < CRatesMet::RATES; ++k)
        if (whole[k] > 0 && less[k] > 0) met[k] = less[k] / whole[k];
}

}  // namespace

void LearnRatesMet(const CTeam* const teams[2], CRatesMet met[2]) {
    met[0] = met[1] = CRatesMet();
    if (!ReplayLeague()) return;
    int subs[2];
    for (int side = 0; side < 2; ++side) subs[side] = teams[side] ? SubLeagueHolding(teams[side]->m_number) : -1;
    if (subs[0] < 0 && subs[1] < 0) return;
    // Each sub-league's men and the game's clubs' own.
    CRatedCounts batting[2], pitching[2], ownBatting[2], ownPitching[2];
    const auto team = std::make_unique<CTeam>();
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        const int sub = SubLeagueHolding(n);
        if (sub < 0 || (sub != subs[0] && sub != subs[1])) continue;
        team->LoadGamesPlayedAndOrganization(n);
        CRatedCounts bats, arms;
        for (const uint16_t id : team->m_organization) {
            if (id == 0 || id > g_allPlayers.GetSize()) continue;
            const CPlayer* p = g_allPlayers[id - 1];
            if (!p) continue;
            AddBatting(p, bats);
            AddPitching(p, arms);
        }
        batting[sub].Add(bats, 1), pitching[sub].Add(arms, 1);
        for (int side = 0; side < 2; ++side)
            if (teams[side] && teams[side]->m_number == n) ownBatting[side] = bats, ownPitching[side] = arms;
    }
    for (int side = 0; side < 2; ++side) {
        if (subs[side] < 0) continue;
        OverTheLeagues(pitching[subs[side]], ownPitching[side], met[side].pitching);
        OverTheLeagues(batting[subs[side]], ownBatting[side], met[side].batting);
    }
}
