/*
 * Dresses the offer popup from a skin and reports the popup's end to the controller.
 * InitializeModel supplies the model that both Close and Destroyed pass on, and the closedManually
 * flag they share settles which of them makes the report.
 */
#include "offers/IncrementalOffersView.h"

#include <utility>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffersController.h"

namespace {

void Skin(engine::Image* image, const engine::SpriteAtlas& atlas, const char* spriteName) {
    if (image == nullptr)
        return;
    std::shared_ptr<const engine::Sprite> sprite = atlas.GetSprite(spriteName);
    if (!sprite)
        return;
    // The native size comes from the image's current sprite, so the sprite has to be set first.
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

}  // namespace

void IncrementalOffersView::InitializeModel(std::shared_ptr<IncrementalOffer> offer) {
    model = std::move(offer);
}

void IncrementalOffersView::InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                                       std::shared_ptr<const engine::Font> fontAsset,
                                       std::shared_ptr<const engine::Material> fontMaterial) {
    if (atlas) {
        Skin(headerImage.Get(), *atlas, "main_header");
        Skin(closeButtonImage.Get(), *atlas, "close_button");
        // The sprite is looked up before the type and aspect are touched, so a background the
        // atlas has no art for keeps its own drawing mode.
        if (engine::Image* background = backgroundImage.Get();
            background != nullptr && atlas->GetSprite("popup_bg")) {
            background->SetType(engine::Image::ImageType::Simple);
            background->SetPreserveAspect(true);
            Skin(background, *atlas, "popup_bg");
        }
    }
    if (engine::Text* text = callToActionText.Get()) {
        if (fontAsset)
            text->SetFont(std::move(fontAsset));
        if (fontMaterial)
            text->SetSharedMaterial(std::move(fontMaterial));
    }
}

void IncrementalOffersView::Close() {
    if (closedManually)
        return;
    // Set before the controller is called: if closing destroys this view, Destroyed sees the flag
    // and stays silent. Further clicks also stop at the check above.
    closedManually = true;
    if (IncrementalOffersController* controller = IncrementalOffersController::Instance())
        controller->Close(model, true);
}

void IncrementalOffersView::Start() {
    engine::Image* close = closeButtonImage.Get();
    engine::Button* button =
        close == nullptr ? nullptr : close->GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        return;
    // The listener holds a Ref instead of a bare this, so a click that arrives after the view is
    // gone finds null.
    engine::Ref<IncrementalOffersView> self(this);
    button->OnClick().AddListener([self] {
        if (IncrementalOffersView* view = self.Get())
            view->Close();
    });
}

void IncrementalOffersView::Destroyed() {
    // A view that was never bound to a model has nothing to report. IsInitialized is asked first
    // because Instance logs an Error when there is no controller.
    if (closedManually || !model || !IncrementalOffersController::IsInitialized())
        return;
    IncrementalOffersController::Instance()->Close(model, false);
}
