/*
 * Gives the booster steps a wait for the table's container and a guarded update of the player's
 * balances.
 */
#include "cardgame/boosters/BoosterStepUtils.h"

#include <functional>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

engine::Task<engine::RectTransform*> BoosterStepUtils::WaitForBoostersRect(
    IGameDataProvider* provider, engine::CancellationToken token, engine::Duration timeout,
    engine::TimeSource source, std::shared_ptr<bool> alive) {
    // The flag is tested before the provider is touched, because the provider may be gone while
    // the wait runs. The cast gives both returns one type, which the lambda's deduced return type
    // needs.
    std::function<engine::RectTransform*()> container = [provider, alive] {
        if (!*alive || provider == nullptr || provider->ViewDirector() == nullptr)
            return static_cast<engine::RectTransform*>(nullptr);
        return provider->ViewDirector()->GetBoostersRect();
    };
    std::function<bool()> exists = [container] { return container() != nullptr; };
    engine::Task<bool> wait = engine::WaitUntil(std::move(exists), token, timeout, source);
    const bool found = co_await wait;
    // Looked up anew instead of remembered from the wait, so the result can still be null after a
    // successful wait.
    co_return found ? container() : nullptr;
}

bool BoosterStepUtils::TryUpdatePlayerBalance(const QuarloGoodsList* goodsList,
                                              const std::string& errorLine) {
    // A refused list does not reach the goods controller, so the balances stay as they were.
    if (goodsList == nullptr || goodsList->Goods.empty()) {
        DebugLogUtils::Log(errorLine, LoggingLevel::Error);
        return false;
    }
    QO::C().Goods().SetGoods(goodsList);
    return true;
}
