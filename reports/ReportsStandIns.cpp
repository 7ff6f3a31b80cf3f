// Stand-ins for services of areas not finished yet; each does the least the
// report writers need of it.
#include "reports/ReportsStandIns.h"

#include "data/StatisticsLines.h"

int SeasonRbiAgainst(const CSeasonPitching& pitching) {
    return pitching.m_reserved22;
}
