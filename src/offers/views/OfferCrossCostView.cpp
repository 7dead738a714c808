/*
 * Fills a tile's crossed-out price and discount badge from one OfferModel, or hides both boxes
 * when the offer type is not Purchase. The cost becomes text in OfferTextFormat::Number, is
 * localized by the controller if there is one, and then goes into the template's format. The two
 * setters decide visibility separately, so one box can show without the other.
 */
#include "offers/views/OfferCrossCostView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/EndlessOffersController.h"
#include "offers/OfferModel.h"
#include "offers/views/OfferTextFormat.h"

namespace {

// A null container is skipped, so a template may leave either box unset.
void SetShown(engine::GameObject* container, bool shown) {
    if (container != nullptr)
        container->SetActive(shown);
}

}  // namespace

void OfferCrossCostView::Initialize(const OfferModel& offer) {
    if (offer.OfferType != OfferType::Purchase) {
        HideChildren();
        return;
    }
    SetCrossCost(offer);
    SetDiscountPercentage(offer.DiscountPercentage());
}

void OfferCrossCostView::HideChildren() {
    SetShown(_crossCostContainer.Get(), false);
    SetShown(_discountContainer.Get(), false);
}

void OfferCrossCostView::SetCrossCost(const OfferModel& offer) {
    const float crossCost = offer.CrossCost();
    // Shown again here: a tile that showed an offer without a cross cost may
    // now show one with it.
    SetShown(_crossCostContainer.Get(), crossCost > 0);
    if (crossCost <= 0)
        return;
    const std::string cost = OfferTextFormat::Number(crossCost);
    EndlessOffersController* controller = EndlessOffersController::Instance();
    // Without a controller the bare number is used, so 4.99 reads "4.99" with no currency sign. An
    // offer without a PackageId passes an empty string.
    const std::string price =
        controller != nullptr ? controller->GetLocalizedPrice(cost, offer.PackageId.value_or(""))
                              : cost;
    if (engine::Text* text = _crossCostText.Get())
        text->SetText(OfferTextFormat::FillOr(_crossCostFormat, DEFAULT_CROSS_COST_FORMAT, {price},
                                              "Offer cross cost view"));
}

void OfferCrossCostView::SetDiscountPercentage(float discountPercentage) {
    // With the default format 30 reads "30%"; at 0 or below the old text stays in the hidden box.
    SetShown(_discountContainer.Get(), discountPercentage > 0);
    if (discountPercentage <= 0)
        return;
    if (engine::Text* text = _discountText.Get())
        text->SetText(OfferTextFormat::FillOr(_discountFormat, DEFAULT_DISCOUNT_FORMAT,
                                              {OfferTextFormat::Number(discountPercentage)},
                                              "Offer discount view"));
}
