/*
 * Extends the paged how-to-play popup with an optional entry trigger and with marks for unlocked
 * features. Start runs the base's start and then copies each feature's lock state into the
 * animator, while EntryTrigger picks the trigger from what SetAlternativeEntryTrigger has stored.
 */
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"

#include <cstdint>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameterType.h"
#include "ui/UnlockableFeatureModel.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// The format's "{0}" replaced by the feature's name.
std::string UnlockParam(const std::string& featureName) {
    std::string param = GondelHowToPlayPopup::UNLOCK_FEATURE_PARAM_FORMAT;
    // "Unlock_{0}" with a feature named "Shop" gives "Unlock_Shop"; a format without the mark
    // would come back unchanged.
    const std::string::size_type mark = param.find("{0}");
    return mark == std::string::npos ? param : param.replace(mark, 3, featureName);
}

}  // namespace

void GondelHowToPlayPopup::SetAlternativeEntryTrigger(const std::string& value) {
    if (!_animator || !_animator->HasParameter(value, engine::AnimatorParameterType::Trigger)) {
        return;
    }
    _alternativeEntryTrigger = value;
    _haveAlternativeEntryAnim = true;
}

void GondelHowToPlayPopup::Start() {
    HowToPlayPagesPopup::Start();
    HandleUnlockableFeatures();
}

void GondelHowToPlayPopup::HandleUnlockableFeatures() {
    const UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    // The loop has no count to stop at: the first order without a feature ends it, so features
    // after a gap in the orders are not reached.
    for (int32_t order = 0;; ++order) {
        const std::optional<UnlockableFeatureModel> feature =
            features.GetFeatureByOrder(order, false);
        if (!feature)
            return;
        const std::string param = UnlockParam(feature->FeatureName);
        if (!animator || !animator->HasParameter(param, engine::AnimatorParameterType::Bool))
            continue;
        if (_animator)
            _animator->SetBool(param, !features.IsFeatureLocked(feature->FeatureName));
    }
}

std::string GondelHowToPlayPopup::EntryTrigger() const {
    return _haveAlternativeEntryAnim ? _alternativeEntryTrigger : std::string(ANIM_ENTRY);
}
