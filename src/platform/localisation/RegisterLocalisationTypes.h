#pragma once

namespace engine {
class Types;
}

// Registers the localised text component for templates and scenes:
// "QuarloLocalize" with its term "termKey". Call after the engine's types;
// calling it again is harmless.
void RegisterLocalisationTypes(engine::Types& types);
