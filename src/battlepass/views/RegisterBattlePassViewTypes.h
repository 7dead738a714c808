#pragma once

namespace engine {
class Types;
}

// Registers the pass views' components. Calling it again is harmless.
void RegisterBattlePassViewTypes(engine::Types& types);
