#pragma once

#include <cstdint>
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

// The time left until the offer expires, in full unit words, refreshed on
// each of the model's remaining-time changes (the controller raises one a
// frame). Hidden when the zone has no view limit.
class TimerView : public engine::Component, public IModelReceiver, public ISkinReceiver {
public:
    engine::Ref<engine::Image> timerImage;
    engine::Ref<engine::Text> timerText;

    void InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                    std::shared_ptr<const engine::Font> fontAsset,
                    std::shared_ptr<const engine::Material> fontMaterial) override;
    void InitializeModel(std::shared_ptr<IncrementalOffer> offer) override;
    void SetTimerText(int64_t remainingTime);

protected:
    void Disabled() override;

private:
    std::shared_ptr<IncrementalOffer> model;
};

}  // namespace IncrementalOffers
