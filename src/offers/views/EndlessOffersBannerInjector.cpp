/*
 * Binds a banner to its chain's model, lets the base injector fill the banner, then shows or hides
 * the free label by the chain's current offer. Each redemption event repeats the label step on the
 * loaded asset. The subscription belongs to the model held at the moment, so it is removed before
 * that model is replaced, and again when the banner or the injector goes.
 */
#include "offers/views/EndlessOffersBannerInjector.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "offers/EndlessOffersController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/OfferModel.h"
#include "platform/logging/QuarloLogger.h"

// The model is shared and can outlive the injector, so its event must not keep a handler that
// points here.
EndlessOffersBannerInjector::~EndlessOffersBannerInjector() {
    Unfollow();
}

void EndlessOffersBannerInjector::Inject(QuarloIMSBannerView* bannerView,
                                         engine::GameObject* loadedAsset,
                                         std::shared_ptr<IMSInteractionZone> iZone,
                                         bool partOfScrollGroup,
                                         bool enableClickingInScrollBanner) {
    // The zone is still needed here; the base call below moves it away.
    SetEndlessOffersModel(iZone);
    IMSBannerInjector::Inject(bannerView, loadedAsset, std::move(iZone), partOfScrollGroup,
                              enableClickingInScrollBanner);
    if (_endlessOffersModel)
        HandleFreeLabel();
}

void EndlessOffersBannerInjector::SetEndlessOffersModel(
    const std::shared_ptr<IMSInteractionZone>& iZone) {
    // Has to come before the pointer is cleared, because Unfollow reaches the old event through
    // it.
    Unfollow();
    _endlessOffersModel = nullptr;
    EndlessOffersController* controller = EndlessOffersController::Instance();
    if (controller != nullptr && iZone)
        _endlessOffersModel = controller->GetEndlessOfferPopupModelFromBanner(iZone);
    // A null zone or an absent controller also ends here; a null zone is logged with an empty ID.
    if (!_endlessOffersModel) {
        QuarloLogger::Error("Endless offers banner could not find model matching iZone ID " +
                            (iZone ? iZone->Id() : std::string()));
        return;
    }
    _endlessOffersModel->OfferRedeemedEvent.Add(this, &EndlessOffersBannerInjector::OnOfferUpdate);
}

// Keeps the model pointer, so Remove runs a second time when the destructor follows
// OnBannerDestroy.
void EndlessOffersBannerInjector::Unfollow() {
    if (_endlessOffersModel)
        _endlessOffersModel->OfferRedeemedEvent.Remove(this,
                                                       &EndlessOffersBannerInjector::OnOfferUpdate);
}

// The steps are not used: the label is worked out afresh from the model's current offer.
void EndlessOffersBannerInjector::OnOfferUpdate(int32_t, int32_t) {
    UpdateView();
}

void EndlessOffersBannerInjector::UpdateView() {
    if (_endlessOffersModel)
        HandleFreeLabel();
}

void EndlessOffersBannerInjector::HandleFreeLabel() {
    engine::GameObject* asset = _loadedAsset.Get();
    if (asset == nullptr || !_endlessOffersModel)
        return;
    // Searched again on each refresh instead of being cached, so no pointer into the asset is held
    // between events.
    engine::Transform* label = FindDeepChild(&asset->Transform(), FREE_CONTAINER);
    if (label == nullptr) {
        QuarloLogger::Warn(
            "Endless offers banner injector could not find free label game object "
            "'FreeContainer'");
        return;
    }
    // A spent chain has no current offer (the model logs it): nothing is free.
    const std::shared_ptr<OfferModel> current = _endlessOffersModel->GetCurrentOffer();
    label->GameObject().SetActive(current && current->OfferType == OfferType::Bonus);
}

void EndlessOffersBannerInjector::ManageTimer() {
    ManageTimerInContainer(TIMER_CONTAINER);
}

void EndlessOffersBannerInjector::OnBannerDestroy() {
    IMSBannerInjector::OnBannerDestroy();
    Unfollow();
}

engine::Transform* EndlessOffersBannerInjector::FindDeepChild(const engine::Transform* parent,
                                                              std::string_view name) {
    return IMSUtilities::FindDeepChild(parent, name);
}
