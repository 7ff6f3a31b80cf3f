#pragma once

class CPlayer;

// How a league's fielders err where its kind decides it. A game's error
// check (game/FieldingCheck.h) asks the club manager once a game for the
// league's judge (CClubManager::FieldingJudge): a replayed league's is the
// replay's (replay/FieldingJudge.h), which reads each man by his line of
// the year; a league without one reads its men's percentages as the check
// always has.
class CFieldingJudge {
public:
    virtual ~CFieldingJudge() = default;
    // The percentage the error check reads for a fielder at a position 1..9.
    virtual double Pct(const CPlayer* fielder, int position) = 0;
    // The share of a fielder's chances at a position 1..9 he handles
    // cleanly, before the check's reading of it: what a play whose every
    // chance is drawn for an error (a bunt fielded) errs on the rest of.
    virtual double ChancePct(const CPlayer* fielder, int position) = 0;
    // Whether the runners hold on an infielder's fumble, moving up only
    // where the batter safe at first forces them.
    virtual bool RunnersHoldOnAFumble() const = 0;
    // Of a thousand errors on a ground ball with runners on and fewer than
    // two out, how many come behind the play: the batter out, and a throw
    // behind the runners getting away.
    virtual int BehindThePlayPerThousand() const = 0;
    // How much more or less often than the game's own chance a ground ball
    // with a man on first and fewer than two out is turned into two.
    virtual double DoublePlayShare() const = 0;
    // How many times the game's own share of its ground balls goes to the
    // pitcher; 0 where not known (the game's own share).
    virtual double GroundBallsToTheMound() const = 0;
};

// A real year's catchers read by the plays a game the error check sees
// behind the plate. The game errs there on 1045 - 1000 f of a thousand of
// the plays it checks (a throw on a steal, a ball in front of the plate),
// and on none of a catcher's other chances, the strikeouts he holds most of
// them. Read as it stands, a .985 catcher would throw away some five steals
// in a hundred whatever his line, half his errors in a year of few steals
// and a smaller share of his chances in one of few strikeouts. He errs on
// the plays checked as often a game as his line does (a sure hand reads
// above 1, below the check's floor of errors); until the season has shown
// how many plays a game those are, as his percentage says.
class CCatcherReading {
public:
    // The year's catchers' chances a game (every man's line of the year
    // there), and the plays a game the check sees: the steals tried against
    // the league's catchers so far in their games (an era's own: the
    // dead-ball years ran three times as often as 1961), once the season
    // has had a few days of them, and the balls a catcher fields in front
    // of the plate, about one in ten games in any year.
    void Learn();
    double YearsChancesAGame() const { return m_chancesAGame; }
    // The percentage the check reads behind the plate for a catcher of
    // percentage pct on chancesAGame chances a game.
    double Played(double pct, double chancesAGame) const;

private:
    // The catchers' games the league's season has had before it is read for
    // the plays a game its error check sees behind the plate: a few days.
    static constexpr long long kCatcherGamesToLearn = 100;
    // The balls a catcher fields in front of the plate a game.
    static constexpr double kCatcherBallsAGame = 0.1;

    double m_chancesAGame = 0;  // of the league's lines of the year
    double m_checksAGame = 0;   // 0 until the season has shown it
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
// others. A catcher's stays: CCatcherReading reads it by the plays a game
// its check sees behind the plate. 0 (not known) and 1 stay as they are,
// and no reading goes above 1 unless sureHands: then a man whose line errs
// less than the check's floor of errors (a first baseman above .994, a
// pitcher above .984, anyone of 1) reads above 1, up to the mark at which
// the check gives no error, and errs as seldom as his line.
double PlayedFieldingPct(double pct, int position, bool sureHands = false);
