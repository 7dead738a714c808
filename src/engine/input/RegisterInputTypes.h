#pragma once

namespace engine {

class Types;

// Registers engine.EventSystem for data (scenes carry their event system):
// "dragThreshold" in pixels. Call once from main and from test fixtures;
// calling it again is harmless.
void RegisterInputTypes(Types& types);

}  // namespace engine
