/*
 * Hands a card count to the model and the view alike, after dropping one above the maximum before
 * either sees it.
 */
#include "gondel/presentation/table/GondelFloatingDeckPresenter.h"

#include <memory>

void GondelFloatingDeckPresenter::UpdateFloatingDeckNumber(int32_t number) {
    // The maximum itself passes: with 3 set, 3 is shown and 4 changes nothing.
    if (number > _maxAmountToPresent)
        return;
    if (Model)
        Model->NumberOfCards = number;
    if (GondelFloatingDeckView* view = View.Get())
        view->UpdateNumberOfCards(number);
}

void GondelFloatingDeckPresenter::InitModel() {
    Model = std::make_shared<GondelFloatingDeckModel>();
}
