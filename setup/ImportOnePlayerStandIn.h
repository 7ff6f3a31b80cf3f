#pragma once

// Stand-in for the import of one real player from a statistics database into
// the free-agent pool, until that import is part of the program: it tells
// the user so and changes nothing.
void ImportOnePlayerStandIn();
