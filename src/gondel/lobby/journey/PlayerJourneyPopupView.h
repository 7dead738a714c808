#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"
#include "ui/UnlockableFeatureModel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine
class PlayerJourneyLevelIndicatorView;

// The player journey: a scrolling popup with one tile per tracked feature in
// unlock order (tile templates used in turn), each with its level badge, a
// bar from the features already unlocked towards the next one, the marker
// of the player's level (hidden while the player stands on the level of the
// last unlock) and an info screen. Built once when it starts, from the
// unlockable features controller; not refreshed while open.
class PlayerJourneyPopupView : public PopupView {
public:
    static constexpr float RELATIVE_FIRST_STAGE_PROGRESS_BAR = 0.65f;
    static constexpr float PROGRESSION_SAFE_MEASUREMENT_INDEX = 1.2f;
    // How much shorter the first segment is while nothing is unlocked yet.
    static constexpr float FIRST_SEGMENT_DIVISOR = 3.05f;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::GameObject> _infoScreenView;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RectTransform> _sliderParent;
    engine::Ref<PlayerJourneyLevelIndicatorView> _levelIndicatorView;
    engine::Ref<engine::Transform> _levelIndicatorPositionHolder;
    engine::Ref<engine::Transform> _stagesHolder;
    engine::Ref<engine::Transform> _stagesLevelIconsHolder;
    std::shared_ptr<engine::Template> _unlockFeatureLevelViewPrefab;
    std::vector<std::shared_ptr<engine::Template>> _unlockFeatureViewPrefabs;

    // Builds the journey from the controller's features and the player's
    // level.
    void InitView();
    // Hides the level marker, or shows the level on it at the holder's place
    // once the layout has settled (a frame later). Owned by the popup.
    engine::Task<void> HandleLevelView(int32_t currentLevel, bool showLevel);
    // A badge and a tile for every order below featuresAmount, filled from
    // the shown feature of that order; the scroll content is laid out at
    // once.
    void PopulateFeatureViews(int32_t featuresAmount,
                              const std::optional<UnlockableFeatureModel>& nextUnlockFeatureModel);
    // The bar's value: full without a next feature; otherwise the tile of the
    // feature in progress plus the share of its segment the levels since the
    // last unlock cover (c and n already reduced by
    // RELATIVE_FIRST_STAGE_PROGRESS_BAR).
    float CalculateSliderValue(
        float currentInProgressFeatureOrder, float featuresAmount,
        const std::optional<UnlockableFeatureModel>& nextUnlockFeatureModel) const;
    // Vertical normalised position max(first, 0) / second; the top (1) when
    // second is 0 or less.
    void SetScrollPosition(int32_t currentInProgressFeatureOrder, int32_t featuresAmount);
    void OnInfoButtonClicked();
    // Template number featureIndex modulo the number of templates; null
    // without any.
    std::shared_ptr<engine::Template> GetCurrentUnlockPrefab(int32_t featureIndex) const;
    // unlocked (negative taken as 0) over total.
    static float GetStagesUnlockedProgress(float unlocked, float total);

protected:
    void Start() override;

private:
    static int32_t UserLevel();
};
