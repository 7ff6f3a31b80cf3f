/*
 * Posts motions and button changes into the mouse buffer and reads them through the
 * DirectInput-style device, checking how events join, overflow and survive a lost device. The
 * fixture installs a backend first, because creating the input object fails without one, then sets
 * a buffer of 16 events and acquires the device.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/input/MouseDevice.h"

namespace {

class MouseDevice : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Install();
        ASSERT_EQ(DirectInputCreateA(0x0500, &input), DI_OK);
        ASSERT_EQ(input->CreateMouseDevice(&device), DI_OK);
        device->SetBufferSize(16);
        device->Acquire();
    }
    void TearDown() override { ClearMouseBuffer(); }

    CHeadlessBackend backend;
    CDirectInput* input = nullptr;
    CMouseDevice* device = nullptr;
};

TEST(MouseDeviceCreation, FailsWithoutABackend) {
    InstallBackend(nullptr);
    // Starting from a junk pointer, which is never followed, shows that the failing call sets it
    // to null.
    CDirectInput* input = reinterpret_cast<CDirectInput*>(1);
    EXPECT_NE(DirectInputCreateA(0x0500, &input), DI_OK);
    EXPECT_EQ(input, nullptr);
}

TEST_F(MouseDevice, MovementsOfOneAxisJoinButButtonsKeepTheirPlace) {
    // The x steps 3 and 4 join to 7 and y keeps its own entry; the press ends the joining, so the
    // later x step of 1 stays separate. That makes five entries.
    PostMouseMotion(3, 0);
    PostMouseMotion(4, -2);
    PostMouseButton(0, true);
    PostMouseMotion(1, 0);
    PostMouseButton(0, false);
    DIDEVICEOBJECTDATA data[16];
    uint32_t count = 16;
    ASSERT_EQ(device->GetDeviceData(data, &count), DI_OK);
    ASSERT_EQ(count, 5u);
    EXPECT_EQ(data[0].dwOfs, DIMOFS_X);
    EXPECT_EQ(static_cast<int32_t>(data[0].dwData), 7);
    EXPECT_EQ(data[1].dwOfs, DIMOFS_Y);
    EXPECT_EQ(static_cast<int32_t>(data[1].dwData), -2);
    EXPECT_EQ(data[2].dwOfs, DIMOFS_BUTTON0);
    EXPECT_EQ(data[2].dwData, 0x80u);
    EXPECT_EQ(data[3].dwOfs, DIMOFS_X);
    EXPECT_EQ(data[4].dwData, 0u);
}

TEST_F(MouseDevice, SeventeenButtonEventsOverflowTheBuffer) {
    // Presses and releases alternate and never join, so 17 events meet 16 places; the read reports
    // the overflow and still hands over 16.
    for (int i = 0; i < 17; ++i) PostMouseButton(0, i % 2 == 0);
    DIDEVICEOBJECTDATA data[16];
    uint32_t count = 16;
    EXPECT_EQ(device->GetDeviceData(data, &count), DI_BUFFEROVERFLOW);
    EXPECT_EQ(count, 16u);
}

TEST_F(MouseDevice, LostDeviceIsReportedOnlyByAReadThatHoldsEvents) {
    LoseMouseDevice();
    DIDEVICEOBJECTDATA data[16];
    uint32_t count = 16;
    EXPECT_EQ(device->GetDeviceData(data, &count), DI_OK);
    EXPECT_EQ(count, 0u);
    PostMouseMotion(5, 0);
    // The count is the room in the array going in and the number of events coming out, so it is
    // set again before each read.
    count = 16;
    EXPECT_EQ(device->GetDeviceData(data, &count), DIERR_INPUTLOST);
    // Acquiring the device again is enough to read the motion that was waiting when the loss was
    // reported.
    device->Acquire();
    count = 16;
    EXPECT_EQ(device->GetDeviceData(data, &count), DI_OK);
    EXPECT_EQ(count, 1u);
}

}  // namespace
