/*
 * Delays a tooltip's alignment until it is shown. InitializeAlignment stores the target and
 * config, and PlayShowAnimation later starts a flow that aligns, waits one frame and then restarts
 * the show routines. Hiding runs the base animation and ends by switching the object off.
 */
#include "crafting/views/CraftingTierRewardTooltipView.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/QuarloLogger.h"

void CraftingTierRewardTooltipView::InitializeAlignment(engine::Transform& targetTransform,
                                                        const QuarloTooltipConfigBase& config) {
    _alignementTransform = &targetTransform;
    _alignmentConfig = config;
}

void CraftingTierRewardTooltipView::InitializeVerticalAlignment(
    engine::Transform& targetTransform, const QuarloTooltipConfigBase& config) {
    // With _shouldAlign off, the base alignment is skipped and the tooltip keeps its place on this
    // axis; the horizontal override does the same.
    if (_shouldAlign)
        QuarloGoodsListTooltipView::InitializeVerticalAlignment(targetTransform, config);
}

void CraftingTierRewardTooltipView::InitializeHorizontalAlignment(
    engine::Transform& targetTransform, const QuarloTooltipConfigBase& config) {
    if (_shouldAlign)
        QuarloGoodsListTooltipView::InitializeHorizontalAlignment(targetTransform, config);
}

void CraftingTierRewardTooltipView::PlayShowAnimation() {
    engine::Forget(Run(&CraftingTierRewardTooltipView::PlayShowAnimationFlow, this),
                   "CraftingTierRewardTooltipView.PlayShowAnimation");
}

void CraftingTierRewardTooltipView::InternalInitializeAlignment(
    engine::Transform* target, const std::optional<QuarloTooltipConfigBase>& config) {
    // The first config is kept and later ones do not replace it. This happens even when alignment
    // is off or there is no target.
    if (!_activeConfig && config)
        _activeConfig = config;
    if (!_shouldAlign || target == nullptr || !config)
        return;
    // Activated before the routine starts, because an inactive tooltip runs none.
    GameObject().SetActive(true);
    StartRoutine(InitializeAlignmentTask(target, *config, nullptr));
}

engine::Task<void> CraftingTierRewardTooltipView::PlayShowAnimationFlow() {
    // Nobody awaits this flow, so failures are caught and logged here.
    try {
        InternalInitializeAlignment(_alignementTransform.Get(), _alignmentConfig);
        // Gives the alignment routine a frame before the show routines start.
        co_await engine::NextFrame();
        // An inactive tooltip runs no routine; it stays hidden.
        if (GameObject().ActiveInHierarchy())
            RestartShowRoutines();
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("Failed to run crafting header tooltip show animation: ") +
                            e.what());
    }
}

void CraftingTierRewardTooltipView::PlayHideAnimation() {
    // A hidden tooltip has nothing to hide (and runs no routine).
    if (ActiveConfig() && GameObject().ActiveInHierarchy())
        QuarloGoodsListTooltipView::PlayHideAnimation();
}

engine::Routine CraftingTierRewardTooltipView::PlayHideAnimationRoutine() {
    // The base hide must finish first: switching the object off earlier would cut its animation
    // short.
    co_yield QuarloGoodsListTooltipView::PlayHideAnimationRoutine();
    GameObject().SetActive(false);
}

float CraftingTierRewardTooltipView::GetWidth(engine::Vector2Int gridDimensions,
                                              engine::Vector2Int goodsSize) const {
    // With a minimum of 240, a base width of 180 becomes 240 and one of 300 stays.
    return std::max(QuarloGoodsListTooltipView::GetWidth(gridDimensions, goodsSize), _minimumWidth);
}
