#pragma once

#include <cstdint>

// Hashes of the 64-byte blocks of a record, for telling which blocks a save
// must write. Each word of a block is keyed and multiplied by an odd number (a
// bijection, so a change to one word always changes the block's hash), turned
// by its own amount and folded with the others, and the fold is mixed.
// Blocks are hashed from the start of bytes; a last block shorter than 64
// bytes is hashed byte by byte.
enum { kHashBlock = 64 };

// out gets (size + 63) / 64 hashes. With wide, eight words go through the
// vector unit at once where the processor has one that multiplies 64-bit
// words; the hashes are the same either way.
void HashBlocks(const unsigned char* bytes, int size, uint64_t* out, bool wide = true);
