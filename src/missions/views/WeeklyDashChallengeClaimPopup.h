#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "platform/common/SerializedDictionary.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The claim popup of a weekly challenge: its goods go to the holder laid out
// for their number, then the popup plays its entry. The base's comet and
// close behaviour stay.
class WeeklyDashChallengeClaimPopup : public ChallengeClaimPopup {
public:
    static constexpr const char* ENTER_TRIGGER = "Enter";

    // Template fields. The holders by number of goods; the authored order
    // (keyData) is the order of the choice.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _defaultGoodsHolder;
    SerializedDictionary<int32_t, engine::Ref<engine::Transform>> _rewardsAmountToGoodsHolder;

    // An empty goods list logs an Error line and shows none; "Enter" fires
    // either way.
    void InitView(std::shared_ptr<QuarloChallengeModel> challenge,
                  const QuarloGoodsList& challengeGoodsList) override;
    // The holder of the first key at or above the number of goods, else of
    // the last key below it, else the default one.
    engine::Transform* SetGoods(const QuarloGoodsList& goodsList);
};
