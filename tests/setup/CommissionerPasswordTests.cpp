/*
 * Drives the commissioner password of an internet league through scripted clicks and keys on the
 * setup screen, and through direct calls to the store and match functions. Input is queued on
 * backend first and consumed by screen.Run(), so a script has to close its message boxes and end
 * with an Esc that leaves the screen. The password lives in the 20 bytes of g_league->m_password,
 * where all zeros means none. Later steps of a test build on the password left there by earlier
 * ones.
 */
#include <cstring>
#include <string>

#include "data/CommissionerPassword.h"
#include "gamescreen/GameScreen.h"
#include "setup/LeagueSetupScreen.h"
#include "tests/season/SeasonFixture.h"
#include "ui/toolkit/InputField.h"

namespace {

class CommissionerPassword : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        // The setup screen shows its password button in internet mode, so the clicks in Change
        // depend on this.
        g_league->m_internetLeague = 1;
        std::memset(g_league->m_password, 0, sizeof g_league->m_password);
    }
    // The password button of the setup screen, then the answers, each with
    // Enter (nullptr: Esc).
    void Change(std::initializer_list<const char*> answers) {
        backend.Click(135, 485);
        for (const char* answer : answers) {
            if (answer == nullptr) {
                backend.Key(VK_ESCAPE);
                return;
            }
            // An empty answer types nothing and leaves just Enter, which is why "" serves both as
            // an empty password and as OK on a message.
            backend.Type(answer).Key(VK_RETURN);
        }
    }
    // The explicit length keeps zero bytes and needs no terminator, since a stored hash fills the
    // field.
    std::string Field() const { return std::string(g_league->m_password, sizeof g_league->m_password); }
    // Hands over the league's own field, not a copy, because a match may rewrite plain text there
    // as a hash.
    bool Matches(const char* typed) { return CommissionerPasswordMatches(g_league->m_password, typed); }
};

TEST_F(CommissionerPassword, SetChangedAndClearedOnlyWithTheOldOneAndAYes) {
    CLeagueSetupScreen screen;
    // No password yet: the new one twice, then OK on "Password accepted !".
    Change({"Pitch&Catch 1", "Pitch&Catch 1", ""});
    backend.Key(VK_ESCAPE);
    screen.Run();
    ASSERT_TRUE(HasCommissionerPassword(g_league->m_password));
    EXPECT_EQ(Field().find("Pitch"), std::string::npos) << "the field holds the plain text";
    EXPECT_EQ(Field().find('\0'), std::string::npos) << "the hash fills the field";
    EXPECT_TRUE(Matches("Pitch&Catch 1"));
    EXPECT_FALSE(Matches("pitch&catch 1"));
    EXPECT_FALSE(Matches(""));
    // The stored form is salted, so equality with this copy shows that nothing was stored again,
    // not just that the same password still fits.
    const std::string hashed = Field();

    struct Case {
        const char* what;
        std::initializer_list<const char*> answers;
    };
    // Each row starts from "Pitch&Catch 1" as the old password, which holds only while no earlier
    // row changes the field.
    const Case unchanged[] = {
        {"wrong old password, OK on the message", {"Pitch&Catch", ""}},
        {"Esc on the old password", {nullptr}},
        {"Esc on the new password", {"Pitch&Catch 1", nullptr}},
        {"Esc on the repetition", {"Pitch&Catch 1", "Other", nullptr}},
        {"different repetition, OK", {"Pitch&Catch 1", "Other", "Another", ""}},
        {"21 characters refused, OK", {"Pitch&Catch 1", "123456789012345678901", ""}},
        {"empty twice, then No", {"Pitch&Catch 1", "", "", nullptr}},
    };
    for (const Case& c : unchanged) {
        Change(c.answers);
        backend.KeyDown(VK_ESCAPE);  // leaves the screen; every answer was taken
        screen.Run();
        EXPECT_EQ(Field(), hashed) << c.what;
        // Catches a dialog that closed early and left answers unread, which the unchanged field
        // alone would not reveal.
        EXPECT_TRUE(backend.ScriptDone()) << c.what;
    }

    // A full 20 characters is taken whole and matches only whole.
    Change({"Pitch&Catch 1", "12345678901234567890", "12345678901234567890", ""});
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(Matches("12345678901234567890"));
    EXPECT_FALSE(Matches("1234567890123456789"));

    // Empty twice and Yes clears it (the question opens on No).
    Change({"12345678901234567890", "", ""});
    backend.Key(VK_LEFT).Key(VK_RETURN);
    backend.Key(VK_RETURN);  // OK on "Password accepted !"
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_FALSE(HasCommissionerPassword(g_league->m_password));
    EXPECT_EQ(Field(), std::string(20, '\0'));
}

TEST_F(CommissionerPassword, TheInternetModeSwitchesOffOnlyWithTheRightPassword) {
    ASSERT_TRUE(StoreCommissionerPassword(g_league->m_password, "Umpire"));
    CLeagueSetupScreen screen;
    backend.Click(95, 135).Type("umpire").Key(VK_RETURN).Key(VK_RETURN);  // wrong, OK
    backend.Click(95, 135).Key(VK_ESCAPE).Key(VK_RETURN);                 // Esc is wrong too
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_internetLeague, 1);
    // Lifts the Esc that the KeyDown above left pressed, before the second script presses it
    // again.
    backend.KeyUp(VK_ESCAPE);
    backend.Click(95, 135).Type("Umpire").Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_league->m_internetLeague, 0);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(CommissionerPassword, AnOldPlainTextPasswordIsAcceptedOnceAndThenHashed) {
    std::memcpy(g_league->m_password, "OldSecret", 9);
    EXPECT_FALSE(Matches("oldsecret"));
    // A failed match must not convert the field; the next, correct one does so as a side effect.
    EXPECT_EQ(Field().substr(0, 9), "OldSecret");
    EXPECT_TRUE(Matches("OldSecret"));
    EXPECT_EQ(Field().find("OldSecret"), std::string::npos);
    EXPECT_TRUE(Matches("OldSecret"));
    // A plain text of the full 20 characters is read within its field.
    std::memcpy(g_league->m_password, "ABCDEFGHIJKLMNOPQRST", 20);
    EXPECT_TRUE(Matches("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Field().find("ABCDEFGHIJ"), std::string::npos);
}

TEST_F(CommissionerPassword, TwoLeaguesWithOnePasswordStoreDifferentSaltedFields) {
    char first[20] = {};
    char second[20] = {};
    ASSERT_TRUE(StoreCommissionerPassword(first, "Same"));
    ASSERT_TRUE(StoreCommissionerPassword(second, "Same"));
    EXPECT_NE(std::string(first, 20), std::string(second, 20));
    EXPECT_TRUE(CommissionerPasswordMatches(first, "Same"));
    EXPECT_TRUE(CommissionerPasswordMatches(second, "Same"));
    EXPECT_FALSE(StoreCommissionerPassword(first, "123456789012345678901"));
    EXPECT_TRUE(CommissionerPasswordMatches(first, "Same")) << "a refused password leaves the field";
}

TEST_F(CommissionerPassword, TheEntryShowsOneStarACharacter) {
    auto fieldPixels = [this](const char* text, bool masked) {
        CInputField field(260, 330);
        field.SetMasked(masked);
        for (const char* c = text; *c; ++c) field.AppendChar(*c);
        std::string pixels;
        // Reads the 225 by 20 pixels from the field's corner; the commas keep values such as 1,23
        // and 12,3 apart.
        for (int y = 330; y < 350; ++y)
            for (int x = 260; x < 485; ++x) pixels += std::to_string(Pixel(x, y)) + ",";
        return pixels;
    };
    const std::string masked = fieldPixels("Hidden", true);
    EXPECT_EQ(masked, fieldPixels("******", false));
    // Without this the equality above would also hold for a field that draws nothing.
    EXPECT_NE(masked, fieldPixels("Hidden", false));
    Screenshot("password_masked");
}

}  // namespace
