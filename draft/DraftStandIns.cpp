// Stand-ins for services of areas not built yet. Each does the least the
// draft and the signing period ask of it.
#include "draft/DraftStandIns.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

void StartAllPlayersDraft() {}
