#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/EndlessOffersIModelReceiver.h"

namespace engine {
class Text;
}

namespace EndlessOffers {

// The counter of an endless chain's cycles: cycles left of the cycles its use
// limit allows, in the template's format or "Available {0}/{1}". Hidden when
// the zone has no use limit; follows the chain's cycle changes until
// disabled.
class AvailabilityView : public engine::Component, public IModelReceiver {
public:
    static constexpr const char* AVAILABILITY_FORMAT = "Available {0}/{1}";

    engine::Ref<engine::Text> _availabilityText;
    std::string _textFormat;

    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    void UpdateAvailability(int32_t usageCount);

protected:
    void Disabled() override;

private:
    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
};

}  // namespace EndlessOffers
