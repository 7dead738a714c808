/*
 * Connects a popup's chain with the template view that animates it. Binding subscribes to the
 * template's completion event, whose flag says whether to close; a true flag leads to Close, which
 * unsubscribes and then hands the chain to the controller. Destruction unsubscribes as well.
 */
#include "offers/views/EndlessOffersView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "offers/EndlessOffersController.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"

void EndlessOffersView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    _endlessOffersModel = std::move(endlessOffersModel);
    // Must run before _template is reassigned, because Unfollow reaches the old template through
    // that field.
    Unfollow();
    _template = GameObject().GetComponentInChildren<EndlessOffers::BaseTemplateView>(
        engine::IncludeInactive::Yes);
    if (EndlessOffers::BaseTemplateView* shown = _template.Get())
        shown->AnimationFlowCompletedEvent.Add(this, &EndlessOffersView::CheckIfPopupShouldClose);
}

void EndlessOffersView::CheckIfPopupShouldClose(bool shouldClose) {
    if (shouldClose)
        Close();
}

void EndlessOffersView::Close() {
    // Done first, so a later completion event no longer reaches this view.
    Unfollow();
    if (EndlessOffersController* controller = EndlessOffersController::Instance())
        controller->Close(_endlessOffersModel, true);
}

void EndlessOffersView::Unfollow() {
    if (EndlessOffers::BaseTemplateView* shown = _template.Get())
        shown->AnimationFlowCompletedEvent.Remove(this,
                                                  &EndlessOffersView::CheckIfPopupShouldClose);
}

void EndlessOffersView::Destroyed() {
    Unfollow();
}
