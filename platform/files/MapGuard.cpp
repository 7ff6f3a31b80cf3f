#include "platform/files/MapGuard.h"

#include <signal.h>

namespace saving {

std::atomic<sigjmp_buf*> g_mapGuard{nullptr};
static_assert(std::atomic<sigjmp_buf*>::is_always_lock_free);
namespace {

struct sigaction g_faultBefore;
std::atomic<bool> g_faultHandled{false};

void OnMapFault(int) {
    if (sigjmp_buf* back = g_mapGuard.load(std::memory_order_relaxed)) siglongjmp(*back, 1);
    // Not a map's page: the fault comes again, taken as it was before, and
    // a later guarded work puts the handler back.
    g_faultHandled.store(false, std::memory_order_relaxed);
    ::sigaction(SIGBUS, &g_faultBefore, nullptr);
}

}  // namespace


bool HandleMapFaults() {
    if (!g_faultHandled.load(std::memory_order_relaxed)) {
        struct sigaction guard = {};
        guard.sa_handler = OnMapFault;
        // The fault is not held back while it is handled: the jump out of
        // the handler leaves nothing to undo, and the mask need not be kept.
        guard.sa_flags = SA_NODEFER;
        sigemptyset(&guard.sa_mask);
        if (::sigaction(SIGBUS, &guard, &g_faultBefore) != 0) return false;
        g_faultHandled.store(true, std::memory_order_relaxed);
    }
    return true;
}

}  // namespace saving
