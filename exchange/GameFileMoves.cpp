/*
 * Merges the moves held here into the club and player records inside a game file's bytes, one side
 * at a time, writing each record back at its own offset so that the places found earlier still
 * hold.
 */
#include "exchange/GameFileMoves.h"

#include <algorithm>
#include <memory>

#include "data/ClubMoves.h"
#include "data/Player.h"
#include "data/RecordCodec.h"
#include "data/Team.h"

namespace {

// Checks no bounds: teamAt must leave CTeam::kSize bytes in the buffer.
std::unique_ptr<CTeam> ClubOf(const std::vector<unsigned char>& bytes, const CGameFileSidePlace& side) {
    auto club = std::make_unique<CTeam>();
    DecodeRecord(*club, bytes.data() + side.teamAt, CTeam::kSize);
    return club;
}

std::unique_ptr<CTeam> ClubHere(int number) {
    auto club = std::make_unique<CTeam>();
    club->Load(number);
    return club;
}

}  // namespace

// Player ids index g_allPlayers unchecked, so the file's ids must be checked first. A side sent
// with 3 moves against 5 here is merged; with 5 against 5 its bytes stay untouched.
void KeepMovesHeldHere(std::vector<unsigned char>& bytes, const CGameFileSidePlace sides[2]) {
    auto man = std::make_unique<CPlayer>();
    for (int side = 0; side < 2; ++side) {
        const CGameFileSidePlace& place = sides[side];
        const auto sent = ClubOf(bytes, place);
        const auto here = ClubHere(sent->m_number);
        if (here->m_moveCount <= sent->m_moveCount) continue;
        TakeClubMoves(*here, *sent);
        EncodeRecordInto(*sent, bytes.data() + place.teamAt, CTeam::kSize);
        for (int i = 0; i < place.players; ++i) {
            unsigned char* record = bytes.data() + place.playersAt + static_cast<long long>(i) * CPlayer::RECORD_SIZE;
            man->ReadRecordBytes(record);
            TakeManMoves(*g_allPlayers[man->m_id - 1], *man);
            const std::vector<unsigned char> rebased = man->RecordBytes();
            std::copy(rebased.begin(), rebased.end(), record);
        }
    }
}
