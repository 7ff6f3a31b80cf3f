#pragma once

#include <memory>

#include "data/FieldingJudge.h"

class CPlayer;

// The fielding percentage an error check of a game reads for a fielder at a
// position 1..9. A man keeps and shows his real percentage. A league whose
// club manager has a judge of its fielders (a replay's judges each man by
// his line of the year, replay/FieldingJudge.h) is read by it. A historic
// league played on as a career league errs as its real men's percentages
// say, each man's own wherever he plays, read as its replay read them in
// the infield, on the mound and behind the plate (CCatcherReading), and
// every man of it makes the league's share of the errors his percentage
// gives (CLeague::m_errorScale), so that the league errs as the real year it
// plays did. Any other league, and the men the game made, read the
// percentage as it stands. The league's figures are learnt at the first
// check, once a game.
class CFieldingCheck {
public:
    double Pct(const CPlayer* fielder, int position);
    // The share of his chances at a position a fielder handles cleanly, as
    // the league's judge has him (CFieldingJudge::ChancePct); any other
    // league's man, his percentage as it stands.
    double ChancePct(const CPlayer* fielder, int position);
    // Whether the runners hold on an infielder's fumble, moving up only where
    // the batter safe at first forces them, as its judge says; any other
    // league's take a base on it.
    bool RunnersHoldOnAFumble();
    // Of a thousand errors on a ground ball with runners on and fewer than
    // two out, how many come behind the play, as the league's judge says:
    // the batter is out, and a throw behind the runners gets away. Any other
    // league's fielders err on the batter alone (0).
    int BehindThePlayPerThousand();
    // How much more or less often than the game's own chance its fielders
    // turn a ground ball into two, as the league's judge says; any other
    // league's, 1.
    double DoublePlayShare();
    // How many times the game's own share of the ground balls goes to the
    // pitcher, as the league's judge says; 0 (the game's own share) for any
    // other league.
    double GroundBallsToTheMound();

private:
    bool m_learnt = false;
    bool m_judgeAsked = false;
    bool m_playedOn = false;  // a historic league played on
    std::shared_ptr<CFieldingJudge> m_judge;
    CCatcherReading m_catcher;
    // The league's judge, asked of its club manager once a game; none for a
    // league without one.
    const CFieldingJudge* Judge();
    void Learn();
};
