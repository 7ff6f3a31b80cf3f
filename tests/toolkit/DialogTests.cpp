#include "tests/toolkit/ToolkitFixture.h"
