#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/IGetOptInUpdates.h"

namespace engine {
class Text;
}

// The opt-in counter of the lava mission: the number of players joined, a
// slash and the number the count climbs to ("37/100", amounts abbreviated
// from 10,000). The lava template sets it before the opt-in and hands it to
// the MissionOptInHandler that runs the count; its own view derives from
// this one to reveal opponents as the count climbs.
class MissionOptInView : public engine::Component, public IGetOptInUpdates {
public:
    // Template field; may be unset (nothing shown).
    engine::Ref<engine::Text> _countText;

    // Shows currentNumber of startingPlayersAmount.
    void Initialize(int32_t startingPlayersAmount, int32_t currentNumber);

    // With data, SetViewWithOptInData; without, nothing.
    void OnOptInUpdate(OptInUpdateData* optInUpdateData) override;
    // True while the view object exists.
    bool IsValid() override;
    // Shows the data's current number of its target.
    virtual void SetViewWithOptInData(const OptInUpdateData& optInUpdateData);
    // FormatAmount of each number, joined by "/".
    virtual std::string GetCountText(int32_t currentNumber, int32_t maxNumber);

private:
    void Show(const std::string& text);
};
