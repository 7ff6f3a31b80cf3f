/*
 * Prints a message as caption and text, passes both to the hook if one is set, and returns 1; null
 * strings become empty ones.
 */
#include "platform/video/MessageBox.h"

#include <cstdio>

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

int MessageBoxA(HWND, const char* text, const char* caption, unsigned) {
    const std::string t = text ? text : "";
    const std::string c = caption ? caption : "";
    std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
    if (Hook()) Hook()(t, c);
    return 1;
}

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
