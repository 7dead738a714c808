#pragma once

namespace engine {
class Types;
}

// Registers the missions module's data types: the challenge kind and status
// enumerations, the challenge content records, the token map, the genie's
// pay table and the MissionsContentContainer kind, so that their data
// assets (assets/missions/) and the bundles of missions can be read.
// Calling it again is harmless. Main thread only.
void RegisterMissionsTypes(engine::Types& types);
