#pragma once

#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

// The trump indicator of the in-game nav bar: swaps the suit icon with an
// exit and an entry clip. The first suit after InitialTrumpIndicator enters
// at once; every later one first plays the exit clip. Main thread only.
class TrumpIndicatorComponent : public engine::Component {
public:
    static constexpr const char* INITIAL_STATE_TRUMP_INDICATOR_INGAME =
        "InitialState_TrumpIndicator_Ingame";
    static constexpr const char* ENTRY_TRUMP_INDICATOR_INGAME = "Entry_TrumpIndicator_Ingame";
    static constexpr const char* EXIT_TRUMP_INDICATOR_INGAME = "Exit_TrumpIndicator_Ingame";

    // Set in the template: the three clips, and the suit's image.
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::Image> suitIcon;
    // True until the first icon after InitialTrumpIndicator has been shown.
    bool firstRound = false;

    void InitialTrumpIndicator();
    // Starts PlayNavTrumpAnimation without waiting for it.
    void SetSuitIcon(std::shared_ptr<const engine::Sprite> suitAsset);
    // Fire and forget: the swap; it ends with this component.
    void PlayNavTrumpAnimation(std::shared_ptr<const engine::Sprite> suitAsset);

private:
    engine::Task<void> Swap(std::shared_ptr<const engine::Sprite> suitAsset);
    void Enter(std::shared_ptr<const engine::Sprite> suitAsset);
};
