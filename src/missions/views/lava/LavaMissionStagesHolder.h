#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/lava/LavaStageView.h"
#include "platform/common/SerializedDictionary.h"

// The lava template's stage layouts, one per round length (number of steps).
class LavaMissionStagesHolder : public engine::Component {
public:
    // Template field: number of steps -> its layout.
    SerializedDictionary<int32_t, engine::Ref<LavaStageView>> _stages;

    // The layout for that number of steps, or null (none authored, or gone).
    LavaStageView* GetStage(int32_t stepsAmount) const {
        const auto found = _stages.find(stepsAmount);
        return found != _stages.end() ? found->second.Get() : nullptr;
    }
};
