#include "game/FieldingCheck.h"

#include "data/League.h"
#include "data/Player.h"
#include "team/ClubManager.h"

const CFieldingJudge* CFieldingCheck::Judge() {
    if (!m_judgeAsked) m_judge = ClubManager().FieldingJudge();
    m_judgeAsked = true;
    return m_judge.get();
}

void CFieldingCheck::Learn() {
    m_learnt = true;
    if (Judge()) return;
    // A historic league played on as a career league keeps real men, and
    // the rookies of its later years come rated from their real lines.
    m_playedOn = g_league && g_league->m_madeFromTotals.m_atBats > 0;
    if (m_playedOn) m_catcher.Learn();
}

bool CFieldingCheck::RunnersHoldOnAFumble() {
    if (!m_learnt) Learn();
    return m_judge && m_judge->RunnersHoldOnAFumble();
}

int CFieldingCheck::BehindThePlayPerThousand() {
    if (!m_learnt) Learn();
    return m_judge ? m_judge->BehindThePlayPerThousand() : 0;
}

double CFieldingCheck::DoublePlayShare() {
    const CFieldingJudge* judge = Judge();
    return judge ? judge->DoublePlayShare() : 1.0;
}

double CFieldingCheck::GroundBallsToTheMound() {
    const CFieldingJudge* judge = Judge();
    return judge ? judge->GroundBallsToTheMound() : 0.0;
}

double CFieldingCheck::ChancePct(const CPlayer* fielder, int position) {
    if (!fielder || position < 1 || position > 9) return 1.0;
    if (!m_learnt) Learn();
    return m_judge ? m_judge->ChancePct(fielder, position) : fielder->m_positionFieldingPct[position];
}

double CFieldingCheck::Pct(const CPlayer* fielder, int position) {
    if (!fielder || position < 1 || position > 9) return 1.0;
    if (!m_learnt) Learn();
    if (m_judge) return m_judge->Pct(fielder, position);
    const double pct = fielder->m_positionFieldingPct[position];
    if (!m_playedOn) return pct;
    // Played on, a real man's percentage is his own wherever he plays: his
    // line of the year has become the season he played. A man the game made
    // (a rookie of a year past the database) holds the game's own.
    double read = pct;
    if (fielder->m_realPercentages)
        read = position == 2 ? m_catcher.Played(pct, m_catcher.YearsChancesAGame()) : PlayedFieldingPct(pct, position);
    return g_league ? ScaledFieldingPct(read, position, g_league->m_errorScale) : read;
}
