/*
 * Draws take scripted values first and the generator's after them. A scripted draw leaves
 * g_randState alone, so the generator's stream resumes unmoved.
 */
#include "platform/crt/Random.h"

#include <deque>

namespace {
unsigned g_randState = 1;
std::deque<int> g_script;
}  // namespace

int CrtRand() {
    if (!g_script.empty()) {
        int value = g_script.front();
        g_script.pop_front();
        return value;
    }
    // The classic linear congruential generator of the C run-time.
    g_randState = g_randState * 214013u + 2531011u;
    // From state 1 the next state is 2745024, whose upper half gives 41.
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

void CrtSrand(unsigned seed) { g_randState = seed; }

unsigned CrtRandState() { return g_randState; }

// Adds behind values still waiting; seeding does not clear them.
void ScriptRandomValues(const std::vector<int>& values) {
    g_script.insert(g_script.end(), values.begin(), values.end());
}

void ClearRandomScript() { g_script.clear(); }

int ScriptedRandomValuesLeft() { return static_cast<int>(g_script.size()); }
