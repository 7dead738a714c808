#pragma once

#include <cstdint>

#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

// The frozen-out indicator of a seat: the number of turns the player still
// misses, with its freeze, idle loop, change and unfreeze clips. The seat's
// player view forwards the freeze turn's calls here. Main thread only.
class GondelPlayerFreezeView : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::ClipPlayer> playerAnimation;
    engine::ClipInfo freezePlayerAnim;
    engine::ClipInfo freezeIdlePlayerAnim;
    engine::ClipInfo unfreezePlayerAnim;
    engine::ClipInfo _changeFrozenOutIndicatorAnim;
    engine::Ref<engine::Text> _freezeIndicatorText;
    // Seconds into the change clip before the new number is written.
    float _delayForChangeFrozenOutIndicator = 0;
    // A change to this number is skipped; only the template writes it.
    int32_t _currentFrozenOutIndicator = 0;

    bool IsFrozen() const { return m_isFrozen; }

    // Fire and forget: on a frozen seat the change of number; otherwise the
    // seat turns frozen showing the number, plays the freeze clip and then
    // the idle loop.
    void FreezePlayer(int32_t freezeTurnsAmount);
    // Only on a frozen seat: stops the clips and plays the unfreeze clip.
    void UnfreezePlayer();
    // The change clip with the number written during it, then the idle
    // loop; ends when the change clip has played.
    engine::Task<void> ChangeIndicatorNumber(int32_t updatedIndicatorNumber);
    // Fire and forget: writes the number after
    // _delayForChangeFrozenOutIndicator.
    void UpdateIndicatorWithAnimation(int32_t freezeTurnsAmount);
    void SetIndicatorNumber(int32_t freezeTurnsAmount);
    // The idle loop, only while frozen.
    void PlayIdle();

private:
    engine::Task<void> Freeze(int32_t freezeTurnsAmount);
    engine::Task<void> ChangeNumber(int32_t updatedIndicatorNumber);
    engine::Task<void> WriteNumberLater(int32_t freezeTurnsAmount);
    void PlayClip(const engine::ClipInfo& clip);

    bool m_isFrozen = false;
};
