/*
 * Copies the user's balance into stored preferences when the goods controller reports goods added
 * or set. InitStep opens the subscriptions; the first round or match end closes the goods ones,
 * and destruction closes them all. Removal can therefore run more than once for one step.
 */
#include "gondel/flow/endgame/GondelPostBalanceUpdateStep.h"

#include <string>

#include "cardgame/messages/EndRoundCommand.h"
#include "engine/storage/Prefs.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "goods/QuarloGoodsList.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

using Ends = void (GondelPostBalanceUpdateStep::*)(std::shared_ptr<DTO>);
// UnsubscribeGoodEvents has two overloads; the member pointer type picks the one taking a DTO. The
// same constant serves for adding and removing, so that the two match.
constexpr Ends kOnEnd = &GondelPostBalanceUpdateStep::UnsubscribeGoodEvents;

}  // namespace

void GondelPostBalanceUpdateStep::InitStep(IGameDataProvider* context) {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnGoodsAdd.Add(this, &GondelPostBalanceUpdateStep::OnGoodsChanged);
    goods.OnGoodsSet.Add(this, &GondelPostBalanceUpdateStep::OnGoodsChanged);
    EndMatchCommand::EndMatchReceivedFromServer().Add(this, kOnEnd);
    EndRoundCommand::EndRoundReceivedFromServer().Add(this, kOnEnd);
    GameStep::InitStep(context);
}

void GondelPostBalanceUpdateStep::DestroyImmediate(const std::any& context) {
    UnsubscribeGoodEvents();
    StopFollowingEnds();
    GameStep::DestroyImmediate(context);
}

void GondelPostBalanceUpdateStep::Destroyed() {
    // Takes the same path as an explicit DestroyImmediate, with an empty context, so the
    // subscriptions are dropped even if nobody called that first.
    DestroyImmediate(std::any());
    GameStep::Destroyed();
}

void GondelPostBalanceUpdateStep::StopFollowingEnds() {
    EndMatchCommand::EndMatchReceivedFromServer().Remove(this, kOnEnd);
    EndRoundCommand::EndRoundReceivedFromServer().Remove(this, kOnEnd);
}

void GondelPostBalanceUpdateStep::UnsubscribeGoodEvents() {
    QuarloGoodsController& goods = QO::C().Goods();
    goods.OnGoodsAdd.Remove(this, &GondelPostBalanceUpdateStep::OnGoodsChanged);
    goods.OnGoodsSet.Remove(this, &GondelPostBalanceUpdateStep::OnGoodsChanged);
}

void GondelPostBalanceUpdateStep::UnsubscribeGoodEvents(std::shared_ptr<DTO> /*dto*/) {
    UnsubscribeGoodEvents();
}

void GondelPostBalanceUpdateStep::OnGoodsChanged(const QuarloGoodsList* goodsList) {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (goodsList == nullptr || user == nullptr) {
        QuarloLogger::Error(
            "OnGoodsChanged: GoodsList or UserModel is null. Cant save changed balance to prefs");
        return;
    }
    engine::KeyValueStore& store = engine::Prefs::Store();
    for (const auto& good : goodsList->Goods) {
        const std::string code(good->TypeCode());
        // Code "X" and user 42 give the key "CurrencyX42", so users on one device keep separate
        // entries.
        const std::string key = "Currency" + code + std::to_string(user->GetID());
        // The list only tells which codes changed. The amount comes from the user model, so the
        // total is stored and not the added quantity.
        if (store.HasKey(key))
            store.SetString(key, std::to_string(user->GetBalance(code)));
    }
}
