#pragma once

// The headless display fixture (ToolkitTest) now lives with the shared test support.
#include "tests/support/HeadlessScreen.h"
