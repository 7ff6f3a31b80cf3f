#pragma once

#include <setjmp.h>

#include <atomic>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The guard over work that touches a file's map (see PageWriter.h). Owns the
// handler of the fault a map's page gives when the system cannot hold it,
// and the way back out of the work; not the maps themselves.

namespace saving {

// A page of a map that the system cannot hold (a hole of the file on a disk
// out of room, a file cut short by another program meanwhile) faults when
// touched. Inside Guarded the fault ends the work, which then fails as a
// failed read or write would, instead of the program; elsewhere it is left
// to whatever took the fault before.
//
// The compiler knows nothing of the fault or of the handler: to it, the work
// never reads the guard, so a plain pointer's store before the work is dead
// and an optimised build drops it. The guard is a lock-free atomic, which a
// handler may read and whose stores are all made, and signal fences keep the
// work's touches of the map between the store that sets it and the one that
// clears it.
extern std::atomic<sigjmp_buf*> g_mapGuard;

// Puts the handler of a map's fault in place, once (again after a fault
// that was not a map's). False when it cannot be.
bool HandleMapFaults();

// Points the guard at the work's way back while it runs, and clears it on
// every way out, an exception from the work included: the guard never names
// a frame that has gone.
class CMapGuard {
public:
    CMapGuard() = default;
    CMapGuard(const CMapGuard&) = delete;
    CMapGuard& operator=(const CMapGuard&) = delete;
    void Arm(sigjmp_buf* back) {
        g_mapGuard.store(back, std::memory_order_relaxed);
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~CMapGuard() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_mapGuard.store(nullptr, std::memory_order_relaxed);
    }
};

// Runs work; false when a page of a map faulted meanwhile. The work holds no
// object whose end the jump out of it would skip.
template <class Work>
bool Guarded(Work work) {
    if (!HandleMapFaults()) return false;
    sigjmp_buf back;
    // Made before the mark the jump comes back to, so that the jump skips
    // the end of no object.
    CMapGuard guard;
    if (sigsetjmp(back, 0) != 0) return false;
    guard.Arm(&back);
    work();
    return true;
}

}  // namespace saving
