/*
 * Fills a journey tile in a coroutine that waits twice, first for the title and then for the icon.
 * InitView hands its arguments to Fill, which draws each result as it arrives, then asks for the
 * lock state once and uses that answer for both the badge and the animator trigger. The badge and
 * the trigger therefore change after both texts and images are in.
 */
#include "gondel/lobby/journey/UnlockFeatureView.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/journey/UnlockFeatureLevelView.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

const int32_t kNextHash = engine::Animator::StringToHash(UnlockFeatureView::NEXT_UNLOCKED_TRIGGER);
const int32_t kLockedHash = engine::Animator::StringToHash(UnlockFeatureView::LOCKED_TRIGGER);
const int32_t kActiveHash = engine::Animator::StringToHash(UnlockFeatureView::ACTIVE_TRIGGER);

}  // namespace

engine::Task<void> UnlockFeatureView::InitView(UnlockableFeatureModel featureModel,
                                               engine::Ref<UnlockFeatureLevelView> levelView,
                                               bool isNextUnlock) {
    // The model and the badge reference are moved into Fill's by-value parameters, so they outlast
    // this call while the coroutine is suspended.
    return Run(&UnlockFeatureView::Fill, this, std::move(featureModel), std::move(levelView),
               isNextUnlock);
}

engine::Task<void> UnlockFeatureView::Fill(UnlockableFeatureModel featureModel,
                                           engine::Ref<UnlockFeatureLevelView> levelView,
                                           bool isNextUnlock) {
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    engine::Task<std::optional<std::string>> title =
        features.GetFeatureTitleText(featureModel.FeatureName);
    const std::optional<std::string> text = co_await title;
    // The references are resolved after the wait, not before it, because the objects may have
    // changed meanwhile. A missing title clears the text.
    if (engine::Text* name = _featureName.Get())
        name->SetText(text.value_or(""));
    engine::Task<UnlockableFeaturesController::Sprite> icon =
        features.GetFeaturePopupIcon(featureModel.FeatureName);
    const UnlockableFeaturesController::Sprite sprite = co_await icon;
    if (engine::Image* image = _featureImage.Get()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    const bool locked = features.IsFeatureLocked(featureModel.FeatureName);
    if (UnlockFeatureLevelView* badge = levelView.Get())
        badge->InitView(locked, featureModel.UnlockLevel);
    TriggerAnimation(isNextUnlock, locked);
}

void UnlockFeatureView::TriggerAnimation(bool nextUnlocked, bool isLocked) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return;
    // The next unlock wins over the lock state: nextUnlocked and isLocked both true give "Next",
    // not "Locked".
    animator->SetTrigger(nextUnlocked ? kNextHash : isLocked ? kLockedHash : kActiveHash);
}
