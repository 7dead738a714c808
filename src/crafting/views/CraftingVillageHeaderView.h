#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class CraftingTierRewardTooltipView;
class ProgressBarView;

// The header above the village: the village's title, the tier's progress
// (levels built over levels possible) and a button that opens the tooltip
// of what completing the tier pays. The post-build comet lands on its
// comet target.
//
// While enabled it follows the crafting controller's OnPlanUpdated and the
// tooltip's show and hide, and it refreshes from the crafting model when
// enabled and on every plan update; the village screen refreshes it after
// each comet. The first refresh of a header sets the bar at once, every
// later one fills it from the value shown last (kept while the header
// lives, across disabling). A tier with nothing built opens the tooltip on
// every refresh. Without tier data a refresh leaves the header as it is.
// Main thread only.
class CraftingVillageHeaderView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> cometTarget;
    engine::Ref<ProgressBarView> progressBar;
    engine::Ref<engine::Text> title;
    // {0}: the village number with thousands separators; {1}: the tier's name.
    std::string titleFormat = "{1}";
    engine::Ref<CraftingTierRewardTooltipView> tooltipView;

    // Refreshes the title, the bar and the reward from the model's tier;
    // nothing without a tier.
    void UpdateView();
    // The reward button's handler: hides an open tooltip, shows a closed one.
    void OnTooltipButtonClicked();

    // Where the comet lands (may be null).
    engine::RectTransform* CometTarget() const { return cometTarget.Get(); }
    const std::optional<int32_t>& LastProgress() const { return lastProgress; }
    bool IsTooltipOpen() const { return isTooltipOpen; }

protected:
    virtual void UpdateTitle();
    void Enabled() override;
    void Disabled() override;

private:
    void UpdateProgressBar();
    void UpdateTierReward();

    std::optional<int32_t> lastProgress;
    bool isTooltipOpen = false;
    engine::ScopedSubscription planUpdated;
    engine::ScopedSubscription tooltipShown;
    engine::ScopedSubscription tooltipHidden;
};
