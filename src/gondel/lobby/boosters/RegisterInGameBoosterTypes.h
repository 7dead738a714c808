#pragma once

namespace engine {
class Types;
}

// The components of the in-game booster row (its presenter, view, inventory, direct exchange and
// card throw) and the pre-game booster card deal, for the templates that carry them.
void RegisterInGameBoosterTypes(engine::Types& types);
