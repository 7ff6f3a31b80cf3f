#include "replay/FieldingJudge.h"

#include <algorithm>
#include <cmath>

#include "data/Player.h"

namespace {

// The line of his year that stands for a position: his own there; at an
// outfield spot without one, the line of the whole outfield, which the
// databases keep as centre field's.
const CFieldingLine* LineOfTheYear(const CPlayer& p, int position) {
    const CFieldingLine* lines = p.m_referenceFielding;
    if (lines[position].m_totalChances > 0) return &lines[position];
    if (position >= 7 && lines[8].m_totalChances > 0) return &lines[8];
    return nullptr;
}

// The three outfield spots count as one.
int Spot(int position) { return position < 7 ? position : 7; }

// His games of this season (today's among them) where his line of the year
// stands: at its own position, or at every outfield spot for the line of
// the whole outfield.
int GamesThisSeason(const CPlayer& p, int position, const CFieldingLine* line) {
    if (line == &p.m_referenceFielding[position]) return p.m_seasonFielding[position].m_games;
    return p.m_seasonFielding[7].m_games + p.m_seasonFielding[8].m_games + p.m_seasonFielding[9].m_games;
}

// A replayed year's fielders, judged by their lines of the year.
class CYearsFieldingJudge final : public CFieldingJudge {
public:
    CYearsFieldingJudge() { Learn(); }
    double Pct(const CPlayer* fielder, int position) override;
    double ChancePct(const CPlayer* fielder, int position) override;
    bool RunnersHoldOnAFumble() const override { return true; }
    int BehindThePlayPerThousand() const override { return m_behindThePlay; }
    double DoublePlayShare() const override { return m_doublePlayShare; }
    double GroundBallsToTheMound() const override { return m_toTheMound; }

private:
    // The double plays of a year's fielders (each man of a play credited)
    // for each time a runner stood on first to be doubled: a single, a walk
    // or a pitch that hit him, half the errors (those that put the batter
    // on), less the steals, the runners caught stealing and the sacrifices
    // that moved him on first. The lively-ball years turn 0.289 (1961 and
    // 1987 alike), and the game's chance of turning two plays their double
    // plays within 4 %; the dead-ball years' fields and gloves turned
    // 0.19-0.21, and played at the game's chance their fielders made 30 to
    // 55 % more double plays than their lines. A year turns two as much
    // less often as its lines fall short of the lively years', never more
    // often than the game's chance.
    static constexpr double kLivelyBallTurns = 0.29;
    // The pitchers' share of the infield's assists (the mound's, first's,
    // second's, third's and short's) at which the game's share of ground
    // balls to the mound plays: 1961's .147 plays 3 % over its pitchers'
    // assists, 1987's .126 15 % over. The dead-ball years' pitchers made
    // .21-.23 of them, and played at the game's share made 25-30 % fewer
    // assists than their lines. A year's ground balls go to the mound as
    // much more often as its pitchers' share stands over this, never less
    // often than the game's share: sent there less often, 1987's clubs
    // allowed runs flatter than their lines (slope 1.04 to 0.87, seeds
    // 31-40).
    static constexpr double kGamesMoundShare = 0.15;
    double m_doublePlayShare = 1;
    double m_toTheMound = 0;  // the game's own share
    // How many of a replayed year's errors with runners on came behind the
    // play: a throw behind a runner, a relay or a cut-off throw that got
    // away. A year that erred 1.75 times a club game or more (1902, 1908)
    // erred on its batters' balls; better fields and gloves took those
    // fumbles away and left the misplays on the runners, so that a year's
    // error put its batter on base less often the fewer it made, and every
    // year scored about 0.6 unearned runs an error. Of a thousand errors
    // with runners on and fewer than two out, this many for each error a
    // club game the year made fewer than 1.75: 800 at 1987's 0.78. Erring on
    // the batter every time, 1961's and 1987's leagues scored a fifth more
    // unearned runs an error than their real years.
    static constexpr double kFumbleYearsErrorsAGame = 1.75;
    static constexpr double kBehindThePlayAnErrorFewer = 825;
    // The batter's own misplays stay in any year: one in ten at least.
    static constexpr int kMostBehindThePlay = 900;
    double m_leaguePct[10] = {};
    CCatcherReading m_catcher;
    int m_behindThePlay = 0;  // a thousand errors with runners on

    // What a man's chances at a position stand for: the percentage, the
    // chances a game it was measured on (a catcher's), and whether the check
    // reads it as played (PlayedFieldingPct) or as it stands.
    struct Reading {
        double pct;
        double chancesAGame;
        bool played;
    };

    void Learn();
    Reading Read(const CPlayer* fielder, int position) const;
    // The percentage the check reads at a position for a man of percentage
    // pct there, on chancesAGame chances a game (a catcher's).
    double Played(double pct, int position, double chancesAGame) const;
};

void CYearsFieldingJudge::Learn() {
    long long chances[10] = {}, errors[10] = {}, clubGames = 0;
    long long doublePlays = 0, infieldAssists = 0, pitchersAssists = 0, onFirst = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& man = *g_allPlayers[i];
        clubGames += man.m_referencePitching.m_gamesStarted;
        for (int position = 1; position <= 9; ++position) {
            const CFieldingLine& line = man.m_referenceFielding[position];
            const int spot = Spot(position);
            chances[spot] += line.m_totalChances;
            errors[spot] += line.m_errors;
            doublePlays += line.m_doublePlays;
            if (position != 2 && position <= 6) infieldAssists += line.m_assists;
            if (position == 1) pitchersAssists += line.m_assists;
        }
        const CSeasonBatting& b = man.m_referenceBatting;
        onFirst += b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns + b.m_walks + b.m_hitByPitch -
                   b.m_stolenBases - b.m_caughtStealing - b.m_sacrificeHits;
    }
    for (int spot = 1; spot <= 7; ++spot)
        if (chances[spot] > 0) m_leaguePct[spot] = static_cast<double>(chances[spot] - errors[spot]) / chances[spot];
    m_catcher.Learn();
    // A club game has one starter: the year's errors a club game say how
    // many of its errors came behind the play.
    long long allErrors = 0;
    for (int spot = 1; spot <= 7; ++spot) allErrors += errors[spot];
    const double timesToDouble = onFirst + allErrors / 2.0;
    if (doublePlays > 0 && timesToDouble > 0)
        m_doublePlayShare = std::min(1.0, doublePlays / timesToDouble / kLivelyBallTurns);
    const double toTheMound =
        infieldAssists > 0 ? static_cast<double>(pitchersAssists) / infieldAssists / kGamesMoundShare : 0;
    if (toTheMound > 1) m_toTheMound = toTheMound;
    if (clubGames <= 0) return;
    if (allErrors > 0) {
        const double errorsAGame = static_cast<double>(allErrors) / clubGames;
        const double behind = kBehindThePlayAnErrorFewer * (kFumbleYearsErrorsAGame - errorsAGame);
        m_behindThePlay = std::clamp(static_cast<int>(std::lround(behind)), 0, kMostBehindThePlay);
    }
}

double CYearsFieldingJudge::Played(double pct, int position, double chancesAGame) const {
    if (position == 2) return m_catcher.Played(pct, chancesAGame);
    return PlayedFieldingPct(pct, position, true);
}

CYearsFieldingJudge::Reading CYearsFieldingJudge::Read(const CPlayer* fielder, int position) const {
    const double pct = fielder->m_positionFieldingPct[position];
    const CFieldingLine* line = LineOfTheYear(*fielder, position);
    if (!line) {
        // A man the league made (an arm of the minors) has no line of the
        // year: his percentage is the game's own.
        bool real = false;
        for (int p = 1; p <= 9; ++p) real = real || fielder->m_referenceFielding[p].m_totalChances > 0;
        return {pct, m_catcher.YearsChancesAGame(), real};
    }
    // A percentage that is not his line's was set otherwise (in the editor,
    // or by a league made before the real one was kept, which stored the
    // reading itself): it is read as it stands. A line of errors alone
    // (.000) is kept as the percentage not known, and read from the line.
    const double real = line->m_fieldingPct;
    if (pct != real && real > 0) return {pct, 0, false};
    // His line stands for the games it was measured in: in as many games
    // there this season he errs as it says, in games beyond them as his
    // league.
    const double league = m_leaguePct[Spot(position)];
    if (league > 0 && GamesThisSeason(*fielder, position, line) > line->m_games)
        return {league, m_catcher.YearsChancesAGame(), true};
    const double chancesAGame = line->m_games > 0 ? static_cast<double>(line->m_totalChances) / line->m_games : 0;
    return {real, chancesAGame, true};
}

double CYearsFieldingJudge::Pct(const CPlayer* fielder, int position) {
    const Reading r = Read(fielder, position);
    return r.played ? Played(r.pct, position, r.chancesAGame) : r.pct;
}

double CYearsFieldingJudge::ChancePct(const CPlayer* fielder, int position) { return Read(fielder, position).pct; }

}  // namespace

std::unique_ptr<CFieldingJudge> MakeYearsFieldingJudge() { return std::make_unique<CYearsFieldingJudge>(); }
