/*
 * Pins down the exact comparison sequence of the array's sort, its handling of equal elements and
 * what DeleteAll frees. The sort tests keep their items in a vector and give the array pointers to
 * them. LessByValueTraced logs each compared pair in the shared g_calls, which has to be cleared
 * before each traced sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/objects/ObjectArray.h"

namespace {
// Adds one to the caller's counter when destroyed; without a counter it dies silently.
struct CItem : CObject {
    CItem(int v, int* deaths = nullptr) : value(v), deaths(deaths) {}
    ~CItem() override {
        if (deaths) ++*deaths;
    }
    int value;
    int* deaths;
};
using CItemArray = CTypedObjectArray<CItem>;

std::vector<std::pair<int, int>> g_calls;
// Answers -1 or 0 and never a positive number, so the sort has to work from "less" alone.
int LessByValueTraced(CItem* a, CItem* b) {
    g_calls.push_back({a->value, b->value});
    return a->value < b->value ? -1 : 0;
}
int Equal(CItem*, CItem*) { return 0; }

std::vector<int> Values(const CItemArray& array) {
    std::vector<int> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i]->value);
    return out;
}
}  // namespace

TEST(ObjectArrayTest, GapSequenceAndComparisonOrder) {
    // n = 0 and 1: nothing compared.
    for (int n : {0, 1}) {
        CItemArray array;
        std::vector<CItem> items;
        // Without the reserve, a growing vector would move its items and leave the array with
        // dangling pointers.
        items.reserve(n);
        for (int i = 0; i < n; ++i) items.emplace_back(i), array.Add(&items.back());
        g_calls.clear();
        array.Sort(LessByValueTraced);
        EXPECT_TRUE(g_calls.empty());
    }
    // n = 4: the gap 4 does nothing, one gap-1 pass sorts; the later element
    // is always the first argument.
    std::vector<CItem> four = {CItem(3), CItem(1), CItem(4), CItem(2)};
    CItemArray array;
    for (auto& item : four) array.Add(&item);
    g_calls.clear();
    array.Sort(LessByValueTraced);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 3, 4}));
    // From 3 1 4 2: 1 passes 3; 4 stays behind 3; 2 passes 4 and 3, then stops at 1.
    std::vector<std::pair<int, int>> expected = {{1, 3}, {4, 3}, {2, 4}, {2, 3}, {2, 1}};
    EXPECT_EQ(g_calls, expected);

    // n = 13 starts with gap 4 (13 is not below n); n = 14 starts with gap 13.
    for (int n : {13, 14}) {
        std::vector<CItem> items;
        items.reserve(n);
        CItemArray big;
        for (int i = 0; i < n; ++i) items.emplace_back(n - i), big.Add(&items.back());
        g_calls.clear();
        big.Sort(LessByValueTraced);
        ASSERT_FALSE(g_calls.empty());
        // Values fall from n to 1. With gap 4, index 4 (13 - 4 = 9) meets index 0 (13); with gap
        // 13, index 13 (14 - 13 = 1) meets index 0 (14).
        EXPECT_EQ(g_calls.front(), std::make_pair(n == 13 ? 9 : 1, n == 13 ? 13 : 14)) << n;
        for (int i = 1; i < n; ++i) EXPECT_LT(big[i - 1]->value, big[i]->value);
    }
}

TEST(ObjectArrayTest, EqualElementsKeepTheirOrder) {
    std::vector<CItem> items;
    items.reserve(20);
    CItemArray array;
    for (int i = 0; i < 20; ++i) items.emplace_back(i), array.Add(&items.back());
    array.Sort(Equal);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(array[i]->value, i);
}

TEST(ObjectArrayTest, DeleteAllFreesElementsAndSkipsNulls) {
    int deaths = 0;
    CObjectArray array;
    // DeleteAll deletes what the array points at, so these items come from new and not from a
    // vector.
    array.Add(new CItem(1, &deaths));
    array.Add(nullptr);
    array.Add(new CItem(2, &deaths));
    array.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(array.GetSize(), 0);
}
