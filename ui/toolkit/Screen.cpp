#include "ui/toolkit/Button.h"

int g_pressedCommand = 0;
