#pragma once

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/RecordCodec.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/HeadlessScreen.h"

// A small league loaded under the headless display, for the tables that run
// every box, question and chooser of the program through its screen.
class ScreenTableTest : public HeadlessScreenTest {
protected:
    CBuiltLeague league{CBuiltLeague::SmallPlan()};

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        league.Load();
        g_league->m_financesOn = 1;
        g_league->m_internetLeague = 0;
        std::memset(g_league->m_password, 0, sizeof g_league->m_password);
    }

    // Clicks the button of `id` on a screen whose buttons are `buttons`.
    void Press(const CButtonArray& buttons, int id) {
        for (int i = 0; i < buttons.GetSize(); ++i) {
            if (buttons[i]->CommandId() != id) continue;
            backend.Click((buttons[i]->Left() + buttons[i]->Right()) / 2, (buttons[i]->Top() + buttons[i]->Bottom()) / 2);
            return;
        }
        ADD_FAILURE() << "no button " << id;
    }
};

// A record's bytes as its file holds them.
template <class R>
std::string Bytes(const R& record, int size = R::kSize) {
    const std::vector<unsigned char> bytes = EncodeRecord(record, size);
    return std::string(bytes.begin(), bytes.end());
}

// The time of every file and folder under folder, but for the files named
// `except` (a file a screen writes again with the bytes it held): any write
// gives a file a new time, and the bytes are compared apart.
inline std::map<std::string, std::filesystem::file_time_type> FolderTimes(const std::string& folder,
                                                                          const char* except = nullptr) {
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!except || entry.path().filename() != except) times[entry.path().string()] = entry.last_write_time();
    return times;
}
