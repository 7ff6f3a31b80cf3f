/*
 * Keeps one first-in, first-out queue that the posting functions fill and PeekMessageA reads. Each
 * read pumps the input source first, which may itself post here or throw a quit request before any
 * message is taken. Translating a key-down puts its character ahead of all that waits.
 */
#include "platform/input/Messages.h"

#include <deque>

#include "platform/input/InputSource.h"

namespace {
std::deque<MSG>& Queue() {
    static std::deque<MSG> queue;
    return queue;
}

bool Matches(const MSG& msg, UINT filterMin, UINT filterMax) {
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}
}  // namespace

BOOL PeekMessageA(MSG* msg, HWND, UINT filterMin, UINT filterMax, UINT removeFlags) {
    PumpInput(CInputSource::kMessages);
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!Matches(*it, filterMin, filterMax)) continue;
        if (msg) *msg = *it;
        // Erasing invalidates the iterator, which is harmless only because the function returns at
        // once.
        if (removeFlags & PM_REMOVE) queue.erase(it);
        return 1;
    }
    return 0;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || msg->translatedChar < 0) return 0;
    MSG ch;
    ch.message = WM_CHAR;
    ch.wParam = static_cast<WPARAM>(msg->translatedChar & 0xFF);
    ch.lParam = msg->lParam;
    // At the front, the character is read before a key-up or a later key already queued.
    Queue().push_front(ch);
    return 1;
}

void PostKeyDown(int virtualKey, int translatedChar, bool repeat) {
    MSG msg;
    msg.message = WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(virtualKey);
    msg.lParam = repeat ? (LPARAM(1) << 30) | 1 : 1;
    msg.translatedChar = translatedChar;
    Queue().push_back(msg);
}

void PostKeyUp(int virtualKey) {
    MSG msg;
    msg.message = WM_KEYUP;
    msg.wParam = static_cast<WPARAM>(virtualKey);
    msg.lParam = (LPARAM(1) << 31) | (LPARAM(1) << 30) | 1;
    Queue().push_back(msg);
}

void PostChar(int ch) {
    MSG msg;
    msg.message = WM_CHAR;
    msg.wParam = static_cast<WPARAM>(ch & 0xFF);
    msg.lParam = 1;
    Queue().push_back(msg);
}

bool AttachCharToLastKeyDown(int ch) {
    auto& queue = Queue();
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        if (it->message != WM_KEYDOWN) continue;
        // Only the newest key-down is considered: when it has its character, an older one without
        // any is not searched for, and a second call for the same key fails.
        if (it->translatedChar >= 0) return false;
        it->translatedChar = ch & 0xFF;
        return true;
    }
    return false;
}

int QueuedMessageCount() { return static_cast<int>(Queue().size()); }

void ClearMessageQueue() { Queue().clear(); }
