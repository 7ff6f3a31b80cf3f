#pragma once

// Shared checks of a stored record's layout table, for the record tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/RecordCodec.h"

namespace layoutcheck {

// Byte i of every sentinel: never zero, different for neighbouring bytes.
inline unsigned char SentinelByte(int i) {
    unsigned char b = static_cast<unsigned char>(0x11 * (i + 1));
    return b ? b : 0x5A;
}

// Writes the sentinel into a field so that its stored bytes are
// SentinelByte(0), SentinelByte(1), ... from the field's first byte.
template <class T>
void SetSentinel(T& field) {
    if constexpr (std::is_array_v<T>) {
        // A text or byte array: one sentinel byte per element.
        static_assert(sizeof(field[0]) == 1, "only byte arrays take one sentinel per byte");
        for (size_t i = 0; i < sizeof(T); ++i) field[i] = static_cast<std::remove_reference_t<decltype(field[0])>>(SentinelByte(static_cast<int>(i)));
    } else if constexpr (std::is_floating_point_v<T>) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(SentinelByte(i)) << (8 * i);
        std::memcpy(&field, &bits, 8);
    } else {
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(SentinelByte(static_cast<int>(i))) << (8 * i);
        field = static_cast<T>(value);
    }
}

template <class R>
struct FieldCase {
    const char* name;
    int offset;
    int width;
    std::function<void(R&)> set;
};

// A field at its documented offset and width: FIELD(R, offset, m_x) or an
// element FIELD(R, offset, m_rows[3].m_year).
#define LAYOUT_FIELD(R, offset, member) \
    layoutcheck::FieldCase<R> { #member, offset, static_cast<int>(sizeof(std::declval<R&>().member)), [](R& r) { layoutcheck::SetSentinel(r.member); } }

// For each case: a fresh record with only that field set encodes to the
// sentinel at the documented offset and zeros everywhere else.
template <class R>
void ExpectFieldsAtOffsets(const std::vector<FieldCase<R>>& cases, int size) {
    for (const auto& c : cases) {
        auto record = std::make_unique<R>();
        c.set(*record);
        std::vector<unsigned char> bytes = EncodeRecord(*record, size);
        ASSERT_LE(c.offset + c.width, size) << c.name;
        int wrong = 0;
        for (int i = 0; i < size && wrong < 3; ++i) {
            bool inside = i >= c.offset && i < c.offset + c.width;
            unsigned char expected = inside ? SentinelByte(i - c.offset) : 0;
            if (bytes[i] != expected) {
                ADD_FAILURE() << c.name << ": byte " << i << " is " << int(bytes[i]) << ", expected " << int(expected);
                ++wrong;
            }
        }
    }
}

// The layout table names every byte of the record exactly once: the fields
// tile 0..size without gaps or overlaps, so reserved bytes survive a rewrite.
template <class R>
void ExpectLayoutTilesRecord(int size) {
    auto record = std::make_unique<R>();
    CRecordLayoutLister lister;
    record->Layout(lister);
    auto entries = lister.entries;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    int next = 0;
    for (const auto& e : entries) {
        ASSERT_EQ(e.offset, next) << "gap or overlap before offset " << e.offset;
        next = e.offset + e.width;
    }
    EXPECT_EQ(next, size);
}

// Any bytes decode and encode back unchanged.
template <class R>
void ExpectBytesRoundTrip(int size, unsigned seed) {
    std::vector<unsigned char> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    auto record = std::make_unique<R>();
    DecodeRecord(*record, bytes.data(), size);
    EXPECT_EQ(EncodeRecord(*record, size), bytes);
}

}  // namespace layoutcheck
