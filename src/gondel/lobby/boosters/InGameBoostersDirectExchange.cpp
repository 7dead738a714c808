/*
 * Draws the price of an out-of-stock booster and turns a tap into a purchase request or a
 * missing-funds offer. SetDirectExchange has to come first, since the balance check, the request
 * and the offer all read the record it keeps. _startedExchangeFlow links the two halves of a
 * purchase: a request sets it, and the next ResetDirectExchange reads it to play the trail before
 * the price line returns. The tasks owned by the component are thin wrappers that pass their Body
 * method to Run.
 */
#include "gondel/lobby/boosters/InGameBoostersDirectExchange.h"

#include <utility>

#include "cardgame/boosters/InGameBoostersDirectExchangeEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/DirectExchangePrice.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

engine::Event<std::shared_ptr<InGameBoosterData>>&
InGameBoostersDirectExchange::BoosterRequestedByDirectExchange() {
    return InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange();
}

void InGameBoostersDirectExchange::SetDirectExchange(std::shared_ptr<InGameBoosterData> data) {
    if (!data) {
        QuarloLogger::Error("InGameBoostersDirectExchange: Received null inGameBoosterData");
        return;
    }
    // Kept even if it has no price: SetCostText then only logs, and HasGoodsForExchange answers
    // false for it.
    _inGameBoosterData = std::move(data);
    SetCostText(_inGameBoosterData->GetBoosterGoodCost());
}

void InGameBoostersDirectExchange::SetCostText(const QuarloGood* cost) {
    // The price drawn before stays on the panel in this case.
    if (cost == nullptr) {
        QuarloLogger::Error("Booster good cost is null. Skipping in game booster text set.");
        return;
    }
    DirectExchangePrice::Show(_directExchangeGoodsListView.Get(), _directExchangeCostTmp.Get(),
                              std::to_string(_directExchangePanelTextSizeInPrecetntage), *cost);
}

std::string InGameBoostersDirectExchange::GetDirectExchangePrefixText(
    const QuarloGood& cost) const {
    return DirectExchangePrice::PrefixText(
        std::to_string(_directExchangePanelTextSizeInPrecetntage), cost);
}

void InGameBoostersDirectExchange::DirectExchangeClicked() {
    engine::Forget(TryStartDirectExchange(), "InGameBoostersDirectExchange.TryStartDirectExchange");
}

engine::Task<void> InGameBoostersDirectExchange::TryStartDirectExchange() {
    return Run(&InGameBoostersDirectExchange::TryStartDirectExchangeBody, this);
}

engine::Task<void> InGameBoostersDirectExchange::TryStartDirectExchangeBody() {
    // The waiting look goes up before the balance is checked, so both outcomes start from it.
    SetShown(_loadingGemHolder, true);
    SetShown(_directExchangeTextPanel, false);
    if (HasGoodsForExchange()) {
        // Set before the event is raised: a listener that resets the panel during the call must
        // find the flag, or the trail would be left out.
        _startedExchangeFlow = true;
        BoosterRequestedByDirectExchange().Invoke(_inGameBoosterData);
        // The waiting look stays on purpose here; ResetDirectExchange takes it down.
        co_return;
    }
    const QuarloGood* cost =
        _inGameBoosterData ? _inGameBoosterData->GetBoosterGoodCost() : nullptr;
    if (cost == nullptr) {
        QuarloLogger::Error("cant fetch insufficient. Good cost is null.");
        co_return;
    }
    // A copy: the record may be redrawn while the offer runs.
    co_await FetchInsufficientByCostType(cost->DeepCopy());
    // No request went out on this path, so the price line returns as soon as the offer ends,
    // without a trail.
    ResetToPanelCostText();
    _startedExchangeFlow = false;
}

engine::Task<void> InGameBoostersDirectExchange::FetchInsufficientByCostType(
    std::shared_ptr<QuarloGood> cost) {
    return Run(&InGameBoostersDirectExchange::FetchInsufficientByCostTypeBody, this,
               std::move(cost));
}

engine::Task<void> InGameBoostersDirectExchange::FetchInsufficientByCostTypeBody(
    std::shared_ptr<QuarloGood> cost) {
    if (!cost)
        co_return;
    // The whole price is passed, not the gap: for a price of 50 and a balance of 20 the offer is
    // given 50.
    co_await DirectExchangePrice::FetchInsufficient(std::string(cost->TypeCode()), cost->Quantity);
}

engine::Task<void> InGameBoostersDirectExchange::ResetDirectExchange() {
    return Run(&InGameBoostersDirectExchange::ResetDirectExchangeBody, this);
}

engine::Task<void> InGameBoostersDirectExchange::ResetDirectExchangeBody() {
    // The trail plays while the waiting look is still up. The flag is cleared after it, so
    // StartedExchangeFlow stays true until the price line is back.
    if (_startedExchangeFlow)
        co_await PlaySecondaryTrail();
    ResetToPanelCostText();
    _startedExchangeFlow = false;
}

engine::Task<void> InGameBoostersDirectExchange::PlaySecondaryTrail() {
    QuarloGoodsListView* list = _directExchangeGoodsListView.Get();
    // With no list, or one on a hidden panel, the task ends at once and the reset carries on
    // without a trail.
    if (list == nullptr || !list->GameObject().ActiveInHierarchy())
        co_return;
    co_await list->PlaySecondaryTrails(_secondaryTrailParent.Get(), true);
}

void InGameBoostersDirectExchange::ResetToPanelCostText() {
    SetShown(_directExchangeTextPanel, true);
    SetShown(_loadingGemHolder, false);
}

// A balance equal to the price is enough: 100 against a price of 100 passes, 99 does not. A
// missing record, price or user also gives false, which sends the tap to the missing-funds branch
// instead of raising a request.
bool InGameBoostersDirectExchange::HasGoodsForExchange() const {
    const QuarloGood* cost =
        _inGameBoosterData ? _inGameBoosterData->GetBoosterGoodCost() : nullptr;
    if (cost == nullptr)
        return false;
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr && user->GetBalance(cost->TypeCode()) >= cost->Quantity;
}
