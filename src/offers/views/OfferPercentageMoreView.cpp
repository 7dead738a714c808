/*
 * Shows or hides its own object by the offer's PercentageMore and, when shown, writes the number
 * through the template's format.
 */
#include "offers/views/OfferPercentageMoreView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/OfferModel.h"
#include "offers/views/OfferTextFormat.h"

void OfferPercentageMoreView::Initialize(const OfferModel& offer) {
    const float percentageMore = offer.PercentageMore();
    // Set on each bind in both directions; at 0 or below the label keeps its old text while
    // hidden.
    GameObject().SetActive(percentageMore > 0);
    if (percentageMore > 0)
        SetText(percentageMore);
}

void OfferPercentageMoreView::SetText(float percentageMore) {
    if (engine::Text* text = _percentageText.Get())
        text->SetText(OfferTextFormat::FillOr(_textFormat, DEFAULT_FORMAT,
                                              {OfferTextFormat::Number(percentageMore)},
                                              "Offer percentage more view"));
}
