#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "goods/QuarloGoodsList.h"

class IMSInteractionZone;

// How a feature module shows goods through its host: views of a goods
// list, claimed goods flying to their balances, the good's icon in the text
// sprite sheet, and exchanges paid for by an in-app-message action. The
// callbacks are one-shot, may be empty, and run at once or later on the
// main thread.
class IGoodsGameAdapter {
public:
    // The nodes of the views built, or none (the platform passes none).
    using GoodsViewNodes = std::optional<std::vector<engine::Ref<engine::Transform>>>;
    using GoodsPopulated = std::function<void(GoodsViewNodes views)>;
    // Success, and the goods received (null when none; valid during the call).
    using GoodsClaimAttempt = std::function<void(bool success, const QuarloGoodsList* goods)>;

    virtual ~IGoodsGameAdapter() = default;

    // 1. Builds one view per good under `container`, then calls back.
    // `location` labels the calling screen ("BuyPage", "IMSPO",
    // "PurchaseSuccess") or is none.
    virtual void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                               GoodsPopulated callback, std::optional<std::string> location) = 0;
    // 2. Shows claimed goods (flying to their balances when playAnimation),
    // then calls back.
    virtual void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                                std::function<void()> callback, bool playAnimation) = 0;
    // 3. The good's icon index in the text sprite sheet; none when it has none.
    virtual std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& goodTypeCode) = 0;
    // 4. Exchanges goods for the zone's action parameter and calls back with
    // the outcome.
    virtual void ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                               int32_t eventId, GoodsClaimAttempt onClaimAttempt) = 0;

protected:
    IGoodsGameAdapter() = default;
};
