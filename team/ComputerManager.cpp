#include "team/ComputerManager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "team/ClubManager.h"
#include "team/RosterLevels.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

CPlayer* g_defenseSlots[11];
CDepthChartEntry g_depthChartScratch[13][5];

namespace {

bool FirstPick(const CPlayer* p) { return ClubManager().FirstPickForAJob(p); }

enum Purpose { OVERALL, VS_RIGHT, VS_LEFT };

void SortBest(CPlayerArray& list, Purpose purpose) {
    g_sortDescending = 1;
    list.Sort(ClubManager().ValueOrder(purpose));
}

void SortBy(CPlayerArray& list, int (*less)(CPlayer*, CPlayer*)) {
    g_sortDescending = 1;
    list.Sort(less);
}

// A fielder's rating at a position 2..9; the designated hitter needs none.
int Rating(const CPlayer* p, int position) { return position >= 1 && position <= 9 ? p->m_positionRatings[position] : 0; }

// The players of a work list, read out once into plain memory: the array's
// own accessor is a call per element, and the builders below walk the list
// many times over for every slot. Lists of a roster's size stay within the
// view itself.
class ListView {
public:
    explicit ListView(const CPlayerArray& list) : m_size(list.GetSize()) {
        if (m_size > kInline) {
            m_large.resize(m_size);
            m_players = m_large.data();
        }
        for (int i = 0; i < m_size; ++i) m_players[i] = list[i];
    }
    ListView(const ListView&) = delete;
    ListView& operator=(const ListView&) = delete;
    int GetSize() const { return m_size; }
    CPlayer* operator[](int i) const { return m_players[i]; }
    CPlayer* const* Data() const { return m_players; }

private:
    static constexpr int kInline = 64;
    int m_size;
    CPlayer* m_inline[kInline];
    std::vector<CPlayer*> m_large;
    CPlayer** m_players = m_inline;
};

CPlayer* FindIn(const ListView& roster, int id) {
    if (id == 0) return nullptr;
    for (int i = 0; i < roster.GetSize(); ++i)
        if (roster[i]->m_id == id) return roster[i];
    return nullptr;
}

// Which players of the list hold a slot of the defence. The backups and the
// shares are chosen while the slots stand still, so one reading serves both.
class SlotHolders {
public:
    explicit SlotHolders(const ListView& list) : m_size(list.GetSize()) {
        if (m_size > kInline) {
            m_large.resize(m_size);
            m_holds = m_large.data();
        }
        for (int i = 0; i < m_size; ++i) m_holds[i] = IsInDefenseSlots(list[i]->m_id) ? 1 : 0;
    }
    SlotHolders(const SlotHolders&) = delete;
    SlotHolders& operator=(const SlotHolders&) = delete;
    bool operator[](int i) const { return m_holds[i] != 0; }

private:
    // As the list view: a roster's size needs no memory of its own.
    static constexpr int kInline = 64;
    int m_size;
    char m_inline[kInline];
    std::vector<char> m_large;
    char* m_holds = m_inline;
};

void EndWork(CTeam* team, bool reload) {
    team->m_scratchList.RemoveAll();
    if (reload) team->m_roster.RemoveAll();
}

}  // namespace

void CTeam::RunComputerManager() {
    if (m_isHuman) return;
    AutoAssignLevels();
    AutoPitchingStaff(true);
    AutoDepthCharts(true);
    AutoBattingOrders(true);
}

int RotationOfTheYear(int year) { return year < kFirstYearOfFiveStarters ? 4 : CTeam::kRotationSlots; }

void CTeam::AutoPitchingStaff(bool reload) {
    if (reload) LoadActiveRoster();
    CPlayerArray& list = m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < m_roster.GetSize(); ++i)
        if (m_roster[i]->m_isPitcher && m_roster[i]->m_gameStatus != CPlayer::STATUS_INJURED) list.Add(m_roster[i]);
    // With every pitcher hurt the best of them still take the rotation: an
    // empty rotation would leave the game without a starter.
    if (list.GetSize() == 0)
        for (int i = 0; i < m_roster.GetSize(); ++i)
            if (m_roster[i]->m_isPitcher) list.Add(m_roster[i]);
    SortBest(list, OVERALL);

    const int turns = std::clamp(ClubManager().RotationTurns(g_league ? g_league->m_year : 0), 1, +kRotationSlots);
    m_rotationSize = kRotationSlots;
    std::fill(m_pitchingStaff, m_pitchingStaff + kRotationSlots, 0);
    const int n = list.GetSize();
    if (n == 0) {
        list.RemoveAll();
        return;
    }
    int found = 0;
    int stop = 0;         // where the rotation search stopped in the list
    auto inRotation = [&](const CPlayer* p) { return !IsNotInRotation(this, p->m_id); };
    for (int pass = 0; pass < 4 && found < turns; ++pass) {
        // The fourth pass is ours: a staff without any starter still gets a
        // rotation of its best pitchers.
        if (pass == 3 && found > 0) break;
        for (int i = 0; i < n && found < turns; ++i) {
            CPlayer* p = list[i];
            bool fits = false;
            switch (pass) {
                case 0: fits = p->m_pitcherRole == 1 && FirstPick(p); break;
                case 1: fits = p->m_pitcherRole == 1; break;
                case 2: fits = p->m_starterStamina > 0; break;
                default: fits = true; break;
            }
            if (!ClubManager().TakesARotationTurn(p, found)) fits = false;
            if (!fits || inRotation(p)) continue;
            m_pitchingStaff[found++] = static_cast<uint16_t>(p->m_id);
            stop = i + 1;
        }
        if (found < turns) stop = n;
    }
    // A replay club's rotation is its men of real starts, each to start his
    // real share of its games; the men of no real starts start only when
    // none of them can.
    const std::vector<CPlayer*> real = ClubManager().RealRotation(list);
    if (!real.empty()) {
        std::fill(m_pitchingStaff, m_pitchingStaff + kRotationSlots, 0);
        found = static_cast<int>(real.size());
        for (int k = 0; k < found; ++k) m_pitchingStaff[k] = static_cast<uint16_t>(real[k]->m_id);
        stop = 0;
    }
    if (found < kRotationSlots) m_rotationSize = static_cast<uint8_t>(found);
    if (m_nextStarter > m_rotationSize) m_nextStarter = 1;

    m_pitchingStaff[18] = 0;
    m_spotStartPct = 0;
    for (int i = stop; i < n; ++i) {
        if (list[i]->m_pitcherRole == 1 && !inRotation(list[i])) {
            m_pitchingStaff[18] = static_cast<uint16_t>(list[i]->m_id);
            m_spotStartPct = 20;
            break;
        }
    }

    m_pitchingStaff[16] = m_pitchingStaff[17] = 0;
    for (int role : {3, 2}) {
        for (int i = 0; i < n && m_pitchingStaff[16] == 0; ++i)
            if (list[i]->m_pitcherRole == role && FirstPick(list[i])) m_pitchingStaff[16] = static_cast<uint16_t>(list[i]->m_id);
        if (m_pitchingStaff[16]) break;
    }

    auto isRelieverFree = [&](const CPlayer* p) {
        return IsNotCloser(this, p->m_id) && IsNotSetupReliever(this, p->m_id) && IsNotInRotation(this, p->m_id);
    };
    std::fill(m_pitchingStaff + 12, m_pitchingStaff + 16, 0);
    const Purpose setupSides[2] = {VS_RIGHT, VS_LEFT};
    for (int k = 0; k < 2; ++k) {
        SortBest(list, setupSides[k]);
        for (int i = 0; i < n; ++i) {
            CPlayer* p = list[i];
            if (p->m_pitcherRole > 1 && FirstPick(p) && isRelieverFree(p)) {
                m_pitchingStaff[12 + k] = static_cast<uint16_t>(p->m_id);
                break;
            }
        }
    }

    SortBy(list, LessByValue);
    // A replay club's bullpen is its men of the most real relief with it, a
    // starter who relieved a few times not among them.
    ClubManager().OrderByRealRelief(list);
    std::fill(m_pitchingStaff + 8, m_pitchingStaff + 12, 0);
    int middle = 0;
    for (int i = 0; i < n && middle < 3; ++i) {
        CPlayer* p = list[i];
        if (p->m_relieverStamina == 0 || !FirstPick(p) || !isRelieverFree(p)) continue;
        if (p->m_pitcherRole == 1 && p->m_pitchingGrades[0] <= 3) continue;
        m_pitchingStaff[8 + middle++] = static_cast<uint16_t>(p->m_id);
    }
    auto isFree = [&](const CPlayer* p) {
        return p->m_relieverStamina > 0 && isRelieverFree(p) && IsNotMiddleReliever(this, p->m_id);
    };
    for (int i = 0; i < n && middle < 3; ++i)
        if (isFree(list[i])) m_pitchingStaff[8 + middle++] = static_cast<uint16_t>(list[i]->m_id);

    std::fill(m_pitchingStaff + 5, m_pitchingStaff + 8, 0);
    int mopup = 0;
    for (int i = 0; i < n && mopup < 2; ++i)
        if (isFree(list[i])) m_pitchingStaff[5 + mopup++] = static_cast<uint16_t>(list[i]->m_id);

    EndWork(this, reload);
}

bool IsInDefenseSlots(int id) {
    for (int n = 2; n <= 10; ++n)
        if (g_defenseSlots[n] && g_defenseSlots[n]->m_id == id) return true;
    return false;
}

bool IsDefenseSlotFilled(int n) { return g_defenseSlots[n] != nullptr; }

int FirstOpenDefenseSlot(bool withDh) {
    for (int n = 2; n <= (withDh ? 10 : 9); ++n)
        if (!IsDefenseSlotFilled(n)) return n;
    return 0;
}

namespace {

// The body of TrySwapDefenders, built into the builder's passes over every
// pair of slots: they make dozens of these checks for every depth chart.
[[gnu::always_inline]] inline void SwapDefendersIfBetter(int a, int b) {
    CPlayer* pa = g_defenseSlots[a];
    CPlayer* pb = g_defenseSlots[b];
    if (!pa || !pb || a == b) return;
    if (Rating(pa, a) < Rating(pb, a) || Rating(pa, b) < Rating(pb, b)) return;
    if (Rating(pa, b) == 0 || Rating(pb, a) == 0) return;
    const bool homecoming = pa->m_position == b || pb->m_position == a;
    // Otherwise they change places only when the pair fields better for it,
    // and never to take a player from his own position.
    const bool better = Rating(pa, b) + Rating(pb, a) > Rating(pa, a) + Rating(pb, b) && pa->m_position != a &&
                        pb->m_position != b;
    if (homecoming || better) std::swap(g_defenseSlots[a], g_defenseSlots[b]);
}

}  // namespace

void TrySwapDefenders(int a, int b) { SwapDefendersIfBetter(a, b); }

namespace {

// Whether a fielder may hold a slot: the strict test is a rating above 0
// there; the looser one also takes his own position and any position where
// the game fields him with a rating derived from his own (a middle infielder
// at the other middle infield places, an outfielder in the other fields,
// anybody at first base). The looser test serves where no rated man can be
// found: a man rated 0 at his own position still belongs there more than a
// first baseman does in centre field.
using FitTest = bool (*)(const CPlayer*, int);
bool RatedAt(const CPlayer* p, int slot) { return Rating(p, slot) > 0; }
bool FitsAt(const CPlayer* p, int slot) { return p->m_position == slot || p->GetPositionRating(slot) > 0; }

// A chain of moves that gives the fielding slot a player who fits there: a
// player who fits it and holds no fielding slot comes in, or else one who
// holds another slot moves over when that slot can be given a fitting player
// in turn. The players who may come in are the free ones of the list; a
// designated hitter counts as free, his slot being taken by whoever is moved
// out.
bool FindFittingChain(const ListView& list, int slot, bool visited[11], CPlayer* assigned[11], FitTest fits) {
    auto slotOf = [&](const CPlayer* p) {
        for (int s = 2; s <= 9; ++s)
            if (assigned[s] == p) return s;
        return 0;
    };
    for (int i = 0; i < list.GetSize(); ++i)
        if (fits(list[i], slot) && slotOf(list[i]) == 0) {
            assigned[slot] = list[i];
            return true;
        }
    for (int i = 0; i < list.GetSize(); ++i) {
        CPlayer* p = list[i];
        const int holds = slotOf(p);
        if (!fits(p, slot) || holds == 0 || holds == slot || visited[holds]) continue;
        visited[holds] = true;
        if (!FindFittingChain(list, holds, visited, assigned, fits)) continue;
        assigned[slot] = p;
        return true;
    }
    return false;
}

// A fielder who does not fit his slot while the players on hand, moved
// round, can give it a fitting one is the mistake of filling the slots in
// order (an earlier slot took the only player rated for a later one): the
// chains above set it right without moving a fitting fielder off the field.
void GiveSlotsFittingFielders(const ListView& list, bool withDh, FitTest fits) {
    for (int slot = 2; slot <= 9; ++slot) {
        if (!g_defenseSlots[slot] || fits(g_defenseSlots[slot], slot)) continue;
        CPlayer* assigned[11];
        std::copy(std::begin(g_defenseSlots), std::end(g_defenseSlots), assigned);
        // The fielder who does not fit may end the chain at another slot.
        CPlayer* leaving = assigned[slot];
        assigned[slot] = nullptr;
        bool visited[11] = {};
        visited[slot] = true;
        if (!FindFittingChain(list, slot, visited, assigned, fits)) continue;
        // A chain that ends with the designated hitter gives his place to the
        // fielder moved out; one that ends on the bench sends him there.
        bool inField = false, dhInField = false;
        for (int s = 2; s <= 9; ++s) {
            inField = inField || assigned[s] == leaving;
            dhInField = dhInField || (withDh && assigned[s] == g_defenseSlots[10]);
        }
        if (dhInField && !inField) assigned[10] = leaving;
        std::copy(std::begin(assigned), std::end(assigned), g_defenseSlots);
    }
}

// Rated fielders first. Where no chain of rated men reaches a slot, men who
// fit it take it; a rated man free for a slot a fitting man took then comes
// in after all.
void GiveSlotsRatedOrFittingFielders(const ListView& list, bool withDh) {
    GiveSlotsFittingFielders(list, withDh, RatedAt);
    GiveSlotsFittingFielders(list, withDh, FitsAt);
    GiveSlotsFittingFielders(list, withDh, RatedAt);
}

void SwapWithDesignatedHitter() {
    for (int position = 2; position <= 9; ++position) {
        CPlayer* dh = g_defenseSlots[10];
        CPlayer* fielder = g_defenseSlots[position];
        if (dh && fielder && Rating(dh, position) > Rating(fielder, position)) std::swap(g_defenseSlots[10], g_defenseSlots[position]);
    }
}

}  // namespace

namespace {

// The open slots of the defence (null) filled by rating from the list,
// nobody who holds one moved: false when a slot stays open and the builder
// gives up.
bool FillOpenDefenseSlots(const ListView& list, bool withDh) {
    const int last = withDh ? 10 : 9;
    for (int position = 2; position <= last; ++position) {
        if (g_defenseSlots[position]) continue;
        for (int i = 0; i < list.GetSize(); ++i) {
            if (CanStartAtPosition(list[i], position, true) && !IsInDefenseSlots(list[i]->m_id)) {
                g_defenseSlots[position] = list[i];
                break;
            }
        }
    }
    // Ten tries find a player rated for the open slot; after that anybody
    // will do there, preferably one whom no other open slot needs. The
    // count is kept per slot, so a slot nobody is rated for does not let
    // unrated players into the slots after it.
    int tries = 0, lastOpen = 0;
    for (int pass = 1;; ++pass) {
        const int open = FirstOpenDefenseSlot(withDh);
        if (open == 0) break;
        if (pass > 100) return false;
        tries = open == lastOpen ? tries + 1 : 1;
        lastOpen = open;
        CPlayer* chosen = nullptr;
        for (int i = 0; i < list.GetSize() && !chosen; ++i) {
            CPlayer* p = list[i];
            if (IsInDefenseSlots(p->m_id)) continue;
            if (tries <= 10 && open != 10 && Rating(p, open) == 0) continue;
            if (tries > 10) {
                bool neededElsewhere = false;
                for (int other = open + 1; other <= 9; ++other)
                    neededElsewhere = neededElsewhere || (!IsDefenseSlotFilled(other) && Rating(p, other) > 0);
                if (neededElsewhere) continue;
            }
            chosen = p;
        }
        if (!chosen && tries > 10)
            for (int i = 0; i < list.GetSize() && !chosen; ++i)
                if (!IsInDefenseSlots(list[i]->m_id)) chosen = list[i];
        if (chosen) g_defenseSlots[open] = chosen;
    }
    GiveSlotsRatedOrFittingFielders(list, withDh);
    return true;
}

void WriteDefenseSlots(bool withDh) {
    for (int position = 2; position <= (withDh ? 10 : 9); ++position)
        g_depthChartScratch[position][0].m_playerId = static_cast<uint16_t>(g_defenseSlots[position]->m_id);
}

bool FillDefenseSlotsFrom(const ListView& list, bool withDh) {
    std::fill(std::begin(g_defenseSlots), std::end(g_defenseSlots), nullptr);
    if (!FillOpenDefenseSlots(list, withDh)) return false;
    if (withDh) SwapWithDesignatedHitter();
    for (int a = 2; a <= 9; ++a)
        for (int b = 2; b <= 9; ++b) SwapDefendersIfBetter(a, b);
    TrySwapDefenders(7, 9);
    TrySwapDefenders(9, 7);
    TrySwapDefenders(9, 8);
    TrySwapDefenders(7, 8);
    if (withDh) SwapWithDesignatedHitter();
    WriteDefenseSlots(withDh);
    return true;
}

void SetBackupsByRatingFrom(const ListView& list, const SlotHolders& holdsSlot) {
    for (int position = 2; position <= 9; ++position) {
        if (!g_defenseSlots[position]) continue;
        int reference = Rating(g_defenseSlots[position], position);
        for (int i = 0; i < list.GetSize(); ++i) {
            const CPlayer* p = list[i];
            if (holdsSlot[i] || Rating(p, position) <= reference) continue;
            g_depthChartScratch[position][1].m_playerId = static_cast<uint16_t>(p->m_id);
            reference = Rating(p, position);
        }
    }
}

void SetDepthChartSharesFrom(const ListView& list, const SlotHolders& holdsSlot, bool withDh) {
    for (int position = 2; position <= (withDh ? 10 : 9); ++position) {
        const int places = position == 10 ? 1 : 3;
        int entry = 2;
        for (int i = 0; i < list.GetSize() && entry < 2 + places; ++i) {
            const CPlayer* p = list[i];
            if (holdsSlot[i] || (position != 10 && Rating(p, position) == 0)) continue;
            const int share = entry > 2 ? 1 : position == 2 ? RandomInt(5) + 15 : RandomInt(5) + 5;
            g_depthChartScratch[position][entry].m_playerId = static_cast<uint16_t>(p->m_id);
            g_depthChartScratch[position][entry].m_share = static_cast<uint8_t>(share);
            ++entry;
        }
    }
}

// What the builder lends a manager who makes a depth chart himself: the
// positions he leaves open filled by rating, without moving his men, and the
// backups by rating.
class BuilderHands final : public CDepthChartHands {
public:
    BuilderHands(const ListView& list, bool withDh) : m_list(list), m_withDh(withDh) {}
    bool FillOpenPositions() override {
        if (!FillOpenDefenseSlots(m_list, m_withDh)) return false;
        WriteDefenseSlots(m_withDh);
        return true;
    }
    void SetBackupsByRating() override { SetBackupsByRatingFrom(m_list, SlotHolders(m_list)); }

private:
    const ListView& m_list;
    bool m_withDh;
};

}  // namespace

bool FillDefenseSlots(const CTeam* team, bool withDh) {
    const ListView list(team->m_scratchList);
    return FillDefenseSlotsFrom(list, withDh);
}

void SetBackupsByRating(const CTeam* team) {
    const ListView list(team->m_scratchList);
    SetBackupsByRatingFrom(list, SlotHolders(list));
}

void SetDepthChartShares(const CTeam* team, bool withDh) {
    const ListView list(team->m_scratchList);
    SetDepthChartSharesFrom(list, SlotHolders(list), withDh);
}

void CTeam::AutoDepthCharts(bool reload) {
    if (reload) LoadActiveRoster();
    CPlayerArray& list = m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < m_roster.GetSize(); ++i)
        if (!m_roster[i]->m_isPitcher && m_roster[i]->m_gameStatus != CPlayer::STATUS_INJURED) list.Add(m_roster[i]);
    for (int situation = 0; situation < 4; ++situation) {
        const bool withDh = situation == SITUATION_VS_RIGHT_DH || situation == SITUATION_VS_LEFT_DH;
        // The situations with the designated hitter follow those without
        // him against the same hand. The list is then already in order of
        // that value, a plain order on one number, and nothing has moved it:
        // sorting it again would move nobody.
        if (situation != SITUATION_VS_RIGHT_DH && situation != SITUATION_VS_LEFT_DH)
            SortBest(list, situation < SITUATION_VS_LEFT ? VS_RIGHT : VS_LEFT);
        for (auto& row : g_depthChartScratch)
            for (auto& entry : row) entry = CDepthChartEntry{};
        const ListView sorted(list);
        BuilderHands hands(sorted, withDh);
        if (!ClubManager().MakesHisDepthChart(sorted.Data(), sorted.GetSize(), withDh, g_defenseSlots,
                                              g_depthChartScratch, hands) &&
            FillDefenseSlotsFrom(sorted, withDh)) {
            const SlotHolders holders(sorted);
            SetBackupsByRatingFrom(sorted, holders);
            SetDepthChartSharesFrom(sorted, holders, withDh);
        }
        for (int row = 0; row < 13; ++row)
            for (int e = 0; e < 5; ++e) {
                m_depthCharts[situation][row][e].m_playerId = g_depthChartScratch[row][e].m_playerId;
                m_depthCharts[situation][row][e].m_share = g_depthChartScratch[row][e].m_share;
            }
    }
    EndWork(this, reload);
}

bool IsInLineupEntries(int id, const CLineupEntry entries[9]) {
    for (int i = 0; i < 9; ++i)
        if (entries[i].m_playerId == id) return true;
    return false;
}

CPlayer* FirstNotInLineup(CTeam* team, const CLineupEntry entries[9]) {
    // Element by element through the array's inline accessor: this runs for
    // every spot of every order the computer managers make.
    CPlayerArray& list = team->m_scratchList;
    for (int i = 0; i < list.GetSize(); ++i) {
        CPlayer* p = static_cast<CPlayer*>(list.ElementAt(i));
        if (!IsInLineupEntries(p->m_id, entries)) return p;
    }
    return nullptr;
}

namespace {

// The batting order of one situation. The starters are prepared against the
// side of the opposing pitcher first, except those named in `ready`, who
// already are and have not changed since; `prepared` gets every starter who
// is prepared against that side when the order is done.
bool BuildBattingOrder(CTeam* team, bool againstLeft, bool withDh, bool reload, const std::vector<CPlayer*>& ready,
                       std::vector<CPlayer*>& prepared, bool makeOrder = true) {
    if (reload) team->LoadActiveRoster();
    const int situation = (againstLeft ? SITUATION_VS_LEFT : SITUATION_VS_RIGHT) + (withDh ? 1 : 0);
    CPlayerArray& list = team->m_scratchList;
    const ListView roster(team->m_roster);
    prepared.clear();
    list.RemoveAll();
    for (int position = 2; position <= (withDh ? 10 : 9); ++position) {
        CPlayer* p = FindIn(roster, team->m_depthCharts[situation][position][0].m_playerId);
        // A missing starter, or one named at two positions, leaves the order
        // as it was.
        const bool twice = std::find(prepared.begin(), prepared.end(), p) != prepared.end();
        if (!p || twice) {
            EndWork(team, reload);
            return false;
        }
        // Preparing a player again against the same side, his ratings
        // untouched in between, gives what he already holds.
        if (std::find(ready.begin(), ready.end(), p) == ready.end()) p->PrepareMatchupRatings(againstLeft, false, nullptr);
        prepared.push_back(p);
        p->m_gamePosition = static_cast<uint8_t>(position);
        list.Add(p);
    }
    if (!makeOrder) {
        EndWork(team, reload);
        return true;
    }
    CLineupEntry entries[9] = {};
    auto place = [&](int spot) {
        if (CPlayer* p = FirstNotInLineup(team, entries)) entries[spot] = {static_cast<uint16_t>(p->m_id), p->m_gamePosition};
    };
    if (ClubManager().BatsInHisOwnOrder(list, entries)) {
        std::copy(entries, entries + 9, team->m_lineups[situation]);
        EndWork(team, reload);
        return true;
    }
    int (*byBatting)(CPlayer*, CPlayer*) = againstLeft ? LessByBattingValueVsLeft : LessByBattingValueVsRight;
    SortBy(list, byBatting);
    place(2);
    SortBy(list, LessByWorkSluggingPct);
    place(3);
    place(4);
    SortBy(list, LessByRunningValue);
    place(0);
    SortBy(list, LessByWorkSluggingPct);
    place(5);
    SortBy(list, LessByWorkBattingAverage);
    place(1);
    CPlayer* first = FindIn(roster, entries[0].m_playerId);
    CPlayer* second = FindIn(roster, entries[1].m_playerId);
    if (first && second && second->m_valueRatings[CPlayer::VALUE_RUNNING] + 3 >= first->m_valueRatings[CPlayer::VALUE_RUNNING] &&
        second->m_batting.m_onBasePct > first->m_batting.m_onBasePct)
        std::swap(entries[0], entries[1]);
    SortBy(list, byBatting);
    place(6);
    place(7);
    if (withDh) place(8);
    std::copy(entries, entries + 9, team->m_lineups[situation]);
    EndWork(team, reload);
    return true;
}

// The four orders in their fixed turn: each side's order without the
// designated hitter finds most of its starters prepared against that side by
// the order with him. The orders of the kinds of game not wanted are not
// made; their starters are prepared and placed all the same.
void MakeBattingOrders(CTeam* team, bool withDhWanted, bool withoutDhWanted) {
    std::vector<CPlayer*> withDh, withoutDh;
    BuildBattingOrder(team, true, true, false, {}, withDh, withDhWanted);
    BuildBattingOrder(team, true, false, false, withDh, withoutDh, withoutDhWanted);
    BuildBattingOrder(team, false, true, false, {}, withDh, withDhWanted);
    BuildBattingOrder(team, false, false, false, withDh, withoutDh, withoutDhWanted);
}

}  // namespace

bool CTeam::AutoBattingOrder(bool againstLeft, bool withDh, bool reload) {
    std::vector<CPlayer*> prepared;
    return BuildBattingOrder(this, againstLeft, withDh, reload, {}, prepared);
}

void CTeam::AutoBattingOrders(bool reload) {
    if (reload) LoadActiveRoster();
    MakeBattingOrders(this, true, true);
    EndWork(this, reload);
}

void AutoBattingOrdersFor(CTeam* team, bool withDh) {
    MakeBattingOrders(team, withDh, !withDh);
    EndWork(team, false);
}
