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
//
// It ends the popup one of two ways: Close (the close button, a manual close)
// or its destruction by anything else, which tells the controller that the
// popup went without a manual close. Either tells the controller once.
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

    // A manual close: the controller closes the popup.
    void Close();
    bool ClosedManually() const { return closedManually; }

protected:
    // Binds the close button (the Button on closeButtonImage's object) in
    // code: copies of a template drop the listeners it names.
    void Start() override;
    void Destroyed() override;

private:
    std::shared_ptr<IncrementalOffer> model;
    bool closedManually = false;
};
