/*
 * Finds a lava setting by scanning fake goods for an id, and gives the user id text that the lava
 * storage keys end in.
 */
#include "missions/model/lava/LavaMissionConfig.h"

#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodFake.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/contract/IGeneralGameAdapter.h"

std::optional<int64_t> LavaMissionConfig::FakeGoodQuantity(const QuarloGoodsList& goods,
                                                           int32_t id) {
    for (const GoodFake* fake : goods.GetGoodsOfType<GoodFake>()) {
        if (fake->ID == id)
            return fake->Quantity;
    }
    // A missing id stays distinct from a good whose quantity is 0.
    return std::nullopt;
}

std::string LavaMissionConfig::UserIdText() {
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    // The controller is tested first, since the adapter is read through it.
    if (!controller || !controller->GeneralGameAdapter)
        return "0";
    return std::to_string(controller->GeneralGameAdapter->GetUserData().ID);
}
