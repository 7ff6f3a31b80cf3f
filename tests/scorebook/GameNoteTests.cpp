/*
 * Checks how note text is cut into words at single blanks and how AddGameNote packs those words
 * into lines. Finished lines are collected in g_gameNotes, while g_gameNoteLine holds the open one
 * that the next note continues.
 */
#include <gtest/gtest.h>

#include "scorebook/GameNotes.h"

TEST(GetWord, CountsBlankSeparatedWordsFromZero) {
    EXPECT_EQ(GetWord("one two three ", 0), CString("one"));
    EXPECT_EQ(GetWord("one two three ", 2), CString("three"));
    EXPECT_EQ(GetWord("one two three", 2), CString(""));  // no blank after the last word
    // Two blanks in a row enclose an empty word, so word 1 is empty and "two" is word 2.
    EXPECT_EQ(GetWord("one  two ", 1), CString(""));
    EXPECT_EQ(GetWord("one two ", 5), CString(""));
}

// Walking the words one after another gives what counting them gives.
TEST(GetWord, NextWordWalksTheSameWords) {
    const char* const texts[] = {"one two three ", "one two three", "one  two ", " lead", "", "   ", "single"};
    for (const char* text : texts) {
        int position = 0;
        // Six steps go beyond the words of each text, so NextWord must keep returning empty at the
        // end.
        for (int n = 0; n < 6; ++n) EXPECT_EQ(NextWord(text, position), GetWord(text, n)) << '"' << text << "\" word " << n;
    }
}

TEST(GameNotes, WrapBeforeALinePassesEightyAndContinueTheOpenLine) {
    ClearGameNotes();
    CString sentence;
    for (int i = 0; i < 30; ++i) sentence += "word ";
    sentence.TrimRight();
    AddGameNote(sentence);
    ASSERT_GE(g_gameNotes.GetSize(), 1);
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) {
        const CString& line = static_cast<CGameNoteLine*>(g_gameNotes.GetAt(i))->m_text;
        EXPECT_EQ(line.Left(8), CString("1       "));
        EXPECT_EQ(line.Right(1), CString("\n"));
        // The line was longer than 80 only after its last word went in.
        EXPECT_LE(line.GetLength() - 1 - 5, 80);
        // With 8 characters of prefix and 5 for each word with its blank, 14 words give 78 and the
        // fifteenth 83, which closes the line.
        EXPECT_GT(line.GetLength() - 1, 80);
    }
    ASSERT_NE(g_gameNoteLine, nullptr);
    int before = g_gameNotes.GetSize();
    AddGameNote("next");
    EXPECT_EQ(g_gameNotes.GetSize(), before);
    EXPECT_NE(g_gameNoteLine->Find("next "), -1);
    ClearGameNotes();
}

TEST(GameNotes, TwoBlanksInARowEndTheNote) {
    ClearGameNotes();
    AddGameNote("kept  lost words");
    ASSERT_NE(g_gameNoteLine, nullptr);
    EXPECT_NE(g_gameNoteLine->Find("kept"), -1);
    // The empty word between the blanks is taken for the end of the text.
    EXPECT_EQ(g_gameNoteLine->Find("lost"), -1);
    ClearGameNotes();
}
