#pragma once

#include "data/Player.h"

// A man valued above this is a star.
inline constexpr int kStarValue = 380;

// A player's side of a contract: what he asks, how he answers an offer, and
// the standing free-agent offer he keeps.

// His demand (years, yearly salary; signed flag set). An extension skips the
// free-agent market and keeps his current salary as a floor.
CContractTerms GetContractDemand(const CPlayer& player, bool forExtension);

// Answers to an offer.
enum {
    OFFER_ACCEPTED = 0,
    OFFER_MORE_MONEY = 1,
    OFFER_TOO_MANY_YEARS = 2,
    OFFER_TOO_OLD = 3,
    OFFER_MORE_YEARS = 4,
    OFFER_TESTS_FREE_AGENCY = 5,
    OFFER_WONT_SIGN_AGAIN = 6,
};
int EvaluateContractOffer(const CPlayer& player, const CContractTerms& offer, bool forExtension);

// An offer he accepts and that beats the one he holds becomes his standing
// offer, from that team. Nothing is written to disk.
void SubmitFreeAgentOffer(CPlayer& player, const CContractTerms& offer, int teamNumber);
