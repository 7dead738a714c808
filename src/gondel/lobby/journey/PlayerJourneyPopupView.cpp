/*
 * Builds the journey popup in one pass and wires its buttons. InitView asks the features
 * controller for the amount, the next feature and the latest unlocked one, and from these drives
 * the marker, the tiles, the bar and the scroll position. Tiles are made and laid out before the
 * bar is computed, because its segment length depends on a laid-out height. Feature orders count
 * from 0, and the bar and the scroll view reduce them by different constants before dividing.
 */
#include "gondel/lobby/journey/PlayerJourneyPopupView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "gondel/lobby/journey/PlayerJourneyLevelIndicatorView.h"
#include "gondel/lobby/journey/UnlockFeatureLevelView.h"
#include "gondel/lobby/journey/UnlockFeatureView.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/UnlockableFeaturesController.h"

void PlayerJourneyPopupView::Start() {
    if (engine::Button* info = _infoButton.Get())
        info->OnClick().AddListener([this] { OnInfoButtonClicked(); });
    if (engine::Button* close = _closeButton.Get()) {
        close->OnClick().RemoveAllListeners();
        close->OnClick().AddListener([this] { CloseButtonPressed(); });
    }
    InitView();
}

int32_t PlayerJourneyPopupView::UserLevel() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr ? user->GetLevel() : 0;
}

void PlayerJourneyPopupView::InitView() {
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    const int32_t amount = features.GetFeaturesAmount();
    const std::optional<UnlockableFeatureModel> next = features.GetNextFeatureToUnlock(false);
    // With nothing left to unlock, the order in progress is the amount itself, one past the last
    // tile.
    const int32_t inProgress = next ? features.GetFeatureOrderByName(next->FeatureName) : amount;
    const std::optional<UnlockableFeatureModel> latest = features.GetLatestFeatureUnlocked(false);
    // No unlock yet counts as level 0, the level UserLevel also gives without a user model, so in
    // that case the marker is hidden.
    const int32_t latestLevel = latest ? latest->UnlockLevel : 0;
    const int32_t level = UserLevel();
    engine::Forget(Run(&PlayerJourneyPopupView::HandleLevelView, this, level, latestLevel != level),
                   "PlayerJourneyPopupView.HandleLevelView");
    PopulateFeatureViews(amount, next);
    // With five features and order 2 in progress, the bar gets 2 - 0.65 = 1.35 and 5 - 0.65 =
    // 4.35, a base of about 0.31.
    if (engine::Slider* slider = _slider.Get())
        slider->SetValue(CalculateSliderValue(
            static_cast<float>(inProgress) - RELATIVE_FIRST_STAGE_PROGRESS_BAR,
            static_cast<float>(amount) - RELATIVE_FIRST_STAGE_PROGRESS_BAR, next));
    // The same case gives the scroll view 1 and 3, a position of about 0.33.
    SetScrollPosition(inProgress - 1, amount - 2);
}

engine::Task<void> PlayerJourneyPopupView::HandleLevelView(int32_t currentLevel, bool showLevel) {
    PlayerJourneyLevelIndicatorView* marker = _levelIndicatorView.Get();
    if (marker == nullptr)
        co_return;
    if (!showLevel) {
        marker->GameObject().SetActive(false);
        co_return;
    }
    marker->SetText(currentLevel);
    co_await engine::NextFrame();
    // The marker may be gone after the frame, so the reference is tested again and the earlier
    // pointer is not used past the wait.
    if (!_levelIndicatorView)
        co_return;
    // Placed before it is activated, so it does not show at its old position first. Without a
    // holder it appears where it stands.
    if (engine::Transform* holder = _levelIndicatorPositionHolder.Get())
        _levelIndicatorView->Transform().SetPosition(holder->Position());
    _levelIndicatorView->GameObject().SetActive(true);
}

void PlayerJourneyPopupView::PopulateFeatureViews(
    int32_t featuresAmount, const std::optional<UnlockableFeatureModel>& nextUnlockFeatureModel) {
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    for (int32_t k = 0; k < featuresAmount; ++k) {
        const std::optional<UnlockableFeatureModel> feature = features.GetFeatureByOrder(k, false);
        // The badge is made before the tile is checked, so with its template set each order gets
        // one even if its tile is not filled. A missing badge is passed on as an empty reference.
        engine::GameObject* badgeObject =
            _unlockFeatureLevelViewPrefab
                ? _unlockFeatureLevelViewPrefab->Instantiate(_stagesLevelIconsHolder.Get())
                : nullptr;
        UnlockFeatureLevelView* badge =
            badgeObject != nullptr ? badgeObject->GetComponent<UnlockFeatureLevelView>() : nullptr;
        const std::shared_ptr<engine::Template> tileTemplate = GetCurrentUnlockPrefab(k);
        engine::GameObject* tileObject =
            tileTemplate ? tileTemplate->Instantiate(_stagesHolder.Get()) : nullptr;
        UnlockFeatureView* tile =
            tileObject != nullptr ? tileObject->GetComponent<UnlockFeatureView>() : nullptr;
        // A tile beyond the shown features stays as its template left it.
        if (tile == nullptr || !feature)
            continue;
        const bool isNext =
            nextUnlockFeatureModel && feature->FeatureName == nextUnlockFeatureModel->FeatureName;
        engine::Forget(tile->InitView(*feature, engine::Ref<UnlockFeatureLevelView>(badge), isNext),
                       "UnlockFeatureView.InitView");
    }
    // Rebuilt now instead of at the next layout pass, since InitView goes on to read
    // _sliderParent's height and set the scroll position.
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        if (engine::RectTransform* content = scroll->Content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Adds half a badge, the share of the bar already passed and the covered part of the current
// segment. Take 1.35 and 4.35, a badge 0.05 of the bar's height, the last unlock at level 5, the
// next at 10 and the player at 7. The segment is 1 / 4.35 - 1.2 * 0.05, about 0.17, the fraction 2
// / 5 = 0.4, and the sum 0.025 + 0.31 + 0.068, about 0.40.
float PlayerJourneyPopupView::CalculateSliderValue(
    float currentInProgressFeatureOrder, float featuresAmount,
    const std::optional<UnlockableFeatureModel>& nextUnlockFeatureModel) const {
    if (!nextUnlockFeatureModel)
        return 1.0f;
    const std::optional<UnlockableFeatureModel> latest =
        UnlockableFeaturesController::Instance().GetLatestFeatureUnlocked(false);
    const int32_t lastLevel = latest ? latest->UnlockLevel : 0;
    float ratio = 0;
    const engine::RectTransform* parent = _sliderParent.Get();
    // Without a template, a parent or a positive height the ratio stays 0: badge sizes are then
    // ignored and nothing is divided by zero.
    if (_unlockFeatureLevelViewPrefab && parent != nullptr && parent->Rect().height > 0)
        ratio = _unlockFeatureLevelViewPrefab->RootRectSize().y / parent->Rect().height;
    float segment = 1.0f / featuresAmount - PROGRESSION_SAFE_MEASUREMENT_INDEX * ratio;
    if (!latest)
        segment /= FIRST_SEGMENT_DIVISOR;
    const int32_t level = UserLevel();
    float fraction = static_cast<float>(level - lastLevel) /
                     static_cast<float>(nextUnlockFeatureModel->UnlockLevel - lastLevel);
    // At or past the next feature's unlock level the fraction becomes 0, so the segment adds
    // nothing.
    if (fraction >= 1.0f)
        fraction = 0;
    // The half badge is added only once the player has left the level of the last unlock.
    const float offset = latest && level != lastLevel ? ratio * 0.5f : 0.0f;
    return offset + GetStagesUnlockedProgress(currentInProgressFeatureOrder, featuresAmount) +
           segment * fraction;
}

void PlayerJourneyPopupView::SetScrollPosition(int32_t currentInProgressFeatureOrder,
                                               int32_t featuresAmount) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr)
        return;
    // One or two features leave nothing to divide by: the journey stays at
    // its top.
    if (featuresAmount <= 0) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    scroll->SetVerticalNormalizedPosition(GetStagesUnlockedProgress(
        static_cast<float>(currentInProgressFeatureOrder), static_cast<float>(featuresAmount)));
}

void PlayerJourneyPopupView::OnInfoButtonClicked() {
    QuarloHapticsController::Instance().PlayPreset(HapticPresetKind::LightImpact);
    if (engine::GameObject* info = _infoScreenView.Get())
        info->SetActive(true);
}

std::shared_ptr<engine::Template> PlayerJourneyPopupView::GetCurrentUnlockPrefab(
    int32_t featureIndex) const {
    // A negative index would become a huge one in the cast, and an empty list would make the
    // modulo divide by zero. With three templates, feature 4 takes template 1.
    if (_unlockFeatureViewPrefabs.empty() || featureIndex < 0)
        return nullptr;
    return _unlockFeatureViewPrefabs[static_cast<std::size_t>(featureIndex) %
                                     _unlockFeatureViewPrefabs.size()];
}

float PlayerJourneyPopupView::GetStagesUnlockedProgress(float unlocked, float total) {
    // The first feature arrives as -0.65 from the bar and -1 from the scroll view, and both count
    // as 0. The total must not be 0: the bar's is a whole number less 0.65, and SetScrollPosition
    // returns early at 0 or less.
    return std::max(unlocked, 0.0f) / total;
}
