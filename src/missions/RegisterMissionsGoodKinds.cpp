/*
 * Looks the mission token's code up first and registers a new GoodMissionToken only when none is
 * found.
 */
#include "missions/RegisterMissionsGoodKinds.h"

#include <memory>

#include "goods/QuarloGoodKinds.h"
#include "missions/model/GoodMissionToken.h"

bool RegisterMissionsGoodKinds() {
    if (QuarloGoodKinds::Find(GoodMissionToken::CODE) != nullptr)
        return true;
    return QuarloGoodKinds::Register(std::make_unique<GoodMissionToken>());
}
