#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' runtime calls hooks installed here at every allocation;
// the compiler ships no header of it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                          void (*released)(const volatile void*));
#endif

#include "tests/contracts/OrganisationFixture.h"

// The computer manager builds the depth charts of every team each time it
// runs, many times a season: a career league's spells need no memory of
// their own, only a replay league orders its men for each position.

namespace {

std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers own the allocation functions: their hooks count.
void CountAllocation(const volatile void*, size_t) {
    if (g_counting) ++g_allocations;
}
void CountRelease(const volatile void*) {}
#endif

// The allocations made while work runs.
template <class Work>
long AllocationsOf(Work work) {
#if defined(__SANITIZE_ADDRESS__)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountRelease) != 0;
    EXPECT_TRUE(hooked);
#endif
    g_allocations = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocations;
}

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Without the sanitizers this binary's own allocation functions count.
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

// The spells of a career club's depth chart, set from the men of its active
// roster, take no memory.
TEST_F(OrganisationTest, ACareerClubsSpellsTakeNoMemoryOfTheirOwn) {
    m_league.m_replayMode = 0;
    m_league.m_activeRosterLimit = 25;
    StandardOrganisation(2, 5, 6);
    m_team.RunComputerManager();
    m_team.LoadActiveRoster();
    m_team.m_scratchList.RemoveAll();
    for (int i = 0; i < m_team.m_roster.GetSize(); ++i)
        if (!m_team.m_roster[i]->m_isPitcher) m_team.m_scratchList.Add(m_team.m_roster[i]);
    ASSERT_TRUE(FillDefenseSlots(&m_team, false));
    const long allocations = AllocationsOf([&] {
        SetBackupsByRating(&m_team);
        SetDepthChartShares(&m_team, false);
        SetDepthChartShares(&m_team, true);
    });
    EXPECT_EQ(allocations, 0);
    // The spells were set all the same.
    EXPECT_NE(g_depthChartScratch[2][2].m_playerId, 0);
    m_team.m_scratchList.RemoveAll();
    m_team.m_roster.RemoveAll();
}
