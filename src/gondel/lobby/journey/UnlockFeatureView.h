#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/UnlockableFeatureModel.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class UnlockFeatureLevelView;

// One tile of the player journey: a feature's title and popup icon, and the
// look of its state: "Next" for the next unlock, else "Locked" or "Active".
class UnlockFeatureView : public engine::Component {
public:
    static constexpr const char* NEXT_UNLOCKED_TRIGGER = "Next";
    static constexpr const char* LOCKED_TRIGGER = "Locked";
    static constexpr const char* ACTIVE_TRIGGER = "Active";

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _featureImage;
    engine::Ref<engine::Text> _featureName;

    // Fills the tile from the unlockable features' content (title, icon at
    // its native size), sets up its badge with the lock state and the unlock
    // level, and sets the trigger of its state. Owned by the tile.
    engine::Task<void> InitView(UnlockableFeatureModel featureModel,
                                engine::Ref<UnlockFeatureLevelView> levelView, bool isNextUnlock);
    void TriggerAnimation(bool nextUnlocked, bool isLocked);

private:
    engine::Task<void> Fill(UnlockableFeatureModel featureModel,
                            engine::Ref<UnlockFeatureLevelView> levelView, bool isNextUnlock);
};
