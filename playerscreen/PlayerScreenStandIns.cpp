/*
 * Answers a negotiation request with one message carrying the player's full name; a null team or
 * player ends it silently.
 */
#include "playerscreen/PlayerScreenStandIns.h"

#include "data/Player.h"
#include "data/Team.h"
#include "ui/toolkit/MessageBox.h"

void NegotiateExtensionStandIn(CTeam* team, CPlayer* player) {
    if (!team || !player) return;
    ShowMessage("Contract talks are not open yet.", player->FirstName() + " " + player->LastName());
}
