#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "data/BlockHash.h"

namespace {
std::vector<uint64_t> Hashes(const std::vector<unsigned char>& bytes, bool wide) {
    std::vector<uint64_t> out((bytes.size() + kHashBlock - 1) / kHashBlock);
    HashBlocks(bytes.data(), static_cast<int>(bytes.size()), out.data(), wide);
    return out;
}
}  // namespace

// The vector unit's hashes are the plain loop's, for any bytes and a short
// last block; a change to any one word, even of its top bit, changes its
// block's hash and no other.
TEST(BlockHashTest, BothWaysAgreeAndEveryOneWordChangeShows) {
    std::mt19937_64 random(7);
    for (int size : {64, 130, 512, 11736}) {
        std::vector<unsigned char> bytes(size);
        for (auto& b : bytes) b = static_cast<unsigned char>(random());
        const std::vector<uint64_t> before = Hashes(bytes, true);
        EXPECT_EQ(before, Hashes(bytes, false)) << size;
        for (int word = 0; word + 8 <= size; word += 8) {
            for (uint64_t flip : {uint64_t{1}, uint64_t{1} << 63, ~uint64_t{0}}) {
                std::vector<unsigned char> changed = bytes;
                uint64_t w;
                std::memcpy(&w, &changed[word], 8);
                w ^= flip;
                std::memcpy(&changed[word], &w, 8);
                const std::vector<uint64_t> after = Hashes(changed, true);
                for (size_t b = 0; b < after.size(); ++b)
                    EXPECT_EQ(after[b] != before[b], static_cast<int>(b) == word / kHashBlock) << size << " " << word;
            }
        }
    }
    // Zeros and a short block of them hash alike both ways too.
    EXPECT_EQ(Hashes(std::vector<unsigned char>(100, 0), true), Hashes(std::vector<unsigned char>(100, 0), false));
}
