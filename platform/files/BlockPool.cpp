#include "platform/files/BlockPool.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>

#include <new>
#include <vector>

namespace saving {

namespace {

// The bytes of the writes a unit keeps lie in blocks taken from the system as
// the unit needs them: kept bytes never move, where one buffer grown to hold a
// move to the next season's writes copied all of them at each doubling, and
// the system gets the blocks back once their unit ends. A few, what a
// simulated day's save needs, serve the next unit as they are.
const size_t kSpareBlocks = 2;
std::vector<unsigned char*> g_spareBlocks;

}  // namespace

unsigned char* TakeBlock() {
    if (!g_spareBlocks.empty()) {
        unsigned char* block = g_spareBlocks.back();
        g_spareBlocks.pop_back();
        return block;
    }
    void* block = ::mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return static_cast<unsigned char*>(block);
}

namespace {

// Whether a unit needed more blocks than a day's save: the one that gave them
// back gives back the memory its other work left free as well (see
// GiveBackMemoryAfterLargeUnit).
bool g_largeUnitEnded = false;

}  // namespace

void GiveBlockBack(unsigned char* block) {
    if (g_spareBlocks.size() < kSpareBlocks) {
        g_spareBlocks.push_back(block);
        return;
    }
    ::munmap(block, kBlockBytes);
    g_largeUnitEnded = true;
}

void GiveBackMemoryAfterLargeUnit() {
    // The files a large unit held whole, its lists and the like leave free
    // memory between what stays: the system takes back its pages.
    if (g_largeUnitEnded) {
#ifdef __GLIBC__
        ::malloc_trim(0);
#endif
        g_largeUnitEnded = false;
    }
}

}  // namespace saving
