#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The check an exchange file (a game's result, a team) carries of its whole
// contents. Such a file travels between computers by hand, by mail or on a
// disk, and a changed bit in a man's ratings or a club's roster would pass
// every check of its fields and part the copies of the league silently.
//
// The check lies in bytes of the first team record that the league's own
// files keep zero (at kExchangeSealAt): a CRC-32 of the whole file with those
// bytes taken as zero, then its complement. Both zero is a file written
// before files carried the check, read as before; no change of one bit makes
// a checked file look like one of those.
constexpr size_t kExchangeSealAt = 305;
constexpr size_t kExchangeSealBytes = 8;

enum class ExchangeSeal {
    None,     // written before files carried the check
    Sound,    // the file is as its copy wrote it
    Damaged,  // changed or cut on its way
};

// The CRC-32 (the polynomial of zip and PNG) of size bytes.
uint32_t Crc32(const unsigned char* bytes, size_t size);

// Puts the check of the whole of bytes in its place.
void SealExchangeBytes(std::vector<unsigned char>& bytes);

// What the check of bytes says. A file too short to hold it carries none:
// the checks of its fields refuse it.
ExchangeSeal ReadExchangeSeal(const std::vector<unsigned char>& bytes);

// The check's bytes back to zero, as the league's files keep them: before a
// checked team record goes into the league.
void ClearExchangeSeal(unsigned char* record);

// Writes an exchange file of the open league (EXPIMP) anew with its check,
// as the league's files are written: inside a save unit (the caller's, or
// one of its own), noted first, so that a kill or a full disk leaves the file
// the unit found or the whole new one, never a cut one. False when it could
// not be written or its own unit's save failed (the file is then as it was).
bool WriteExchangeFile(const char* path, std::vector<unsigned char> bytes);
