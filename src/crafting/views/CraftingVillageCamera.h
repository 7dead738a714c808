#pragma once

#include "crafting/views/BaseCraftingVillageCamera.h"

// The 2D village's camera: the base's set-up and nothing more.
class CraftingVillageCamera : public BaseCraftingVillageCamera {};
