#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "offers/ISkinReceiver.h"
#include "offers/IncrementalOffersIModelReceiver.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace IncrementalOffers {

// The counter of an offer's cycles: "Available 2/3" (cycles left of the
// cycles the use limit allows). Hidden when the zone has no use limit.
class AvailabilityView : public engine::Component, public IModelReceiver, public ISkinReceiver {
public:
    static constexpr const char* AVAILABILITY_FORMAT = "Available {0}/{1}";

    engine::Ref<engine::Image> availabilityImage;
    engine::Ref<engine::Text> availabilityText;

    void InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                    std::shared_ptr<const engine::Font> fontAsset,
                    std::shared_ptr<const engine::Material> fontMaterial) override;
    void InitializeModel(std::shared_ptr<IncrementalOffer> offer) override;
    void UpdateAvailability(int32_t usageCount);

protected:
    void Disabled() override;

private:
    std::shared_ptr<IncrementalOffer> model;
};

}  // namespace IncrementalOffers
