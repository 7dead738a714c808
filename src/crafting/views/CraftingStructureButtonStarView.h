#pragma once

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One level star of a structure's build button: full, damaged (a level an
// attack took away) or empty. The full and damaged looks are clips of
// enabledView; the empty look hides it. Without enabledView nothing
// changes. Main thread only.
class CraftingStructureButtonStarView : public engine::Component {
public:
    // Shows enabledView and plays _triggerEnabledView.
    void EnableView();
    // Shows enabledView and plays _triggerDamagedView.
    void EnableDamagedView();
    // Hides enabledView.
    void DisableView();

    // Template fields.
    engine::Ref<engine::ClipPlayer> enabledView;
    std::string _triggerEnabledView = "StructureButtonStarFill";
    std::string _triggerDamagedView = "StructureButtonDamagedStarFill";

private:
    void Show(const std::string& clip);
};
