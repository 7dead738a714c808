/*
 * Turns a tap on a lobby table into either a purchase flow or a match. StartGame drives the other
 * methods: the funds check comes first and can end the call, and only after it are the click
 * event, the selected table id and the reduced balance written. Both the check and the stored
 * balance read the user's balance through GetCurrentBalance. The scene load comes last and is not
 * awaited, so whatever the match needs from here has to be written before it.
 */
#include "gondel/lobby/GondelGameBootController.h"

#include <memory>
#include <string_view>

#include "engine/core/LoadMode.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "goods/QuarloGood.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/user/QuarloPlatformUserModel.h"

GondelGameBootController& GondelGameBootController::Instance() {
    return engine::WorldScoped<GondelGameBootController>::GetOrCreate();
}

void GondelGameBootController::StartGame(const LobbyTableModel& tableModel) {
    // Held for the call: the buy-in good belongs to this model.
    const std::shared_ptr<const UniqueLevelModel> level =
        UniqueLevelController::Instance().GetUniqueLevelModel();
    const QuarloGood* buyInGood = level != nullptr ? level->GetBuyInGood() : nullptr;
    if (buyInGood == nullptr) {
        QuarloLogger::Error(NO_BUY_IN_LINE);
        return;
    }
    // True means a purchase flow has been started, so no click is reported and neither the table
    // id nor the stored balance changes.
    if (CheckAndShowInsufficientFundsIfNeeded(*buyInGood))
        return;
    const std::string tableId = std::to_string(tableModel.TableId);
    AnalyticsEvent::ParameterMap parameters;
    parameters["Table_id"] = tableId;
    QO::C().Analytics().SendEvent(
        AnalyticsEvent(TABLE_CLICKED_EVENT, analyticsChannels, parameters), true);
    GondelTableController::SelectedTableId() = tableId;
    UpdateUserBalance(*buyInGood);
    engine::Forget(
        QO::C().SceneManager().LoadSceneAsync(MATCH_MAKING_SCENE, engine::LoadMode::Additive),
        "GondelGameBootController.LoadMatchMaking");
}

bool GondelGameBootController::CheckAndShowInsufficientFundsIfNeeded(const QuarloGood& buyInGood) {
    const int64_t current = GetCurrentBalance(buyInGood);
    const int64_t required = buyInGood.Quantity;
    // An exact balance is enough: 500 pays a price of 500, while 499 goes on to the branches below
    // with current 499 and required 500.
    if (current >= required)
        return false;
    const std::string_view type = buyInGood.TypeCode();
    if (type == "C") {
        if (QuarloIMSController* ims = QuarloIMSController::Instance())
            engine::Forget(ims->TriggerEvent(COINS_SHORTFALL_EVENT, false),
                           "GondelGameBootController.TriggerEvent");
        else
            QuarloLogger::Warn("No in-app-message controller: the coins shortfall shows nothing.");
    } else if (type == "G") {
        engine::Forget(QO::C().IMS().FetchInsufficientFunds<GoodGem>(
                           INSUFFICIENT_FUNDS_EVENT, current, required, 0, false, ""),
                       "GondelGameBootController.FetchInsufficientFunds");
    } else if (type == "EG") {
        engine::Forget(QO::C().IMS().FetchInsufficientFunds<GoodEnergy>(
                           INSUFFICIENT_FUNDS_EVENT, current, required, 0, false, ""),
                       "GondelGameBootController.FetchInsufficientFunds");
    } else {
        QuarloLogger::Error("Unknown buy-in good type '" + std::string(type) + "'.");
        return false;
    }
    return true;
}

void GondelGameBootController::UpdateUserBalance(const QuarloGood& buyInGood) {
    // The new amount is computed here, not read back: a balance of 1200 with a buy-in of 500
    // stores 700 for that currency.
    GondelLobbyManager::StoreCurrentBalanceInPrefs(
        std::string(buyInGood.TypeCode()), GetCurrentBalance(buyInGood) - buyInGood.Quantity);
}

int64_t GondelGameBootController::GetCurrentBalance(const QuarloGood& buyInGood) {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr) {
        QuarloLogger::Error("No signed-in user: the balance of '" +
                            std::string(buyInGood.TypeCode()) + "' counts as -1.");
        // Being below any price of zero or more, -1 keeps a missing user from passing the
        // comparison in the funds check as if the price were covered.
        return -1;
    }
    return user->GetBalance(buyInGood);
}
