#pragma once

#include "engine/data/Types.h"

// Registers the village views' components.
void RegisterCraftingViewTypes(engine::Types& types);
