/*
 * Holds test helpers that compare a record's declared layout with the size and offsets expected of
 * it. One walks the layout table, the other encodes a marked object and inspects the bytes, and
 * the macro prepares the second check for a named member.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/RecordCodec.h"

// The layout table of a record names every byte exactly once, from 0 to its size.
template <class T>
void ExpectLayoutCoversRecord(T& record, int size) {
    CRecordLayoutLister lister;
    record.Layout(lister);
    auto entries = lister.entries;
    std::sort(entries.begin(), entries.end(), [](auto a, auto b) { return a.offset < b.offset; });
    // Holds the offset where the next entry must start; a higher one is a gap, a lower one an
    // overlap.
    int next = 0;
    for (const auto& e : entries) {
        EXPECT_EQ(e.offset, next) << "gap or overlap before offset " << e.offset;
        next = e.offset + e.width;
    }
    EXPECT_EQ(next, size);
}

// A sentinel written into one member lands at its byte offset and nowhere else.
template <class T, class Setter>
void ExpectSentinelAt(const char* name, int size, int offset, int width, Setter set) {
    // A new record must encode to zeros, since every byte outside the member is expected to be
    // 0x00.
    T* record = new T;
    set(*record);
    std::vector<unsigned char> bytes = EncodeRecord(*record, size);
    for (int i = 0; i < size; ++i) {
        bool inside = i >= offset && i < offset + width;
        if (bytes[i] != (inside ? 0xA5 : 0x00)) {
            ADD_FAILURE() << name << ": byte " << i << " is " << int(bytes[i]) << ", field expected at " << offset
                          << " width " << width;
            break;
        }
    }
    delete record;
}

#define EXPECT_FIELD_AT(Type, member, offset)                                                           \
    ExpectSentinelAt<Type>(#member, Type::kSize, offset, static_cast<int>(sizeof(((Type*)nullptr)->member)), \
                           [](Type& r) { std::memset(&r.member, 0xA5, sizeof r.member); })
