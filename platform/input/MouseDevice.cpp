/*
 * Buffers mouse movements and button events between the posting functions and GetDeviceData. All
 * state sits in one shared buffer, so the device object itself holds nothing. Events are queued
 * whether or not the device is acquired, but they are handed out only while it is acquired and not
 * lost. Poll lets the input source post before the caller reads.
 */
#include "platform/input/MouseDevice.h"

#include <deque>

#include "platform/input/InputSource.h"

namespace {
struct MouseBuffer {
    std::deque<DIDEVICEOBJECTDATA> events;
    int size = 16;
    bool overflow = false;
    bool acquired = false;
    bool lost = false;
    uint32_t sequence = 0;
};

MouseBuffer& Buffer() {
    static MouseBuffer buffer;
    return buffer;
}

void Push(uint32_t ofs, uint32_t data) {
    MouseBuffer& b = Buffer();
    // Posting X 3, Y 2, X 4 leaves X 7, Y 2. A button event ends the search, so movement after a
    // click is not counted before it. Joining needs no new slot and therefore still works when the
    // buffer is full.
    if (ofs == DIMOFS_X || ofs == DIMOFS_Y) {
        // Join a movement of the same axis that no button event separates from this one.
        for (auto it = b.events.rbegin(); it != b.events.rend(); ++it) {
            if (it->dwOfs == DIMOFS_BUTTON0 || it->dwOfs == DIMOFS_BUTTON1) break;
            if (it->dwOfs == ofs) {
                it->dwData = static_cast<uint32_t>(static_cast<int32_t>(it->dwData) + static_cast<int32_t>(data));
                return;
            }
        }
    }
    if (static_cast<int>(b.events.size()) >= b.size) {
        // The newest event is dropped and the queued ones stay; the next successful read reports
        // it.
        b.overflow = true;
        return;
    }
    DIDEVICEOBJECTDATA event;
    event.dwOfs = ofs;
    event.dwData = data;
    event.dwSequence = ++b.sequence;
    b.events.push_back(event);
}
}  // namespace

HRESULT CMouseDevice::SetBufferSize(int events) {
    // Events already queued beyond a smaller size are kept; the limit applies to new ones.
    Buffer().size = events > 0 ? events : 1;
    return DI_OK;
}

HRESULT CMouseDevice::Acquire() {
    Buffer().acquired = true;
    Buffer().lost = false;
    return DI_OK;
}

HRESULT CMouseDevice::Unacquire() {
    Buffer().acquired = false;
    return DI_OK;
}

HRESULT CMouseDevice::Poll() {
    PumpInput(CInputSource::kMouse);
    return DI_OK;
}

HRESULT CMouseDevice::GetDeviceData(DIDEVICEOBJECTDATA* data, uint32_t* count) {
    MouseBuffer& b = Buffer();
    const uint32_t room = count ? *count : 0;
    if (count) *count = 0;
    if (!b.acquired || b.lost) {
        // The caller learns of the loss only from a read that holds events.
        if (b.events.empty()) return DI_OK;
        // The count is 1 although nothing is copied to data; the events stay queued for a read
        // after Acquire.
        if (count) *count = 1;
        return b.lost ? DIERR_INPUTLOST : DIERR_NOTACQUIRED;
    }
    uint32_t taken = 0;
    while (taken < room && !b.events.empty()) {
        data[taken++] = b.events.front();
        b.events.pop_front();
    }
    if (count) *count = taken;
    if (b.overflow) {
        // Reported once, together with the events taken by this read.
        b.overflow = false;
        return DI_BUFFEROVERFLOW;
    }
    return DI_OK;
}

void CMouseDevice::Release() { Buffer().acquired = false; }

HRESULT CDirectInput::CreateMouseDevice(CMouseDevice** device) {
    static CMouseDevice theMouse;
    *device = &theMouse;
    return DI_OK;
}

void CDirectInput::Release() {}

HRESULT DirectInputCreateA(unsigned, CDirectInput** directInput) {
    static CDirectInput theDirectInput;
    *directInput = nullptr;
    if (!CurrentInputSource()) return DIERR_NOTINITIALIZED;
    *directInput = &theDirectInput;
    return DI_OK;
}

void PostMouseMotion(int dx, int dy) {
    if (dx) Push(DIMOFS_X, static_cast<uint32_t>(dx));
    if (dy) Push(DIMOFS_Y, static_cast<uint32_t>(dy));
}

void PostMouseButton(int button, bool pressed) {
    Push(button == 0 ? DIMOFS_BUTTON0 : DIMOFS_BUTTON1, pressed ? 0x80u : 0u);
}

void LoseMouseDevice() { Buffer().lost = true; }

int BufferedMouseEvents() { return static_cast<int>(Buffer().events.size()); }

// Acquisition, loss and the sequence counter carry on unchanged.
void ClearMouseBuffer() {
    Buffer().events.clear();
    Buffer().overflow = false;
}
