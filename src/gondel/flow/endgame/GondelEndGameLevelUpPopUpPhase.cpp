/*
 * Plays the level-up part of the end game in two strands that meet in m_popupWorkRunning.
 * StartBody goes through the framework's claim, writes the new level and waits for the continue
 * press; PopupClosed starts PopupClosedBody, which moves the trail and then hands over to the
 * framework. StartBody looks at the popup state and the flag, so an early press does not end the
 * phase while the other strand is at work. Level, bonus and experience are read from the match
 * record at the moment of use, and the readers have their own answer for a missing record.
 */
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"

#include <memory>
#include <utility>

#include "battlepass/model/BattlePassModel.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/endgame/GondelEndGameRecords.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/QuarloBonus.h"
#include "messaging/QuarloIMSController.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// The tags keep the two world-scoped values below apart from other values of the same type.
struct OnLevelUpTag {};
struct BattlePassInitializerTag {};

constexpr const char* END_OF_GAME_IMS_EVENT = "2";
constexpr const char* MISSIONS_FEATURE = "Missions";
constexpr const char* BATTLE_PASS_FEATURE = "BattlePass";

// Borrowed from the record: the pointer is good only while the caller holds endMatch. Null stands
// both for a missing record and for one without a bonus.
const QuarloGoodsList* BonusGoods(const EndMatchCommandDTO* endMatch) {
    if (endMatch == nullptr || !endMatch->GondelEndMatchDataParsed.BonusData)
        return nullptr;
    return &endMatch->GondelEndMatchDataParsed.BonusData->GoodsList();
}

}  // namespace

engine::Event<>& GondelEndGameLevelUpPopUpPhase::OnLevelUp() {
    return engine::WorldScoped<engine::Event<>, OnLevelUpTag>::GetOrCreate();
}

std::function<void()>& GondelEndGameLevelUpPopUpPhase::BattlePassInitializer() {
    return engine::WorldScoped<std::function<void()>, BattlePassInitializerTag>::GetOrCreate();
}

engine::Task<void> GondelEndGameLevelUpPopUpPhase::StartPhase(std::any context) {
    return Run(&GondelEndGameLevelUpPopUpPhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelEndGameLevelUpPopUpPhase::StartBody(std::any context) {
    auto base = EndGameLevelUpPopUpPhase::StartPhase(std::move(context));
    co_await base;
    if (_isTimeout)
        co_return;
    // Not awaited, so a slow message does not hold back the level data. It comes before the
    // presenter is checked, so with a presenter of another class the event is still fired but no
    // level is written.
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(END_OF_GAME_IMS_EVENT, true),
                       "GondelEndGameLevelUpPopUpPhase.TriggerEvent");
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    if (presenter == nullptr) {
        DebugLogUtils::Log("_endGamePresenter is not GondelEndGamePresenter", LoggingLevel::Error);
        co_return;
    }
    // The user model gets the new level only here, once the framework's part is over; until then
    // GondelEndGameRecords::LevelAfterMatch has to take it from the record.
    TryUpdateLevelData();
    // The screen's continue is live from the result on, so it may have been
    // pressed before the claim was answered: it takes effect once the
    // level-up popup has come and its close has moved the trail and given
    // the buttons back, never leaving the popup to open over the last panel
    // (nor the trail's hop to wait on a trail the last panel hid). While the
    // popup shows, it takes the pointer.
    engine::Task<void> continued = presenter->GetCompletionButtonCTS().Task();
    // The three conditions follow one another: the popup is open, then closed with its handler
    // still subscribed, then the handler is gone while PopupClosedBody runs. Dropping one would
    // let the early press through in that stretch. A time-out leaves the loop at once.
    if (continued.Completed() && LevelUpPopupOpen())
        while (!_isTimeout && (LevelUpPopupOpen() || PopupClosedSubscribed() || m_popupWorkRunning))
            co_await engine::NextFrame();
    // A press that has already come completes this without a wait.
    co_await continued;
}

// A bonus without DidLevelUp gives false, and so does a level-up with an empty bonus. The goods
// are tested first because a non-null list proves that endMatch is not null.
bool GondelEndGameLevelUpPopUpPhase::CheckForLevelUpGoodsFromServer() {
    const auto endMatch = GondelEndGameRecords::EndMatch(_gameDataProvider);
    const QuarloGoodsList* goods = BonusGoods(endMatch.get());
    return goods != nullptr && !goods->Goods.empty() &&
           endMatch->GondelEndMatchDataParsed.DidLevelUp;
}

// While another level-up popup is still open this does nothing and stays subscribed, so the
// closing of the last one starts the work.
void GondelEndGameLevelUpPopUpPhase::PopupClosed() {
    if (LevelUpPopupOpen())
        return;
    // Set before the body can unsubscribe, so the wait in StartBody finds no moment at which the
    // popup is closed, the handler is gone and the work looks finished.
    m_popupWorkRunning = true;
    engine::Forget(Run(&GondelEndGameLevelUpPopUpPhase::PopupClosedBody, this),
                   "GondelEndGameLevelUpPopUpPhase.PopupClosed");
}

engine::Task<void> GondelEndGameLevelUpPopUpPhase::PopupClosedBody() {
    // Ended however the body ends, a cancelled trail included.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_popupWorkRunning};
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    if (presenter == nullptr || _gameDataProvider == nullptr || !_gameDataProvider->EndGameData()) {
        // Nothing more will close this phase's work: leave the event and
        // give the player the screen's buttons back.
        UnsubscribePopupClosed();
        EnableEndGameButtons();
        co_return;
    }
    // A further popup closing while the trail moves must not run this twice.
    UnsubscribePopupClosed();
    // Held for the whole body, since TryUpdateCoins reads through the raw pointer. The leaderboard
    // refresh it starts is not awaited and so runs beside the trail.
    const auto endMatch = GondelEndGameRecords::EndMatch(_gameDataProvider);
    TryUpdateCoins(endMatch.get(), presenter);
    co_await TaskUtils::DoTask(
        TryUpdateTrail(dynamic_cast<GameDataProvider*>(_gameDataProvider), presenter),
        "TryUpdateTrail(gameDataProvider, gondelPlayerPresenter)", TaskType::General);
    // Runs only after the trail has ended. The flag drops when the body is left, so an early
    // continue press waits for this call too.
    EndGameLevelUpPopUpPhase::PopupClosed();
}

// The level is written first because the unlock checks are about the new level. They run even when
// the record held no level data.
void GondelEndGameLevelUpPopUpPhase::TryUpdateLevelData() {
    const auto endMatch = GondelEndGameRecords::EndMatch(_gameDataProvider);
    TryUpdateLevelData(endMatch.get());
    CheckDailyMissionsUnlock();
    CheckBattlePassUnlock();
}

void GondelEndGameLevelUpPopUpPhase::TryUpdateLevelData(const EndMatchCommandDTO* endMatch) {
    // The level data alone decides here; DidLevelUp is not asked.
    if (endMatch == nullptr || !endMatch->GondelEndMatchDataParsed.EndMatchLevelData)
        return;
    QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return;
    const EndMatchLevelUpdateData& level = *endMatch->GondelEndMatchDataParsed.EndMatchLevelData;
    user->SetLevel(level.Level, level.ExpThreshold, level.CurrentExp, true);
    if (!OnLevelUp().Empty())
        OnLevelUp().Invoke();
}

void GondelEndGameLevelUpPopUpPhase::CheckDailyMissionsUnlock() {
    if (!UnlockableFeaturesController::Instance().IsFeatureJustUnlocked(MISSIONS_FEATURE))
        return;
    if (QuarloMissionController* missions = QuarloMissionController::Instance())
        engine::Forget(missions->GetData(std::nullopt), "QuarloMissionController.GetData");
}

void GondelEndGameLevelUpPopUpPhase::CheckBattlePassUnlock() {
    // Once the model is initialized, later calls leave the battle pass alone.
    if (UnlockableFeaturesController::Instance().IsFeatureLocked(BATTLE_PASS_FEATURE) ||
        BattlePassModel::Instance().IsInitialized())
        return;
    // Calling an empty std::function throws, hence the test before the call.
    const std::function<void()>& initialize = BattlePassInitializer();
    if (!initialize) {
        DebugLogUtils::Log("No battle-pass initializer is set: the battle pass is not started",
                           LoggingLevel::Debug);
        return;
    }
    initialize();
}

// The presenter must not be null: it is used untested here, PopupClosedBody having checked it.
engine::Task<void> GondelEndGameLevelUpPopUpPhase::TryUpdateTrail(
    GameDataProvider* gameDataProvider, GondelEndGamePresenter* presenter) {
    const auto endMatch = GondelEndGameRecords::EndMatch(gameDataProvider);
    // An xpFromLevelUp of 50 and a payout Exp of 20 move the trail by 70; a missing record adds 0
    // for its share.
    int32_t totalXp = endMatch ? endMatch->GondelEndMatchDataParsed.xpFromLevelUp : 0;
    if (gameDataProvider != nullptr)
        if (std::shared_ptr<EndGameCommandDTO> record = gameDataProvider->EndGameData())
            totalXp += record->SpecificPhasePayoutData.Exp;
    return TaskUtils::DoTask(presenter->UpdateTrail(totalXp),
                             "gondelPlayerPresenter.ShowTrail(totalXp)", TaskType::General);
}

void GondelEndGameLevelUpPopUpPhase::TryUpdateCoins(const EndMatchCommandDTO* endMatch,
                                                    GondelEndGamePresenter* presenter) {
    // Null can come from either step: no record or bonus gives no goods, and a bonus of other
    // goods gives no coins.
    const QuarloGoodsList* goods = BonusGoods(endMatch);
    const GoodCoins* coins = goods != nullptr ? goods->GetGood<GoodCoins>() : nullptr;
    if (coins == nullptr || coins->Quantity == 0)
        return;
    DebugLogUtils::Log("The level-up bonus held coins: the leaderboard is refreshed",
                       LoggingLevel::Debug);
    engine::Forget(TaskUtils::DoTask(presenter->ShowLeaderBoard(true),
                                     "gondelEndGamePresenter.ShowLeaderBoard()", TaskType::General),
                   "gondelEndGamePresenter.ShowLeaderBoard()");
}
