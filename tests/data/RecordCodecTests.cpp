#include <gtest/gtest.h>

#include "data/RecordCodec.h"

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
