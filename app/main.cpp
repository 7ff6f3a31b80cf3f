#include "platform/crt/Clock.h"
#include "platform/crt/Random.h"

int main() {
    CrtSrand(static_cast<unsigned>(CrtTime()));
    return 0;
}
