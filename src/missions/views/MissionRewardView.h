#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/IMissionView.h"

namespace engine {
class Transform;
}
class IGoodsGameAdapter;

// Shows the mission's own reward in goodsView through the mission
// controller's goods adapter.
class MissionRewardView : public engine::Component, public IMissionView {
public:
    static constexpr const char* MISSION_REWARD_LOCATION = "MissionRewardView";

    // Template field: the container of the goods widgets.
    engine::Ref<engine::Transform> goodsView;

    // Nothing without a mission; a mission without a reward shows none.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;

protected:
    // The controller's goods adapter, or null.
    static IGoodsGameAdapter* Goods();
};
