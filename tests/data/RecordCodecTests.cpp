#include <gtest/gtest.h>

#include <memory>

#include "data/Player.h"
#include "data/RecordCodec.h"
#include "data/Team.h"

namespace {
struct Inner {
    int16_t a = 0;
    double d = 0;
    template <class V>
    void Layout(V& v) {
        v.Field(0, a);
        v.Field(2, d);
    }
};
struct Outer {
    int32_t id = 0;
    char name[5] = {};
    Inner inner[2];
    uint8_t counts[3] = {};
    template <class V>
    void Layout(V& v) {
        v.Field(0, id);
        v.Text(4, name, 5);
        v.Array(9, 10, inner);
        v.Array(29, 1, counts);
    }
};
}  // namespace

TEST(RecordCodecTest, LittleEndianFieldsAtTheirOffsetsAndBack) {
    Outer r;
    r.id = -2;
    r.name[0] = 'X';
    r.inner[1].a = -3;
    r.inner[1].d = 1.5;
    r.counts[2] = 7;
    auto bytes = EncodeRecord(r, 32);
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(bytes[4], 'X');
    EXPECT_EQ(bytes[19], 0xFD);  // inner[1].a
    EXPECT_EQ(bytes[28], 0x3F);  // top byte of 1.5
    EXPECT_EQ(bytes[31], 7);

    Outer back;
    DecodeRecord(back, bytes.data(), 32);
    EXPECT_EQ(back.id, -2);
    EXPECT_EQ(back.inner[1].a, -3);
    EXPECT_EQ(back.inner[1].d, 1.5);
    EXPECT_EQ(back.counts[2], 7);
    EXPECT_EQ(EncodeRecord(back, 32), bytes);

    CRecordLayoutLister lister;
    r.Layout(lister);
    ASSERT_EQ(lister.entries.size(), 9u);
    EXPECT_EQ(lister.entries[4].offset, 19);
    EXPECT_EQ(lister.entries[5].offset, 21);
    EXPECT_EQ(lister.entries[5].width, 8);
}

// Records are copied in stretches where the object holds each field as its
// stored bytes; the bytes must be those the field-by-field coder gives.
namespace {
struct Computed {
    int32_t value = 0;
    template <class V>
    void Layout(V& v) {
        int32_t doubled = value * 2;  // not a member: no stretch can copy it
        v.Field(0, doubled);
    }
};

template <class T>
std::vector<unsigned char> FieldByField(T& record, int size) {
    std::vector<unsigned char> bytes(size, 0);
    CRecordEncoder encoder(bytes.data(), size);
    record.Layout(encoder);
    return bytes;
}

template <class T>
void ExpectSameAsFieldByField(int size, unsigned seed) {
    std::vector<unsigned char> random(size);
    for (auto& b : random) b = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
    auto one = std::make_unique<T>();
    auto two = std::make_unique<T>();
    DecodeRecord(*one, random.data(), size);
    CRecordDecoder decoder(random.data(), size);
    two->Layout(decoder);
    EXPECT_EQ(EncodeRecord(*one, size), FieldByField(*two, size));
    EXPECT_EQ(EncodeRecord(*one, size), FieldByField(*one, size));
}
}  // namespace

TEST(RecordCodecTest, StretchesGiveTheFieldByFieldBytes) {
    ExpectSameAsFieldByField<Outer>(32, 1);
    ExpectSameAsFieldByField<CPlayer>(CPlayer::RECORD_SIZE, 2);
    ExpectSameAsFieldByField<CTeam>(CTeam::kSize, 3);

    // A stretch list ends where the record's last field does; a shorter
    // buffer is refused by the field checks as before.
    Outer outer;
    const CRecordStretchLister* stretches = RecordStretches(outer);
    if (stretches) { EXPECT_EQ(stretches->RecordEnd(), 32); }

    // A table that names a value the object does not hold goes field by field.
    Computed computed;
    computed.value = 21;
    EXPECT_EQ(RecordStretches(computed), nullptr);
    EXPECT_EQ(EncodeRecord(computed, 4)[0], 42);
}
