#include "offers/IncrementalOffersView.h"

#include <utility>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace {

void Skin(engine::Image* image, const engine::SpriteAtlas& atlas, const char* spriteName) {
    if (image == nullptr)
        return;
    std::shared_ptr<const engine::Sprite> sprite = atlas.GetSprite(spriteName);
    if (!sprite)
        return;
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
