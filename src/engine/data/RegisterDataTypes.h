#pragma once

namespace engine {

class Types;

// Registers the engine types that data files name directly (engine.GameObject
// with its SetActive method for listeners, engine.Transform and
// engine.RectTransform for references) and installs the reader of data
// template files (Templates::RegisterFile). Call once from main and from
// test fixtures, before the other modules' registrations; calling it again
// is harmless.
void RegisterDataTypes(Types& types);

}  // namespace engine
