#pragma once

#include <cstdint>

#include "platform/video/WinTypes.h"

// The system mouse read as a buffered device of relative movements and button
// events, as DirectInput 5 gives it: the backend posts events into a buffer
// of a fixed size, the system takes them with GetDeviceData.

constexpr HRESULT DI_OK = 0;
constexpr HRESULT DI_BUFFEROVERFLOW = 1;
constexpr HRESULT DIERR_NOTINITIALIZED = static_cast<HRESULT>(0x80070015u);
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);

// Offsets of the standard mouse data format, the ids of the events' objects.
constexpr uint32_t DIMOFS_X = 0;
constexpr uint32_t DIMOFS_Y = 4;
constexpr uint32_t DIMOFS_Z = 8;
constexpr uint32_t DIMOFS_BUTTON0 = 12;
constexpr uint32_t DIMOFS_BUTTON1 = 13;

// One buffered event (16 bytes). For an axis dwData is the signed movement;
// for a button bit 0x80 is set while it is pressed.
struct DIDEVICEOBJECTDATA {
    uint32_t dwOfs = 0;
    uint32_t dwData = 0;
    uint32_t dwTimeStamp = 0;
    uint32_t dwSequence = 0;
};
static_assert(sizeof(DIDEVICEOBJECTDATA) == 16);

// The mouse device of the program. Acquired, it hands out the buffered events;
// lost (another application took the mouse), each read that holds events
// reports DIERR_INPUTLOST until it is acquired again.
class CMouseDevice {
public:
    HRESULT SetBufferSize(int events);
    HRESULT Acquire();
    HRESULT Unacquire();
    HRESULT Poll();
    // count: in, the room in data; out, the number of events taken.
    HRESULT GetDeviceData(DIDEVICEOBJECTDATA* data, uint32_t* count);
    void Release();
};

// The DirectInput object; creating it fails while no backend delivers input.
class CDirectInput {
public:
    HRESULT CreateMouseDevice(CMouseDevice** device);
    void Release();
};
HRESULT DirectInputCreateA(unsigned version, CDirectInput** directInput);

// Posting side (backends and tests). Movements of one axis that follow each
// other in the buffer are added together, so a fast mouse does not fill it.
void PostMouseMotion(int dx, int dy);
void PostMouseButton(int button, bool pressed);
void LoseMouseDevice();
int BufferedMouseEvents();
void ClearMouseBuffer();
