#pragma once

// A goods adapter that records each claim it is handed (OnGoodsClaimed) with
// its goods and whether it was to be animated, and each goods view asked for, and calls the claim's
// callback at once; the other operations answer nothing. Header-only, so that test_support does not
// link the contract; the test executable does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "goods/QuarloGoodsList.h"
#include "platform/contract/IGoodsGameAdapter.h"

class RecordingGoodsAdapter : public IGoodsGameAdapter {
public:
    struct Claim {
        QuarloGoodsList goods;
        bool playAnimation = false;
    };

    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override {
        populated.push_back({goods, container, std::move(location)});
        if (callback)
            callback(std::nullopt);
    }
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform*,
                        std::function<void()> callback, bool playAnimation) override {
        claims.push_back({goods, playAnimation});
        if (callback)
            callback();
    }
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string&) override {
        return std::nullopt;
    }
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                       GoodsClaimAttempt onClaimAttempt) override {
        if (onClaimAttempt)
            onClaimAttempt(false, nullptr);
    }

    std::vector<Claim> claims;
    // Each PopulateGoods, with the container and location it was given.
    struct Populated {
        QuarloGoodsList goods;
        engine::Transform* container = nullptr;
        std::optional<std::string> location;
    };
    std::vector<Populated> populated;
};
