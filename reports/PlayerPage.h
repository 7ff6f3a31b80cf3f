#pragma once

class CPlayer;

// The player's page of the site: identity, contract, ratings and this
// season's statistics with their splits.
void WritePlayerPage(CPlayer* player);
