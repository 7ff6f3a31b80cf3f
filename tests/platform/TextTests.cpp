/*
 * Checks how strings and arrays treat positions at and past their ends, and how an edit shifts
 * what follows. Edits build on one another, so the order of the lines matters.
 */
#include <gtest/gtest.h>

#include "platform/text/CArray.h"
#include "platform/text/CObArray.h"
#include "platform/text/CString.h"

TEST(CStringTest, SlicesClampOutOfRangeArguments) {
    CString s("Baseball");
    EXPECT_EQ(s.Left(4), "Base");
    EXPECT_EQ(s.Left(20), "Baseball");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(4), "ball");
    EXPECT_EQ(s.Mid(4, 2), "ba");
    EXPECT_EQ(s.Mid(20), "");
    // Only two characters remain from position 6, so the count of 10 is cut to 2.
    EXPECT_EQ(s.Mid(6, 10), "ll");
    EXPECT_EQ(s.Right(3), "all");
    EXPECT_EQ(s.Right(30), "Baseball");
    EXPECT_EQ(s.GetAt(8), '\0');
}

TEST(CStringTest, EditingAndSearching) {
    CString s("1234567");
    EXPECT_EQ(s.Find('4'), 3);
    EXPECT_EQ(s.Find("56"), 4);
    EXPECT_EQ(s.Find('9'), -1);
    // The search starts at position 1 and so passes over the match at 0.
    EXPECT_EQ(s.Find('1', 1), -1);
    s.Insert(4, '.');
    EXPECT_EQ(s, "1234.567");
    s.Insert(100, "!");
    EXPECT_EQ(s, "1234.567!");
    s.Delete(0, 2);
    EXPECT_EQ(s, "34.567!");
    // Position 5 holds the 7, so only "7!" is there to remove.
    s.Delete(5, 100);
    EXPECT_EQ(s, "34.56");
    CString name("McGee \xB4");
    name.MakeUpper();
    EXPECT_EQ(name, "MCGEE \xB4");  // bytes above 127 are left alone
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("Abc").Compare("abc"), 0);
    CString f;
    f.Format("%s-%03d", "x", 7);
    EXPECT_EQ(f, "x-007");
}

TEST(CObArrayTest, InsertRemoveAndBounds) {
    CObject a, b, c;
    CObArray array;
    array.Add(&a);
    array.Add(&c);
    array.InsertAt(1, &b);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetAt(1), &b);
    // The objects behind move down: b to 0 and c to 1, where SetAt below replaces it.
    array.RemoveAt(0);
    EXPECT_EQ(array.GetAt(0), &b);
    EXPECT_EQ(array.GetAt(5), nullptr);
    array.SetAt(1, &a);
    EXPECT_EQ(array.GetAt(1), &a);
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);

    CArray<CString> notes;
    notes.Add("one");
    notes.InsertAt(0, "zero");
    EXPECT_EQ(notes[0], "zero");
    EXPECT_EQ(notes.GetSize(), 2);
}
