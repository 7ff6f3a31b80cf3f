#pragma once

class CPlayer;
class CTeam;

// Stand-ins for the subsystems the player screen calls that are not part of
// the program yet. Each does the least the screen needs.

// The contract negotiation in extension mode: shows who would negotiate and
// changes nothing.
void NegotiateExtensionStandIn(CTeam* team, CPlayer* player);
