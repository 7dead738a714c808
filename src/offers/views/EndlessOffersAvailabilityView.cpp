/*
 * Keeps a text in step with the cycles left in an endless chain. Binding a model decides whether
 * the object is shown, writes the first count and then subscribes, so each completed cycle
 * rewrites the text until the view is disabled.
 */
#include "offers/views/EndlessOffersAvailabilityView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/OfferTextFormat.h"

namespace EndlessOffers {

void AvailabilityView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    // Leaves the previous chain first, so binding again neither doubles the handler nor lets an
    // old chain write here.
    if (_endlessOffersModel)
        _endlessOffersModel->OnFullOffersCycleCompleted.Remove(
            this, &AvailabilityView::UpdateAvailability);
    _endlessOffersModel = std::move(endlessOffersModel);
    if (!_endlessOffersModel ||
        _endlessOffersModel->RemainingCycles == EndlessOffersModel::NO_USE_LIMIT_ERROR) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    // The event reports later changes only, so the first count is written directly.
    UpdateAvailability(_endlessOffersModel->RemainingCycles);
    _endlessOffersModel->OnFullOffersCycleCompleted.Add(this,
                                                        &AvailabilityView::UpdateAvailability);
}

void AvailabilityView::UpdateAvailability(int32_t usageCount) {
    engine::Text* text = _availabilityText.Get();
    if (text == nullptr || !_endlessOffersModel)
        return;
    // With 2 cycles left of 5, AVAILABILITY_FORMAT reads "Available 2/5".
    text->SetText(OfferTextFormat::FillOr(
        _textFormat, AVAILABILITY_FORMAT,
        {std::to_string(usageCount), std::to_string(_endlessOffersModel->UseLimit())},
        "Endless offers availability view"));
}

// The model stays bound here; only InitializeModel subscribes again.
void AvailabilityView::Disabled() {
    if (_endlessOffersModel)
        _endlessOffersModel->OnFullOffersCycleCompleted.Remove(
            this, &AvailabilityView::UpdateAvailability);
}

}  // namespace EndlessOffers
