/*
 * Runs an endless offer popup in which tile i shows offer i and several tiles can open at once.
 * The list of locked indexes carries state from one redemption to the next: the flow compares it
 * with the offers' present states to find which ones have just become Awaiting, and refreshes it
 * only afterwards. The flow's four animation steps run strictly one after another, and the view
 * may be destroyed during each of them.
 */
#include "offers/views/OnePlusTemplateView.h"

#include <vector>

#include "engine/tasks/WhenAll.h"
#include "offers/EndlessOffersModel.h"
#include "offers/views/EndlessOffersOfferView.h"

using EndlessOffers::OfferState;
using EndlessOffers::OfferView;

void OnePlusTemplateView::PopulateOffers(const std::shared_ptr<EndlessOffersModel>& model) {
    BaseTemplateView::PopulateOffers(model);
    if (!model)
        return;
    for (std::size_t i = 0; i < model->OffersList.size(); ++i)
        if (model->OffersList[i] && model->OffersList[i]->State == OfferState::Locked)
            _lockedOfferViewsIndexes.push_back(static_cast<int32_t>(i));
}

void OnePlusTemplateView::SetLockedOfferViewIndexes() {
    _lockedOfferViewsIndexes.clear();
    if (!_endlessOffersModel)
        return;
    for (const auto& offer : _endlessOffersModel->OffersList)
        if (offer && offer->State == OfferState::Locked)
            _lockedOfferViewsIndexes.push_back(offer->ActionIndex);
}

engine::Task<void> OnePlusTemplateView::AnimateMoveToNextOffer(int32_t) {
    if (!_endlessOffersModel)
        co_return;
    std::vector<engine::Task<void>> opening;
    const auto& offers = _endlessOffersModel->OffersList;
    // An offer opens here if it was in the locked list and its state is now Awaiting. With 1, 2
    // and 3 listed and only 1 and 2 now Awaiting, tiles 1 and 2 open together and 3 stays shut.
    for (int32_t index : _lockedOfferViewsIndexes) {
        if (index < 0 || index >= static_cast<int32_t>(offers.size()))
            continue;
        const auto& offer = offers[static_cast<std::size_t>(index)];
        if (!offer || offer->State != OfferState::Awaiting)
            continue;
        if (OfferView* view = ViewAt(index))
            opening.push_back(view->TriggerAnimation(OfferState::Awaiting));
    }
    auto all = engine::WhenAll(opening);
    co_await all;
}

engine::Task<void> OnePlusTemplateView::UpdateOfferViews() {
    if (!_endlessOffersModel)
        co_return;
    std::vector<engine::Task<void>> updates;
    const auto& offers = _endlessOffersModel->OffersList;
    // Stops at the shorter of the two arrays: five tiles and three offers give three updates.
    for (std::size_t i = 0; i < _offerViewsArray.size() && i < offers.size(); ++i)
        if (OfferView* view = _offerViewsArray[i].Get())
            updates.push_back(view->UpdateView(offers[i], false));
    auto all = engine::WhenAll(updates);
    co_await all;
}

bool OnePlusTemplateView::ShouldClosePopup() const {
    if (!_endlessOffersModel)
        return true;
    // A null entry counts as unclaimed and keeps the popup open.
    for (const auto& offer : _endlessOffersModel->OffersList)
        if (!offer || offer->State != OfferState::Claimed)
            return false;
    return true;
}

engine::Task<void> OnePlusTemplateView::AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                                       int32_t nextOfferStep) {
    // Checked after each wait, before members are touched again.
    engine::Ref<OnePlusTemplateView> self(this);
    SetCloseButtonActive(false);
    SetActionButtonActive(false);
    auto redeeming = AnimateRedeemCurrentOffer(redeemedOfferStep);
    co_await redeeming;
    if (!self)
        co_return;
    auto filling = AnimateProgressBar();
    co_await filling;
    if (!self)
        co_return;
    auto opening = AnimateMoveToNextOffer(nextOfferStep);
    co_await opening;
    if (!self)
        co_return;
    auto updating = UpdateOfferViews();
    co_await updating;
    if (!self)
        co_return;
    SetCloseButtonActive(true);
    RefreshButtons();
    // Must follow AnimateMoveToNextOffer, since a list rebuilt earlier would already lack the
    // offers just unlocked and no tile would open.
    SetLockedOfferViewIndexes();
    InvokeFlowCompletedEvent();
}
