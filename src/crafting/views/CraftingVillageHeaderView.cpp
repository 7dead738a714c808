/*
 * Keeps the village header in step with the crafting model's tier. Enabling subscribes to plan
 * updates and to the ends of the tooltip's animations, then refreshes once; a refresh writes the
 * title, fills the bar and hands the tier's reward to the tooltip, in that order. lastProgress
 * carries the bar's value from one refresh to the next, and isTooltipOpen, set by the tooltip's
 * events, decides what the reward button does.
 */
#include "crafting/views/CraftingVillageHeaderView.h"

#include <array>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/CraftingTierRewardTooltipView.h"
#include "crafting/views/ProgressBarView.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

void CraftingVillageHeaderView::Enabled() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr) {
        QuarloLogger::Error("QuarloCraftingController.Instance is null");
        return;
    }
    planUpdated = controller->OnPlanUpdated.AddScoped([this] { UpdateView(); });
    if (tooltipView) {
        tooltipShown = tooltipView->OnShowAnimEnded.AddScoped([this] { isTooltipOpen = true; });
        tooltipHidden = tooltipView->OnHideAnimEnded.AddScoped([this] { isTooltipOpen = false; });
    }
    UpdateView();
}

void CraftingVillageHeaderView::Disabled() {
    planUpdated.Reset();
    tooltipShown.Reset();
    tooltipHidden.Reset();
}

void CraftingVillageHeaderView::UpdateView() {
    // UpdateProgressBar and UpdateTierReward dereference Tier without a test of their own, so they
    // may only run after this one.
    if (!QuarloCraftingModel::Instance().Tier)
        return;
    UpdateTitle();
    UpdateProgressBar();
    UpdateTierReward();
}

void CraftingVillageHeaderView::UpdateTitle() {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!title || !model.Tier)
        return;
    const std::array<std::string, 2> args{FormatUtilsExtension::FormatBalance(model.CraftingLevel),
                                          model.Tier->Name.value_or("")};
    // When formatting yields nothing, the title keeps its last text.
    if (auto text = CompositeFormat::Format(titleFormat, args))
        title->SetText(std::move(*text));
}

void CraftingVillageHeaderView::UpdateProgressBar() {
    const CraftingTierModel& tier = *QuarloCraftingModel::Instance().Tier;
    const int32_t value = tier.Progress();
    if (progressBar) {
        progressBar->SetMaxValue(static_cast<float>(tier.ProgressMax()));
        // A first refresh at 3 passes no start value and no animation; a next one at 5 animates
        // from 3 to 5.
        engine::Forget(progressBar->FillProgressBar(
                           static_cast<float>(value), lastProgress.has_value(),
                           lastProgress ? std::optional<float>(static_cast<float>(*lastProgress))
                                        : std::nullopt),
                       "CraftingVillageHeaderView.UpdateProgressBar");
    }
    lastProgress = value;
}

void CraftingVillageHeaderView::UpdateTierReward() {
    if (!tooltipView)
        return;
    const CraftingTierModel& tier = *QuarloCraftingModel::Instance().Tier;
    engine::Transform* target = tooltipView->Transform().Parent();
    if (target == nullptr)
        return;
    // A tier without a reward gives an empty list. The list is a local, so the pointer passed on
    // is good only until this method returns.
    const QuarloGoodsList reward =
        tier.CompletionRewardGoods ? tier.CompletionRewardGoods->DeepCopy() : QuarloGoodsList();
    tooltipView->Initialize(&reward, *target);
    if (tier.Progress() == 0)
        tooltipView->PlayShowAnimation();
}

void CraftingVillageHeaderView::OnTooltipButtonClicked() {
    if (!tooltipView)
        return;
    // The flag turns only when an animation has ended, so a click while the tooltip is still
    // opening plays the show animation again.
    if (isTooltipOpen)
        tooltipView->PlayHideAnimation();
    else
        tooltipView->PlayShowAnimation();
}
