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

// The root view of the incremental offers popup: the place that claimed and
// bought goods fly into while the offer's steps are shown. It holds the
// offer's model, and takes the popup's frame art from a skin: the header
// ("main_header"), the close button ("close_button") and the background
// ("popup_bg", drawn whole and in its own proportions), each sized to its
// sprite, and the skin's font on the call to action. A reference left empty
// is skipped, and so is a sprite the atlas lacks.
class IncrementalOffersView : public engine::Component,
                              public IncrementalOffers::IModelReceiver,
                              public ISkinReceiver {
public:
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Image> closeButtonImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> callToActionText;

    void InitializeModel(std::shared_ptr<IncrementalOffer> offer) override;
    void InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                    std::shared_ptr<const engine::Font> fontAsset,
                    std::shared_ptr<const engine::Material> fontMaterial) override;

    const std::shared_ptr<IncrementalOffer>& Model() const { return model; }

private:
    std::shared_ptr<IncrementalOffer> model;
};
