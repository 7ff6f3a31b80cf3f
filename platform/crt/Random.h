#pragma once

#include <vector>

// The C library's 15-bit generator: values 0..32767, seeded once at start-up.
constexpr int CRT_RAND_MAX = 32767;

int CrtRand();
void CrtSrand(unsigned seed);
// The generator's state: CrtSrand of it takes the stream up where it was.
unsigned CrtRandState();

// Test hook: the next calls of CrtRand return these raw values in order before
// the generator is used again.
void ScriptRandomValues(const std::vector<int>& values);
void ClearRandomScript();
int ScriptedRandomValuesLeft();
