#pragma once

namespace engine {
class Types;
}

// The crafting module's data types: the attack results, the animation
// override record and the content container. The app calls it once at start.
void RegisterCraftingTypes(engine::Types& types);
