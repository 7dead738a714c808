/*
 * Reacts to added goods by loading the battle pass progress again. Initialize starts a task that
 * waits for the controller and then stores a subscription in the shared Wiring; from there each
 * qualifying list starts a refresh task of its own. A refresh fetches first and raises the model's
 * two events only afterwards, so their listeners run after the reply.
 */
#include "lobby/manager/BattlePassEventsConnector.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/events/Event.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCrown.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"

// Lives as long as the connector or the waiting task holds it; the subscription ends with it.
struct BattlePassEventsConnector::Wiring {
    engine::ScopedSubscription goodsAdded;
};

BattlePassEventsConnector::BattlePassEventsConnector() : m_wiring(std::make_shared<Wiring>()) {}

BattlePassEventsConnector::~BattlePassEventsConnector() = default;

void BattlePassEventsConnector::Initialize() {
    engine::Forget(WaitAndSubscribe(m_wiring), "BattlePassEventsConnector");
}

engine::Task<void> BattlePassEventsConnector::WaitAndSubscribe(std::shared_ptr<Wiring> wiring) {
    auto controllerReady =
        engine::WaitUntil([] { return QuarloBattlePassController::Instance() != nullptr; });
    co_await controllerReady;
    // The goods controller is made on first access, so it exists by now.
    wiring->goodsAdded = QO::C().Goods().OnGoodsAdd.AddScoped(
        [](const QuarloGoodsList* addedGoods) { UpdateBattlePassOnGoodsAdd(addedGoods); });
}

void BattlePassEventsConnector::UpdateBattlePassOnGoodsAdd(const QuarloGoodsList* addedGoods) {
    if (addedGoods == nullptr || addedGoods->GetGoodsOfType<GoodCrown>().empty())
        return;
    // A copy: the list handed to OnGoodsAdd belongs to its caller.
    engine::Forget(RefreshBattlePass(std::make_shared<const QuarloGoodsList>(*addedGoods)),
                   "BattlePassEventsConnector.RefreshBattlePass");
}

engine::Task<void> BattlePassEventsConnector::RefreshBattlePass(
    std::shared_ptr<const QuarloGoodsList> addedGoods) {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    // The handler is public and may be called before a controller exists; the refresh then ends
    // without raising either event.
    if (controller == nullptr)
        co_return;
    auto progress = controller->SendBattlePassGetUserPlanProgressCommand();
    co_await progress;
    BattlePassModel& model = BattlePassModel::Instance();
    model.OnRefreshModel.Invoke();
    model.OnGoodsAdded.Invoke(*addedGoods);
}
