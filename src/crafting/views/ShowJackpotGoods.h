#pragma once

#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}
class QuarloGoodsList;

// Empties container and places goods in it through the crafting
// controller's goods adapter (at location, "CraftingJackpot" unless
// given); the task ends
// when the views are placed, at once without an adapter or a container.
// Nothing of container is touched after the call returns.
engine::Task<void> ShowJackpotGoods(engine::GameObject* container, const QuarloGoodsList& goods,
                                    const char* location = "CraftingJackpot");
