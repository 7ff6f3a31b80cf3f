#include <cstring>
#include <filesystem>
#include <set>

#include "app/MainMenu.h"
#include "data/League.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/ShippedPictures.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// The main menu and the dialogs over the pictures the program ships with,
// written as PNG files to be looked at: every text must stay readable.
class Look : public HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(InstallShippedPictures({"sback1.bmp", "logo.bmp", "buback1.bmp", "buback2.bmp", "buback3.bmp",
                                            "buback4.bmp"},
                                           7));
        g_league = new CLeague;
        std::strcpy(g_league->m_name, "Trebane League");
    }
    void TearDown() override {
        delete g_league;
        g_league = nullptr;
        HeadlessScreenTest::TearDown();
    }
};

TEST_F(Look, MainMenuAndDialogsOverTheGeneratedPictures) {
    CMainMenuScreen menu;
    EXPECT_NE(Pixel(400, 580), 0);  // the park is shown
    Screenshot("look_main_menu");
    CMessageBox box("The league screen is not built yet.", "", false);
    Screenshot("look_message_box");
    menu.Draw();
    CMessageBox question("Do you want to save the league ?", "All changes are kept.", true);
    Screenshot("look_yes_no_box");
    menu.Draw();
    backend.Type("Zod").Key(VK_RETURN);
    EXPECT_EQ(InputBox("Enter file name :", ""), CString("Zod"));
    Screenshot("look_input_box");
    ShowPleaseWait("SAVING LEAGUE");
    Screenshot("look_please_wait");
}

}  // namespace
