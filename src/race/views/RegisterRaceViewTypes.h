#pragma once

namespace engine {
class Types;
}

// Registers the race views that the race's bundles are built from: the
// lobby button and the join popup.
void RegisterRaceViewTypes(engine::Types& types);
