#include "gondel/lobby/boosters/InGameBoostersDirectExchange.h"

#include <string_view>
#include <utility>

#include "cardgame/InGameBoostersDirectExchangeEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

std::string Replaced(std::string text, std::string_view mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

engine::Event<std::shared_ptr<InGameBoosterData>>&
InGameBoostersDirectExchange::BoosterRequestedByDirectExchange() {
    return InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange();
}

void InGameBoostersDirectExchange::SetDirectExchange(std::shared_ptr<InGameBoosterData> data) {
    if (!data) {
        QuarloLogger::Error("InGameBoostersDirectExchange: Received null inGameBoosterData");
        return;
    }
    _inGameBoosterData = std::move(data);
    SetCostText(_inGameBoosterData->GetBoosterGoodCost());
}

void InGameBoostersDirectExchange::SetCostText(const QuarloGood* cost) {
    if (cost == nullptr) {
        QuarloLogger::Error("Booster good cost is null. Skipping in game booster text set.");
        return;
    }
    if (QuarloGoodsListView* list = _directExchangeGoodsListView.Get()) {
        QuarloGoodsList shown;
        shown.Goods.push_back(cost->DeepCopy());
        engine::Forget(list->Initialize(&shown), "InGameBoostersDirectExchange.SetCostText");
    }
    if (engine::Text* line = _directExchangeCostTmp.Get())
        line->SetText(GetDirectExchangePrefixText(*cost) +
                      QuarloNumericFormattingExtensions::FormatAbbreviation(cost->Quantity));
}

std::string InGameBoostersDirectExchange::GetDirectExchangePrefixText(
    const QuarloGood& cost) const {
    const std::string sprite = cost.TypeCode() == "C" ? "0" : "2";
    return Replaced(Replaced(DIRECT_EXCHANGE_TEXT, "{0}",
                             std::to_string(_directExchangePanelTextSizeInPrecetntage)),
                    "{1}", sprite);
}

void InGameBoostersDirectExchange::DirectExchangeClicked() {
    engine::Forget(TryStartDirectExchange(), "InGameBoostersDirectExchange.TryStartDirectExchange");
}

engine::Task<void> InGameBoostersDirectExchange::TryStartDirectExchange() {
    return Run(&InGameBoostersDirectExchange::TryStartDirectExchangeBody, this);
}

engine::Task<void> InGameBoostersDirectExchange::TryStartDirectExchangeBody() {
    SetShown(_loadingGemHolder, true);
    SetShown(_directExchangeTextPanel, false);
    if (HasGoodsForExchange()) {
        _startedExchangeFlow = true;
        BoosterRequestedByDirectExchange().Invoke(_inGameBoosterData);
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
    const std::string typeCode(cost->TypeCode());
    if (typeCode != "C" && typeCode != "G") {
        QuarloLogger::Error("unsupported good type for in game boosters exchange: " + typeCode);
        co_return;
    }
    const QuarloPlatformUserModel* user = QO::M().User();
    const int64_t balance = user != nullptr ? user->GetBalance(typeCode) : 0;
    co_await QO::C().IMS().FetchInsufficientFunds(INSUFFICIENT_FUNDS_EVENT, typeCode, balance,
                                                  cost->Quantity, 0, false, "");
}

engine::Task<void> InGameBoostersDirectExchange::ResetDirectExchange() {
    return Run(&InGameBoostersDirectExchange::ResetDirectExchangeBody, this);
}

engine::Task<void> InGameBoostersDirectExchange::ResetDirectExchangeBody() {
    if (_startedExchangeFlow)
        co_await PlaySecondaryTrail();
    ResetToPanelCostText();
    _startedExchangeFlow = false;
}

engine::Task<void> InGameBoostersDirectExchange::PlaySecondaryTrail() {
    QuarloGoodsListView* list = _directExchangeGoodsListView.Get();
    if (list == nullptr || !list->GameObject().ActiveInHierarchy())
        co_return;
    co_await list->PlaySecondaryTrails(_secondaryTrailParent.Get(), true);
}

void InGameBoostersDirectExchange::ResetToPanelCostText() {
    SetShown(_directExchangeTextPanel, true);
    SetShown(_loadingGemHolder, false);
}

bool InGameBoostersDirectExchange::HasGoodsForExchange() const {
    const QuarloGood* cost =
        _inGameBoosterData ? _inGameBoosterData->GetBoosterGoodCost() : nullptr;
    if (cost == nullptr)
        return false;
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr && user->GetBalance(cost->TypeCode()) >= cost->Quantity;
}
