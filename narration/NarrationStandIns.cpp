// Stand-ins for the parts of the broadcast that are told elsewhere: the
// introductions of the pitcher and of the batter. They do only what the pitch
// narration relies on until the real ones are built.

#include "game/Game.h"

void CGame::NarrateIntroduction(int /*kind*/) {
    // Marking him introduced keeps the pitch narration from introducing him
    // again on every pitch.
    if (m_pitcher) m_pitcher->m_introduced = 1;
}

void CGame::NarrateBatterUp() {}
