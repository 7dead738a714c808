#pragma once

namespace engine {
class Types;
}

// Registers the race module's data types: its content container, so that
// its shipped data asset reads as a RaceContentContainer.
void RegisterRaceTypes(engine::Types& types);
