/*
 * Swaps the random stream for a seeded one while a CSharedDraws object lives, letting
 * DrawSharedFor restart it for each part of the work.
 */
#include "data/SharedDraws.h"

#include <cstdint>

#include "platform/crt/Random.h"

namespace {

bool g_running = false;
unsigned g_seed = 0;

}  // namespace

unsigned SharedSeed(unsigned seed, int part, int who) {
    uint32_t hash = 2166136261u;
    for (uint32_t value : {static_cast<uint32_t>(seed), static_cast<uint32_t>(part), static_cast<uint32_t>(who)})
        for (int shift = 0; shift < 32; shift += 8) {
            // Takes the low byte first, whatever the machine's byte order.
            hash ^= (value >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    return hash;
}

// Keeps the outer seed and flag too, so that objects can nest, ending in reverse order.
CSharedDraws::CSharedDraws(unsigned seed) : m_ownStream(CrtRandState()), m_outerSeed(g_seed), m_outerRunning(g_running) {
    g_running = true;
    g_seed = seed;
    CrtSrand(seed);
}

CSharedDraws::~CSharedDraws() {
    g_running = m_outerRunning;
    g_seed = m_outerSeed;
    CrtSrand(m_ownStream);
}

void DrawSharedFor(int part, int who) {
    if (g_running) CrtSrand(SharedSeed(g_seed, part, who));
}

bool SharedDrawsRunning() { return g_running; }
