#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// One gender tab of an avatar grid: ActiveObject shows while it is
// selected, InactiveObject is the button that selects it, and the tab shows
// the avatars whose sprite name contains Key (a blank key: all).
struct QuarloFlatAvatarSelectionTabView {
    engine::Ref<engine::GameObject> ActiveObject;
    engine::Ref<engine::Button> InactiveObject;
    std::string Key;
};
