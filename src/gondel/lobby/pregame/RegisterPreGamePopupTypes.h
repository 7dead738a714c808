#pragma once

namespace engine {
class Types;
}

// The pre-game popups, their bet stepper and the game's play buttons.
void RegisterPreGamePopupTypes(engine::Types& types);
