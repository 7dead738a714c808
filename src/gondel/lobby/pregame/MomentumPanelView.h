#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class MomentumModel;
class PreGamePopupProgressBarView;

// The pre-game popup's momentum (win-streak) panel: a no-data look, a locked
// look below the momentum's level, or the bar of the current streak with its
// in-progress or active look. It keeps on the device the streak the player
// saw last ("{user id}lastSeenStringKey", -1 when never seen) and animates
// from it to the current one on the next showing (filling, emptying after a
// spent momentum, or filling up to active); the first showing opens the
// info popup. The popup calls Init; the template binds the info button to
// InfoButtonClicked. Main thread only.
class MomentumPanelView : public engine::Component {
public:
    static constexpr const char* MOMENTUM_LOCKED = "Level {0}";
    static constexpr const char* INFO_POPUP_KEY = "GondelMomentumInfo";
    static constexpr const char* INFO_BUTTON_CLICK_SOUND = "Momentum_Info_Button";
    static constexpr const char* ACTIVE_KEY = "Active";
    static constexpr const char* IN_ACTIVE_KEY = "InProgress";
    static constexpr const char* LAST_SEEN_WIN_STREAK_KEY = "lastSeenStringKey";
    static constexpr const char* FILLING_UP_SOUND = "MomentumPreGameProgressBarFillingUp";
    static constexpr const char* EMPTYING_SOUND = "MomentumPreGameBarEmptying";
    static constexpr const char* FULL_SOUND = "MomentumPreGameBarFull";

    // Set in the template.
    engine::Ref<engine::GameObject> _lockedView;
    engine::Ref<engine::Text> _lockLevelText;
    engine::Ref<engine::GameObject> _noDataView;
    engine::Ref<engine::GameObject> _activeView;
    engine::Ref<engine::GameObject> _inActiveView;
    engine::Ref<engine::GameObject> _infoButtonObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<PreGamePopupProgressBarView> _winStreakProgressBar;
    float _popupEntryAnimDelay = 0.3f;

    // Sets the first look from the game root's momentum model and stores
    // the current streak as seen; completes once that look is set. A
    // changed streak animates after _popupEntryAnimDelay, started here and
    // not awaited. Without a controller or data: the no-data look and an
    // Error line.
    engine::Task<void> Init();
    // Bound to the info button.
    void InfoButtonClicked();

    // The stored key of the signed-in player (user id 0 without one).
    static std::string LastSeenWinStreakKey();

protected:
    void Created() override;

private:
    engine::Task<void> InitBody();
    engine::Task<void> SetLastSeenView(std::shared_ptr<MomentumModel> model, int32_t lastWinStreak);
    engine::Task<void> AnimateStreakChange(std::shared_ptr<MomentumModel> model,
                                           int32_t lastWinStreak);
    engine::Task<void> SetToUpdatedView(std::shared_ptr<MomentumModel> model,
                                        int32_t lastWinStreak);
    engine::Task<void> UpdateProgressBarWithHaptic(float maxValue, float newValue,
                                                   float lastSeenValue);
    engine::Task<void> UpdateProgressBar(float maxValue, float newValue, float lastSeenValue);
    engine::Task<void> TriggerAnimation(int32_t trigger);
    engine::Task<void> TriggerAnimationBody(int32_t trigger);
    engine::Task<void> OpenInfoPopup();

    int32_t _activeTrigger = 0;
    int32_t _inActiveTrigger = 0;
};
