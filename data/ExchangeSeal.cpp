/*
 * Seals a whole exchange file with a CRC-32 and its complement, and tells on reading whether the
 * bytes still agree. Both ways go through FileCrc, which counts the seal's own bytes as zero, so
 * the value is the same before and after the seal is put in. WriteExchangeFile seals first, then
 * writes inside a save unit. ClearExchangeSeal belongs after the reading, as a cleared seal reads
 * as None.
 */
#include "data/ExchangeSeal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/Globals.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"

namespace {

std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

const std::array<uint32_t, 256> kTable = MakeTable();

uint32_t Update(uint32_t crc, const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// The CRC of the whole file with the check's own bytes taken as zero.
uint32_t FileCrc(const std::vector<unsigned char>& bytes) {
    static const unsigned char zeros[kExchangeSealBytes] = {};
    uint32_t crc = 0xFFFFFFFFu;
    crc = Update(crc, bytes.data(), kExchangeSealAt);
    crc = Update(crc, zeros, kExchangeSealBytes);
    const size_t after = kExchangeSealAt + kExchangeSealBytes;
    // Callers check the size first: under 313 bytes this subtraction would wrap around.
    crc = Update(crc, bytes.data() + after, bytes.size() - after);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first whatever the machine, so that copies on different computers agree.
void PutWord(unsigned char* at, uint32_t value) {
    for (int k = 0; k < 4; ++k) at[k] = static_cast<unsigned char>(value >> (8 * k));
}

uint32_t Word(const unsigned char* at) {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value |= static_cast<uint32_t>(at[k]) << (8 * k);
    return value;
}

}  // namespace

uint32_t Crc32(const unsigned char* bytes, size_t size) { return Update(0xFFFFFFFFu, bytes, size) ^ 0xFFFFFFFFu; }

void SealExchangeBytes(std::vector<unsigned char>& bytes) {
    if (bytes.size() < kExchangeSealAt + kExchangeSealBytes) return;
    const uint32_t crc = FileCrc(bytes);
    PutWord(bytes.data() + kExchangeSealAt, crc);
    // A CRC of 0 puts FFFFFFFF here, so a sealed file never has all eight bytes zero and cannot
    // read as None.
    PutWord(bytes.data() + kExchangeSealAt + 4, ~crc);
}

ExchangeSeal ReadExchangeSeal(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < kExchangeSealAt + kExchangeSealBytes) return ExchangeSeal::None;
    const unsigned char* seal = bytes.data() + kExchangeSealAt;
    if (std::all_of(seal, seal + kExchangeSealBytes, [](unsigned char b) { return b == 0; })) return ExchangeSeal::None;
    const uint32_t crc = FileCrc(bytes);
    return Word(seal) == crc && Word(seal + 4) == ~crc ? ExchangeSeal::Sound : ExchangeSeal::Damaged;
}

void ClearExchangeSeal(unsigned char* record) { std::memset(record + kExchangeSealAt, 0, kExchangeSealBytes); }

bool WriteExchangeFile(const char* path, std::vector<unsigned char> bytes) {
    SealExchangeBytes(bytes);
    // Outside a change of the league (an exhibition, a team's Export) the
    // file is a save of its own.
    const bool own = !SaveUnitOpen();
    if (own) BeginSaveUnit(g_appFolder + g_leagueFolder);
    // Before the open, since "wb" empties the old file at once.
    NoteRewrittenFiles({path});
    FILE* file = FileOpen(path, "wb");
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // fclose stands first so that the file is closed even after a short write; it can itself
        // fail when the last buffered bytes are flushed.
        written = std::fclose(file) == 0 && written;
    }
    if (!written) SideFileWriteFailed(path);
    // In the caller's unit the save is still to come: true means only that the bytes were written.
    if (!own) return written;
    const bool saved = EndSaveUnit();
    if (!saved) SettleFailedSave();
    return saved && written;
}
