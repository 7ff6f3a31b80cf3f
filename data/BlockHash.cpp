#include "data/BlockHash.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
// g++ 12's vector headers start the result of an unmasked operation from a
// register they leave undefined on purpose, and then warn at every use that
// it may be used undefined (a known compiler fault): not in our code.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
#define TREBANE_WIDE_HASH 1
#endif

namespace {

const uint64_t kOdd[8] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                          0xD6E8FEB86659FD93ull, 0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull,
                          0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull};

inline uint64_t MixWord(uint64_t x) {
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 29;
    return x;
}

uint64_t FullBlock(const unsigned char* bytes) {
    uint64_t words[8];
    std::memcpy(words, bytes, sizeof words);
    uint64_t hash = 0;
    for (int i = 0; i < 8; ++i) {
        const uint64_t lane = (words[i] ^ kOdd[7 - i]) * kOdd[i];
        hash ^= (lane << (7 * i)) | (lane >> ((64 - 7 * i) & 63));
    }
    return MixWord(hash);
}

uint64_t ShortBlock(const unsigned char* bytes, int size) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(size);
    for (int i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

#ifdef TREBANE_WIDE_HASH
#define TREBANE_WIDE_TARGET __attribute__((target("avx512f,avx512dq,avx2,sse4.1")))

// A block's eight words, keyed, multiplied and turned: lane i is word i's
// share of the block's hash.
TREBANE_WIDE_TARGET inline __m512i BlockLanes(const unsigned char* block) {
    const __m512i key = _mm512_set_epi64(static_cast<long long>(kOdd[0]), static_cast<long long>(kOdd[1]),
                                         static_cast<long long>(kOdd[2]), static_cast<long long>(kOdd[3]),
                                         static_cast<long long>(kOdd[4]), static_cast<long long>(kOdd[5]),
                                         static_cast<long long>(kOdd[6]), static_cast<long long>(kOdd[7]));
    const __m512i odd = _mm512_set_epi64(static_cast<long long>(kOdd[7]), static_cast<long long>(kOdd[6]),
                                         static_cast<long long>(kOdd[5]), static_cast<long long>(kOdd[4]),
                                         static_cast<long long>(kOdd[3]), static_cast<long long>(kOdd[2]),
                                         static_cast<long long>(kOdd[1]), static_cast<long long>(kOdd[0]));
    const __m512i turn = _mm512_set_epi64(49, 42, 35, 28, 21, 14, 7, 0);
    const __m512i v = _mm512_loadu_si512(block);
    return _mm512_rolv_epi64(_mm512_mullo_epi64(_mm512_xor_si512(v, key), odd), turn);
}

// Folds the lanes of two blocks' vectors pairwise: word k of the result is
// the fold of a pair of lanes, of a in the even words and of b in the odd.
TREBANE_WIDE_TARGET inline __m512i FoldPairs(__m512i a, __m512i b) {
    return _mm512_xor_si512(_mm512_unpacklo_epi64(a, b), _mm512_unpackhi_epi64(a, b));
}

// Folds the 128-bit quarters of a and b pairwise: quarters 0 and 1 of the
// result are a's quarters 0^1 and 2^3, quarters 2 and 3 are b's.
TREBANE_WIDE_TARGET inline __m512i FoldQuarters(__m512i a, __m512i b) {
    return _mm512_xor_si512(_mm512_shuffle_i64x2(a, b, 0x88), _mm512_shuffle_i64x2(a, b, 0xDD));
}

// MixWord in every lane.
TREBANE_WIDE_TARGET inline __m512i MixLanes(__m512i x) {
    x = _mm512_xor_si512(x, _mm512_srli_epi64(x, 32));
    x = _mm512_mullo_epi64(x, _mm512_set1_epi64(static_cast<long long>(0xD6E8FEB86659FD93ull)));
    return _mm512_xor_si512(x, _mm512_srli_epi64(x, 29));
}

// The same hashes through the vector unit. Eight blocks at a time, so that
// folding each block's lanes into one word takes three rounds of shuffles
// for all eight instead of a round of extractions for each; the folds are
// exclusive ors, so their order does not change the hash. The player file is
// hashed every simulated day from memory the caches no longer hold: asking
// for the bytes a little ahead keeps the memory busy while the unit works.
TREBANE_WIDE_TARGET void FullBlocksWide(const unsigned char* bytes, int blocks, uint64_t* out) {
    const int kAhead = 64;  // blocks: a page
    int b = 0;
    for (; b + 8 <= blocks; b += 8) {
        const unsigned char* at = bytes + b * kHashBlock;
        for (int k = 0; k < 8 && b + kAhead + k < blocks; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(at + (kAhead + k) * kHashBlock), _MM_HINT_T0);
        const __m512i pair01 = FoldPairs(BlockLanes(at), BlockLanes(at + kHashBlock));
        const __m512i pair23 = FoldPairs(BlockLanes(at + 2 * kHashBlock), BlockLanes(at + 3 * kHashBlock));
        const __m512i pair45 = FoldPairs(BlockLanes(at + 4 * kHashBlock), BlockLanes(at + 5 * kHashBlock));
        const __m512i pair67 = FoldPairs(BlockLanes(at + 6 * kHashBlock), BlockLanes(at + 7 * kHashBlock));
        // Each quarter of pair01 holds a partial fold of block 0 and one of
        // block 1; two more rounds leave block k's whole fold in word k.
        const __m512i all = FoldQuarters(FoldQuarters(pair01, pair23), FoldQuarters(pair45, pair67));
        _mm512_storeu_si512(out + b, MixLanes(all));
    }
    for (; b < blocks; ++b) {
        const __m512i v = BlockLanes(bytes + b * kHashBlock);
        const __m256i half = _mm256_xor_si256(_mm512_castsi512_si256(v), _mm512_extracti64x4_epi64(v, 1));
        const __m128i quarter = _mm_xor_si128(_mm256_castsi256_si128(half), _mm256_extracti128_si256(half, 1));
        const uint64_t hash =
            static_cast<uint64_t>(_mm_cvtsi128_si64(quarter)) ^ static_cast<uint64_t>(_mm_extract_epi64(quarter, 1));
        out[b] = MixWord(hash);
    }
}

bool HaveWideUnit() {
    static const bool have = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                             __builtin_cpu_supports("avx2") && __builtin_cpu_supports("sse4.1");
    return have;
}
#endif

}  // namespace

void HashBlocks(const unsigned char* bytes, int size, uint64_t* out, bool wide) {
    const int full = size / kHashBlock;
    int b = 0;
#ifdef TREBANE_WIDE_HASH
    if (wide && HaveWideUnit()) {
        FullBlocksWide(bytes, full, out);
        b = full;
    }
#else
    (void)wide;
#endif
    for (; b < full; ++b) out[b] = FullBlock(bytes + b * kHashBlock);
    if (size % kHashBlock) out[full] = ShortBlock(bytes + full * kHashBlock, size % kHashBlock);
}
