/*
 * Defines the one manager question that is not virtual.
 */
#include "data/ClubManager.h"

#include "data/Player.h"

// A null pitcher permits the walk.
bool CClubManager::MayWalkIntentionally(const CPlayer* pitcher) const {
    return !pitcher || !pitcher->m_walksAllCounted;
}
