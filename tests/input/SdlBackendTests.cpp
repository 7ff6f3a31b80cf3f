/*
 * Checks the SDL window backend: its key and text conversions, then the whole path from events
 * pushed into SDL to the messages and mouse events the program reads. The fixture runs on SDL's
 * dummy video driver, so those tests need no display. Pushed events stay in SDL until a message
 * read, a device poll or an idle call on the clock pumps them across. The last test takes the
 * display settings out of the environment and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "platform/input/MouseDevice.h"

namespace {

TEST(SdlKeys, VirtualKeyCodesOfTheKeysTheSystemReads) {
    // The expected values are Win32 virtual key codes. Letters change case on the way, as SDLK_a
    // is 'a' but its key code is 'A', and both Enter keys give 13.
    struct Case {
        int sdl;
        int vk;
    } cases[] = {{SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
                 {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_BACKSPACE, 8}, {SDLK_a, 'A'}, {SDLK_z, 'Z'},
                 {SDLK_0, '0'}, {SDLK_F2, 0x71}, {SDLK_PAGEDOWN, 0x22}, {SDLK_KP_5, 0x65}};
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyOfSdlKey(c.sdl), c.vk) << c.sdl;
}

TEST(SdlKeys, TextInputBecomesWindows1252Bytes) {
    EXPECT_EQ(Utf8ToWindows1252("abc"), "abc");
    EXPECT_EQ(Utf8ToWindows1252("Jos\xC3\xA9"), "Jos\xE9");         // e acute
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82\xAC"), "\x80");            // euro sign
    // The literal is split because the hex escape would otherwise take the 'b' as one more digit.
    // A character without a Windows-1252 byte is dropped, not replaced, and its neighbours stay.
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\xAD" "b"), "ab");          // no byte for it
    EXPECT_EQ(Utf8ToWindows1252("\xC3"), "");                        // cut short
}

// The window backend on SDL's dummy video driver: events pushed into SDL come
// out as the system's messages and mouse events.
class SdlBackendDummy : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so this has to be set before Start.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ClearMessageQueue();
        ClearMouseBuffer();
        ASSERT_TRUE(backend.Start() && backend.OpenWindow("TREBANE V2", 800, 600)) << "SDL's dummy video driver is built into SDL";
        // The backend must be installed before the device is created, since DirectInputCreateA
        // fails without one.
        InstallBackend(&backend);
        CDirectInput* input = nullptr;
        DirectInputCreateA(0x0500, &input);
        input->CreateMouseDevice(&device);
        device->Acquire();
    }
    void TearDown() override {
        ClearMessageQueue();
        ClearMouseBuffer();
        // The environment belongs to the whole process, so the setting would otherwise carry over
        // into later tests.
        unsetenv("SDL_VIDEODRIVER");
    }
    CSdlBackend backend;
    CMouseDevice* device = nullptr;
};

TEST_F(SdlBackendDummy, KeyAndItsTextBecomeOneTranslatableKeyDown) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&down);
    // SDL reports a key and its text as two events. The backend joins them, so the key-down
    // carries the 'A' of the text although the key itself is plain SDLK_a.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "A");
    SDL_PushEvent(&text);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&up);

    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
    // Translation succeeds only because the text was joined to the key-down; the WM_CHAR is then
    // read ahead of the key-up.
    ASSERT_TRUE(TranslateMessage(&msg));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP);
}

TEST_F(SdlBackendDummy, RepeatsAreKeyDownsAndEnterTranslatesToCarriageReturn) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&down);
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
    down.key.repeat = 1;
    SDL_PushEvent(&down);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // No text event was pushed for Enter, so the 13 comes from the key alone.
    EXPECT_EQ(msg.translatedChar, 13);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_NE(msg.lParam & (LPARAM(1) << 30), 0);
}

TEST_F(SdlBackendDummy, MotionAndButtonsReachTheMouseBuffer) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 5;
    motion.motion.yrel = -3;
    SDL_PushEvent(&motion);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&press);
    // Poll moves the waiting SDL events into the mouse buffer, from which GetDeviceData then
    // reads.
    device->Poll();
    DIDEVICEOBJECTDATA data[16];
    uint32_t count = 16;
    ASSERT_EQ(device->GetDeviceData(data, &count), DI_OK);
    // The single motion event fills two entries, x 5 and y -3, and the press makes the third.
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(static_cast<int32_t>(data[0].dwData), 5);
    EXPECT_EQ(static_cast<int32_t>(data[1].dwData), -3);
    EXPECT_EQ(data[2].dwOfs, DIMOFS_BUTTON0);
    EXPECT_EQ(data[2].dwData, 0x80u);
}

// Closing the window (SDL also turns SIGTERM and SIGINT into this event) is
// a request to end the program, thrown at the read that finds it.
TEST_F(SdlBackendDummy, ClosingTheWindowRequestsTheEndOfTheProgram) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    MSG msg;
    EXPECT_THROW(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE), CQuitRequest);
    EXPECT_TRUE(QuitRequested());
    // The request still stands after the throw, as the check above shows, so it is ended here to
    // keep it out of later tests.
    EndQuitRequest();
}

}  // namespace

namespace {

// The wait calls nothing but the clock, so a key found in the queue afterwards was pumped there by
// Idle. The count is checked before the first read, because a read pumps events too.
TEST_F(SdlBackendDummy, ABusyWaitPumpsEventsIntoTheQueueWithoutTakingThem) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&down);
    CClockSource& clock = CurrentClock();
    // Installing the backend also makes its clock the current one; the wait below relies on that.
    ASSERT_EQ(&clock, backend.Clock());
    const long start = clock.Ticks();
    while (clock.Ticks() - start < 20) clock.Idle();
    EXPECT_GE(clock.Ticks() - start, 20);  // the wait keeps its length
    ASSERT_EQ(QueuedMessageCount(), 1);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
}

}  // namespace

// Without a display the backend says so and gives no window, rather than
// running unseen on a fallback driver.
TEST(SdlBackendNoDisplay, StartFailsWithoutADisplay) {
    struct Saved {
        const char* name;
        std::string value;
        // Tells a variable that was set but empty from one that was not set at all, so that only
        // the former is put back.
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        // The value is copied into a string before unsetenv, after which the pointer from getenv
        // may no longer be valid.
        saved.push_back({name, v ? v : "", v != nullptr});
        unsetenv(name);
    }
    {
        // The backend lives and ends while the three variables are gone; they come back only after
        // this scope.
        CSdlBackend backend;
        EXPECT_FALSE(backend.OpenWindow("TREBANE V2", 800, 600));
    }
    for (const Saved& s : saved)
        if (s.set) setenv(s.name, s.value.c_str(), 1);
}
