#pragma once

// The keyed asset of an animator controller is the animator's own model;
// the catalogue reads its file through the loader that the anim module
// installs (AssetCatalog::SetLoader, from RegisterAnimTypes).
#include "engine/anim/AnimatorController.h"
