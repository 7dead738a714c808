#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class OfferModel;

// The "25% MORE!" label of a tile: its own object shows while the offer's
// PercentageMore is above 0, also when a tile is bound again. The format may
// be set on the template; an empty or malformed one gives DEFAULT_FORMAT.
class OfferPercentageMoreView : public engine::Component {
public:
    static constexpr const char* DEFAULT_FORMAT = "{0}% MORE!";

    engine::Ref<engine::Text> _percentageText;
    std::string _textFormat = DEFAULT_FORMAT;

    void Initialize(const OfferModel& offer);
    void SetText(float percentageMore);
};
