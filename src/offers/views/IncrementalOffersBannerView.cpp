/*
 * Keeps a banner's free label in step with the current offer of the popup it leads to. Initialize
 * walks from the banner zone to its first child zone, and by that zone's template id to the shared
 * model; each redemption event then computes the label afresh. The subscription lasts until the
 * next Initialize or destruction.
 */
#include "offers/views/IncrementalOffersBannerView.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "platform/contract/IIMSGameAdapter.h"

void IncrementalOffersBannerView::Initialize(std::shared_ptr<IMSInteractionZone> bannerZone) {
    // Drops the old model before any early return below, so a banner bound to a zone without a
    // model no longer reacts to the former one.
    StopFollowing();
    _iZone = std::move(bannerZone);
    IncrementalOffersController* controller = IncrementalOffersController::Instance();
    IIMSGameAdapter* ims = controller == nullptr ? nullptr : controller->ImsGameAdapter();
    if (ims == nullptr || !_iZone || !_iZone->ChildIds() || _iZone->ChildIds()->empty())
        return;
    std::shared_ptr<IMSInteractionZone> popupZone = ims->GetIZone(_iZone->ChildIds()->front());
    if (!popupZone || !popupZone->TemplateId())
        return;
    _incrementalOfferModel = controller->GetModel(*popupZone->TemplateId());
    if (!_incrementalOfferModel)
        return;
    HandleFreeLabel();
    _incrementalOfferModel->OfferRedeemedEvent.Add(this,
                                                   &IncrementalOffersBannerView::OnOfferUpdate);
}

void IncrementalOffersBannerView::UpdateView() {
    if (_incrementalOfferModel)
        HandleFreeLabel();
}

void IncrementalOffersBannerView::OnOfferUpdate(int32_t, int32_t) {
    UpdateView();
}

// Computes the label from the model's present state and keeps nothing between calls, so it can be
// repeated freely.
void IncrementalOffersBannerView::HandleFreeLabel() {
    engine::Transform* label = FindDeepChild(&GameObject().Transform(), FREE_CONTAINER);
    if (label == nullptr || !_incrementalOfferModel)
        return;
    // Null when the model has no current offer; the label is then hidden.
    const Offer* current = _incrementalOfferModel->GetCurrentOffer();
    std::shared_ptr<IMSAction> action =
        current == nullptr
            ? nullptr
            : IMSZoneActions::ActionAt(_incrementalOfferModel->IZone.get(), current->OfferIndex());
    // A missing action counts as not a video, so the cost alone then decides.
    const bool rewardedVideo =
        action != nullptr &&
        action->Id() == IncrementalOffersController::ACTION_CLAIM_REWARDED_VIDEO;
    // A rewarded video can also cost 0, which is why the cost is not enough: cost 0 with a video
    // action hides the label, cost 0 with another action shows it.
    label->GameObject().SetActive(current != nullptr && !rewardedVideo && current->Cost() == 0);
}

engine::Transform* IncrementalOffersBannerView::FindDeepChild(engine::Transform* parent,
                                                              const char* name) {
    if (parent == nullptr)
        return nullptr;
    if (engine::Transform* direct = parent->FindChild(name))
        return direct;
    // Below the direct children the search goes depth first: a match at A/x/name is returned
    // before one at B/name when A precedes B, although the latter is nearer the root.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::Transform* found = FindDeepChild(parent->GetChild(i), name))
            return found;
    return nullptr;
}

void IncrementalOffersBannerView::Destroyed() {
    StopFollowing();
}

void IncrementalOffersBannerView::StopFollowing() {
    if (_incrementalOfferModel)
        _incrementalOfferModel->OfferRedeemedEvent.Remove(
            this, &IncrementalOffersBannerView::OnOfferUpdate);
    // Cleared so that a second call finds no model and does nothing.
    _incrementalOfferModel.reset();
}
