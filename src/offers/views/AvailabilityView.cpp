/*
 * Shows how many cycles an offer has left and follows the count through the model's
 * OnFullOffersCycleCompleted. InitializeModel moves the subscription from the old model to the new
 * one, and Disabled drops it.
 */
#include "offers/views/AvailabilityView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/views/SkinUtils.h"

namespace IncrementalOffers {

void AvailabilityView::InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                                  std::shared_ptr<const engine::Font> fontAsset,
                                  std::shared_ptr<const engine::Material> fontMaterial) {
    SkinImage(availabilityImage.Get(), atlas.get(), "available_bg", true);
    SkinText(availabilityText.Get(), fontAsset, fontMaterial);
}

void AvailabilityView::InitializeModel(std::shared_ptr<IncrementalOffer> offer) {
    // Must precede the replacement: the old model would otherwise go on calling this view, and
    // passing the same model again would subscribe twice.
    if (model)
        model->OnFullOffersCycleCompleted.Remove(this, &AvailabilityView::UpdateAvailability);
    model = std::move(offer);
    // Just the -1 marker hides the counter; 0 cycles left still shows, as in "Available 0/3".
    if (!model || model->RemainingCycles == IncrementalOffer::NO_USE_LIMIT_ERROR) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    UpdateAvailability(model->RemainingCycles);
    model->OnFullOffersCycleCompleted.Add(this, &AvailabilityView::UpdateAvailability);
}

void AvailabilityView::UpdateAvailability(int32_t usageCount) {
    engine::Text* text = availabilityText.Get();
    if (text == nullptr || !model)
        return;
    // Uses the argument, not model->RemainingCycles, because FollowCycles raises the event before
    // it stores the new count.
    text->SetText("Available " + std::to_string(usageCount) + "/" +
                  std::to_string(model->UseLimit()));
}

void AvailabilityView::Disabled() {
    if (model)
        model->OnFullOffersCycleCompleted.Remove(this, &AvailabilityView::UpdateAvailability);
}

}  // namespace IncrementalOffers
