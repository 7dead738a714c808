#pragma once

namespace engine {
class Types;
}

// Makes the battle pass's content container readable from data assets.
// Calling it again is harmless.
void RegisterBattlePassTypes(engine::Types& types);
