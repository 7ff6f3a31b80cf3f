/*
 * Ticks and idle waits reach the rest of the program through one process-wide pointer, which
 * starts at the real clock.
 */
#include "platform/crt/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {
CRealClock g_realClock;
CClockSource* g_clock = &g_realClock;
}  // namespace

long CRealClock::Ticks() {
    using namespace std::chrono;
    // Fixed on the first call, so ticks count from then and not from program start.
    static const auto start = steady_clock::now();
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void CRealClock::Idle() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

CClockSource& CurrentClock() { return *g_clock; }

// The pointer does not own the clock: an installed one must outlive its use here.
void SetClockSource(CClockSource* clock) { g_clock = clock ? clock : &g_realClock; }

long CrtClock() { return g_clock->Ticks(); }

long long CrtTime() { return static_cast<long long>(std::time(nullptr)); }
