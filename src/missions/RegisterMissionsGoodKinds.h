#pragma once

// Adds the missions module's kind of goods (GoodMissionToken, code
// "MissionToken") to the goods kinds, so that goods lists read from the
// server keep mission tokens. Called once at start-up before goods are read;
// calling it again does nothing (the kind is looked up first, since a second
// registration of a code is an error). Returns whether the kind is
// registered afterwards. Main thread only.
bool RegisterMissionsGoodKinds();
