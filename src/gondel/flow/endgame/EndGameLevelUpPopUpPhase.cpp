/*
 * Turns a level-up into a claimed bonus and a popup, and gives the end-game buttons back
 * afterwards. StartBody awaits the claim, whose answer arrives through a callback that opens the
 * popup in a separate task; the phase then subscribes to the popups manager and finishes.
 * PopupClosed does the remaining work later, so m_popupPending and the stored popup reference tell
 * it whether an empty-queue report concerns this popup.
 */
#include "gondel/flow/endgame/EndGameLevelUpPopUpPhase.h"

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "lobby/model/QuarloBonus.h"
#include "lobby/model/QuarloBonusAwarded.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/PopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {
constexpr const char* END_OF_GAME_IMS_EVENT = "2";
// Seconds before the claim's loading overlay shows.
constexpr float CLAIM_LOADING_DELAY = 1.0f;
}  // namespace

engine::Task<void> EndGameLevelUpPopUpPhase::StartPhase(std::any context) {
    return Run(&EndGameLevelUpPopUpPhase::StartBody, this, std::move(context));
}

engine::Task<void> EndGameLevelUpPopUpPhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    // Nothing is claimed without a record, and the buttons are left as they are on this path.
    if (_isTimeout || !record)
        co_return;
    if (!CheckForLevelUpGoodsFromServer()) {
        EnableEndGameButtons();
        co_return;
    }
    SendAnalytics();
    DebugLogUtils::Log("leveluppopup", LoggingLevel::Debug);
    const GamePayoutData& payout = record->PayoutDataFromServer();
    // Coins with no goods skip the claim: an empty list with Coins 500 stops here, while an empty
    // list with Coins 0, or a list holding goods, goes on to it.
    if (payout.GoodsList.Goods.empty() && payout.Coins != 0) {
        // No claim, so no popup-closed work either.
        EnableEndGameButtons();
        co_return;
    }
    co_await LevelUpBonusClaimedDelegate();
    co_await engine::NextFrame();
    // The flag is read again because it can change while the claim and the frame are awaited.
    if (_isTimeout) {
        // The popup-closed work will not come.
        EnableEndGameButtons();
        co_return;
    }
    SubscribePopupClosed();
}

engine::Task<void> EndGameLevelUpPopUpPhase::LevelUpBonusClaimedDelegate() {
    QuarloBonusClaimedDelegate claimed = [this](bool success, int64_t newBalance,
                                                std::shared_ptr<QuarloBonusAwarded> awarded) {
        // Three arguments select the overload that handles the claim's answer; the overload taking
        // only a goods list opens the popup.
        ShowLevelUpBonusPopup(success, newBalance, std::move(awarded));
    };
    co_await QuarloBonusController::Instance().ClaimBonus(QuarloBonus::BonusTypes::LevelUp, 0,
                                                          std::nullopt, 0, std::move(claimed),
                                                          std::nullopt, true, CLAIM_LOADING_DELAY);
}

void EndGameLevelUpPopUpPhase::ShowLevelUpBonusPopup(
    bool success, int64_t /*newBalance*/, std::shared_ptr<QuarloBonusAwarded> bonusAwarded) {
    // Success without an award object is handled as a failure, since there would be no goods to
    // show.
    if (!success || !bonusAwarded) {
        // The error popup may never be followed by a close of the last
        // popup; the screen's continue must not stay off.
        EnableEndGameButtons();
        return;
    }
    // The goods list is passed by value, so the popup task works on its own copy and does not
    // depend on bonusAwarded staying alive.
    engine::Forget(ShowLevelUpBonusPopup(bonusAwarded->goodsList),
                   "EndGameLevelUpPopUpPhase.ShowLevelUpBonusPopup");
}

engine::Task<void> EndGameLevelUpPopUpPhase::ShowLevelUpBonusPopup(QuarloGoodsList goods) {
    return Run(&EndGameLevelUpPopUpPhase::ShowPopupBody, this, std::move(goods));
}

engine::Task<void> EndGameLevelUpPopUpPhase::ShowPopupBody(QuarloGoodsList goods) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    engine::GameObject* popup = nullptr;
    if (popups != nullptr) {
        // Set before the await, because opening the popup removes the others and can report an
        // empty queue before there is a popup to look at.
        m_popupPending = true;
        popup = co_await popups->CreatePopup(GONDEL_CLAIM_BONUS_POPUP_NAME,
                                             QuarloPopupAddMode::ShowImmediatelyAndRemoveOther,
                                             true, true, false, false, false);
        m_popupPending = false;
    }
    // Stored before the null test, so after a failed attempt LevelUpPopup() gives null and not an
    // earlier popup.
    _endGameLevelUpPopup = engine::Ref<engine::GameObject>(popup);
    if (popup == nullptr) {
        QuarloLogger::Error(std::string("The level-up popup ") + GONDEL_CLAIM_BONUS_POPUP_NAME +
                            " could not be made");
        EnableEndGameButtons();
        co_return;
    }
    auto* view = popup->GetComponent<BonusAwardedPopupView>();
    if (view == nullptr) {
        QuarloLogger::Error(popup->Name() + "- is missing [BonusAwardedPopupView] script");
        co_return;
    }
    view->InitView(goods, false, {});
}

bool EndGameLevelUpPopUpPhase::LevelUpPopupOpen() const {
    // Has to come first: while the popup is being made the reference below does not yet point to
    // it, and the answer would wrongly be that it is closed.
    if (m_popupPending)
        return true;
    engine::GameObject* popup = _endGameLevelUpPopup.Get();
    const auto* view = popup != nullptr ? popup->GetComponent<PopupView>() : nullptr;
    // A popup already closing counts as closed, as does one that is gone or has no PopupView.
    return view != nullptr && !view->IsClosing();
}

void EndGameLevelUpPopUpPhase::PopupClosed() {
    // Returns while still subscribed, so the later report, when the popup has really closed, is
    // still received.
    if (LevelUpPopupOpen())
        return;
    // Leaving the event before the work keeps a further empty-queue report from triggering the
    // message or collecting the prize again.
    UnsubscribePopupClosed();
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(END_OF_GAME_IMS_EVENT, true),
                       "EndGameLevelUpPopUpPhase.TriggerEvent");
    EndGamePresenter* presenter = _endGamePresenter.Get();
    // The message event has already been triggered by now; only the buttons and the prize depend
    // on the presenter.
    if (presenter == nullptr)
        return;
    presenter->EnableButtons();
    engine::Forget(presenter->CollectPopUpPrize(), "endGamePresenter.CollectPopUpPrize");
}

void EndGameLevelUpPopUpPhase::SubscribePopupClosed() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    popups->OnLastPopupClosedFinish.Resubscribe(this, &EndGameLevelUpPopUpPhase::PopupClosed);
    m_popupClosedSubscribed = true;
}

void EndGameLevelUpPopUpPhase::UnsubscribePopupClosed() {
    // Cleared even when the manager no longer exists, so the flag does not outlast the
    // subscription.
    m_popupClosedSubscribed = false;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->OnLastPopupClosedFinish.Remove(this, &EndGameLevelUpPopUpPhase::PopupClosed);
}

void EndGameLevelUpPopUpPhase::EnableEndGameButtons() {
    if (EndGamePresenter* presenter = _endGamePresenter.Get())
        presenter->EnableButtons();
}

void EndGameLevelUpPopUpPhase::Disabled() {
    UnsubscribePopupClosed();
}

void EndGameLevelUpPopUpPhase::Destroyed() {
    UnsubscribePopupClosed();
}
