#pragma once

#include <cstddef>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The blocks that hold the bytes of the writes a save unit keeps until its
// end. Owns the blocks taken from the system, the few kept spare for the next
// unit, and the note that a unit needed more of them than a day's save; not
// what lies in them (PendingWrites.h), nor when a unit ends (SaveUnit.cpp).

namespace saving {

// Each block's size: a 4 KB stretch's writes always fit in one.
constexpr size_t kBlockBytes = size_t(1) << 18;

// A spare block, or a new one from the system.
unsigned char* TakeBlock();

// Kept spare while fewer than a day's save needs are, otherwise given back
// to the system.
void GiveBlockBack(unsigned char* block);

// After a unit that needed more blocks than a day's save has given them back:
// the memory its other work left free goes back to the system as well.
// Nothing after other units.
void GiveBackMemoryAfterLargeUnit();

}  // namespace saving
