#pragma once

class CPlayer;

// The fielding percentage an error check of a game reads for a fielder at a
// position 1..9. A man keeps and shows his real percentage; a replayed
// league plays it so that he errs on his chances there as often as his real
// line says:
// - a percentage stands for the games it was measured in: a man errs as
//   his line says in as many games there in the season as his line had, on
//   whatever chances the game brings him in them, and beyond them as his
//   league (every man's line of the year there). A shortstop of forty games
//   at .885, played every day, makes his own errors and, in the games he
//   never played, his league's; a part-timer who plays his part keeps his
//   own;
// - in the infield and on the mound a man errs as often a game as his line
//   says: the game brings a spot more or fewer chances a game than the year
//   did (1961's first base a fifth more, 1902's mound a fifth fewer), and
//   errors a chance there at his line's rate, each spot made as many errors
//   more or fewer; so a replayed fielder errs on his line's errors a chance
//   times the year's chances a club game at the spot over the season's so
//   far;
// - in the infield and on the mound the game errs on more of the plays it
//   checks than a percentage says (PlayedFieldingPct); behind the plate it
//   checks a few plays a game, as many as the league's season so far shows,
//   and a catcher errs on them as often a game as his line says.
// A historic league played on as a career league errs as its real men's
// percentages say too, each man's own wherever he plays, and every man of it
// makes the league's share of the errors his percentage gives
// (CLeague::m_errorScale), so that the league errs as the real year it plays
// did. Any other league, and the men the game made, read the percentage as
// it stands. The league's figures are learnt at the first check, once a game.
class CFieldingCheck {
public:
    double Pct(const CPlayer* fielder, int position);
    // Whether the runners of a replayed league hold on an infielder's
    // fumble, moving up only where the batter safe at first forces them, as
    // a real year's runners did; any other league's take a base on it.
    bool RunnersHoldOnAFumble();
    // Of a thousand errors on a ball in play with runners on, how many a
    // replayed league makes behind the play: the batter is out, and a throw
    // behind the runners gets away. Any other league's fielders err on the
    // batter alone (0).
    int BehindThePlayPerThousand();

private:
    // The catchers' games the league's season has had before it is read for
    // the plays a game its error check sees behind the plate: a few days.
    static constexpr long long kCatcherGamesToLearn = 100;
    // The balls a catcher fields in front of the plate a game.
    static constexpr double kCatcherBallsAGame = 0.1;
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

    // The club games a replayed season has played before the chances its
    // spots have had are read: a few days.
    static constexpr long long kClubGamesToLearn = 100;
    // A spot's chances a club game within half and twice the year's.
    static constexpr double kLeastChancesShare = 0.5;

    bool m_learnt = false;
    bool m_replay = false;
    bool m_historic = false;  // a replay, or a historic league played on
    double m_leaguePct[10] = {};
    double m_catcherChancesAGame = 0;  // of the league's lines of the year
    double m_catcherChecksAGame = 0;   // 0 until the season has shown it
    int m_behindThePlay = 0;           // a thousand errors with runners on
    // The share of his line's errors a chance a replayed fielder makes at a
    // position of the infield or the mound, 1 elsewhere: the year's chances
    // a club game there over the season's so far.
    double m_errorsAChance[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    void Learn();
    // The percentage the check reads at a position for a man of percentage
    // pct there, on chancesAGame chances a game (a catcher's).
    double Played(double pct, int position, double chancesAGame) const;
};

// The percentage a game's error check reads at a position 1..9 for a man
// who makes `scale` times the errors the check gives a man of percentage
// pct there: each check errs on as many of a thousand plays as its
// percentage falls short of a mark (1.045 behind the plate, 1.029 in the
// infield and on the mound, 1.024 at second, 1 in the outfield).
double ScaledFieldingPct(double pct, int position, double scale);

// The percentage a game's error check reads in a replayed league at a
// position 1..9, for the percentage pct a man's chances there stand for,
// such that the game's fielders err on the share 1 - pct of their chances
// there: in the outfield the game errs as the percentage says, and the
// percentage stays; in the infield and on the mound it errs on more of the
// chances that reach its check than the percentage says, and on none of the
// others. A catcher's stays: CFieldingCheck reads it by the plays a game its
// check sees behind the plate. 0 (not known) and 1 stay as they are.
double PlayedFieldingPct(double pct, int position);
