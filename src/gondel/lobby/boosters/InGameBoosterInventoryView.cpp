/*
 * Draws the stock of one booster and settles what a tap on an empty stock does. SetInventory
 * stores the shared record and writes the count; below 1 it goes on to
 * HandleInsufficientInventory, which leaves its choice in _boosterPurchaseMethod and
 * _imsInteractionZone for a later InsufficientClick. OnGoodsUpdate raises the count in the record
 * and goes back through SetInventory, so won or bought goods take the same path as a fresh status.
 */
#include "gondel/lobby/boosters/InGameBoosterInventoryView.h"

#include <utility>

#include "cardgame/records/InGameBoosterViewStatus.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/InGameBoostersDirectExchange.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodGameItem.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

void InGameBoosterInventoryView::SetInventory(
    std::shared_ptr<InGameBoosterData> inGameBoosterData) {
    if (!inGameBoosterData ||
        inGameBoosterData->BoosterViewStatus != InGameBoosterViewStatus::Active) {
        // A null or inactive record is not stored: the last active one stays and still answers
        // taps and goods updates.
        HidePanels();
        return;
    }
    // Compared with the last drawn number, not with the old record, which is shared and may
    // already hold the new count. After 3 was drawn, a Balance of 2 gives 3 == 2 + 1 and plays the
    // trigger; a Balance of 1 does not. The test for 0 covers the start value, which a Balance of
    // -1 would otherwise match.
    if (_lastBalanceShown != 0 && _lastBalanceShown == inGameBoosterData->Balance + 1)
        if (engine::Animator* animator = _animator.Get())
            animator->SetTrigger(_balanceUpdateAnimationTrigger);
    _inGameBoosterData = std::move(inGameBoosterData);
    if (engine::Text* balance = _balanceText.Get())
        balance->SetText(std::to_string(_inGameBoosterData->Balance));
    // Set before the branch for an empty stock returns, so a refill is compared with that empty
    // count and plays nothing.
    _lastBalanceShown = _inGameBoosterData->Balance;
    if (_inGameBoosterData->Balance < 1) {
        // The price matters only for an empty stock: a booster in stock may
        // come without one.
        if (InGameBoostersDirectExchange* panel = _directExchangePanel.Get())
            panel->SetDirectExchange(_inGameBoosterData);
        HandleInsufficientInventory();
        return;
    }
    engine::Forget(CloseDirectExchange(), "InGameBoosterInventoryView.CloseDirectExchange");
}

void InGameBoosterInventoryView::HidePanels() {
    SetShown(_plusButtonContainer, false);
    if (InGameBoostersDirectExchange* panel = _directExchangePanel.Get())
        panel->GameObject().SetActive(false);
}

void InGameBoosterInventoryView::HandleInsufficientInventory() {
    // Looked up again on each draw of an empty stock, so a zone that came or went since the last
    // one is noticed. The first zone in the list is used, and a null first entry counts as no
    // zone.
    const QuarloIMSModel::ZoneList zones = QO::M().IMS().GetBannersByLocation(_bannerLocation);
    _imsInteractionZone = zones.empty() ? nullptr : zones.front();
    const bool zoneFound = _imsInteractionZone != nullptr;
    SetBalanceText(zoneFound);
    _boosterPurchaseMethod =
        zoneFound ? BoosterPurchaseMethod::IMS_DEFAULT : BoosterPurchaseMethod::DirectExchange;
    InGameBoostersDirectExchange* panel = _directExchangePanel.Get();
    if (zoneFound) {
        if (panel != nullptr)
            panel->GameObject().SetActive(false);
        return;
    }
    SetShown(_plusButtonContainer, false);
    if (panel == nullptr)
        return;
    // Shown before the reset starts: the trail is skipped for a goods list that is not active in
    // the hierarchy, as one under a hidden panel would be.
    panel->GameObject().SetActive(true);
    engine::Forget(panel->ResetDirectExchange(), "InGameBoosterInventoryView.ResetDirectExchange");
}

void InGameBoosterInventoryView::SetBalanceText(bool imsZoneConfigured) {
    engine::Text* balance = _balanceText.Get();
    if (balance == nullptr)
        return;
    // Without a zone the text is hidden but still gets the number, which replaces a "+" left from
    // an earlier draw.
    balance->GameObject().SetActive(imsZoneConfigured);
    if (imsZoneConfigured)
        balance->SetText("+");
    else if (_inGameBoosterData)
        balance->SetText(std::to_string(_inGameBoosterData->Balance));
}

engine::Task<void> InGameBoosterInventoryView::CloseDirectExchange() {
    return Run(&InGameBoosterInventoryView::CloseDirectExchangeBody, this);
}

engine::Task<void> InGameBoosterInventoryView::CloseDirectExchangeBody() {
    InGameBoostersDirectExchange* panel = _directExchangePanel.Get();
    if (panel == nullptr)
        co_return;
    // The panel may go while its trail plays, so after the wait it is read again through this
    // reference and hidden only if it is still there.
    const engine::Ref<InGameBoostersDirectExchange> kept(panel);
    co_await panel->ResetDirectExchange();
    if (InGameBoostersDirectExchange* left = kept.Get())
        left->GameObject().SetActive(false);
}

void InGameBoosterInventoryView::InsufficientClick() {
    // No record counts as an empty stock, so such a tap goes on to the purchase branches.
    const int64_t balance = _inGameBoosterData ? _inGameBoosterData->Balance : 0;
    if (balance >= 1) {
        QuarloLogger::Log(
            "Cannot purchase booster when balance is greater than 0 Current balance: {0}",
            LoggingLevel::Info, balance);
        return;
    }
    // The start value None also passes this test by; with no zone stored, the tap then ends in the
    // log line alone.
    if (_boosterPurchaseMethod == BoosterPurchaseMethod::DirectExchange) {
        if (InGameBoostersDirectExchange* panel = _directExchangePanel.Get())
            panel->DirectExchangeClicked();
        return;
    }
    if (_imsInteractionZone != nullptr)
        QO::C().IMS().ExecuteAction(_imsInteractionZone, 0,
                                    QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    QuarloLogger::Info("Insufficient SuperCube triggered");
}

void InGameBoosterInventoryView::OnGoodsUpdate(const QuarloGoodsList& goods) {
    if (!_inGameBoosterData)
        return;
    // An item with ID 7 has the key "GI7". If that is the banner location, a Quantity of 3 takes a
    // Balance of 0 to 3, and the redraw then closes the exchange panel.
    for (const GoodGameItem* item : goods.GetGoodsOfType<GoodGameItem>()) {
        if ("GI" + std::to_string(item->ID) != _bannerLocation)
            continue;
        _inGameBoosterData->Balance += item->Quantity;
        SetInventory(_inGameBoosterData);
        return;
    }
}
