#include "offers/views/RegisterOffersViewTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "offers/views/AvailabilityView.h"
#include "offers/views/CheckmarksTemplateView.h"
#include "offers/views/IncrementalOffersBannerView.h"
#include "offers/views/OfferView.h"
#include "offers/views/OfferViewTimelineAnimator.h"
#include "offers/views/ScrollingTemplateView.h"
#include "offers/views/SnakeTemplateView.h"
#include "offers/views/TimerView.h"

void RegisterOffersViewTypes(engine::Types& types) {
    using namespace IncrementalOffers;
    types.Component<OfferView>("IncrementalOffers.OfferView")
        .Field("backgroundImage", &OfferView::backgroundImage)
        .Field("button", &OfferView::button)
        .Field("_buttonRvContainer", &OfferView::_buttonRvContainer)
        .Field("buttonImage", &OfferView::buttonImage)
        .Field("buttonLockImage", &OfferView::buttonLockImage)
        .Field("buttonOpenImage", &OfferView::buttonOpenImage)
        .Field("buttonText", &OfferView::buttonText)
        .Field("claimedCheckmark", &OfferView::claimedCheckmark)
        .Field("discountAmount", &OfferView::discountAmount)
        .Field("externalGoodContainer", &OfferView::externalGoodContainer)
        .Field("externalGoodQuantity", &OfferView::externalGoodQuantity)
        .Field("doubleClickProtectionDuration", &OfferView::doubleClickProtectionDuration)
        .Field("goodsContainer", &OfferView::goodsContainer)
        .Field("discountBackgroundImage", &OfferView::discountBackgroundImage);
    types.Component<OfferViewTimelineAnimator>("IncrementalOffers.OfferViewTimelineAnimator");
    types.Component<AvailabilityView>("IncrementalOffers.AvailabilityView")
        .Field("availabilityImage", &AvailabilityView::availabilityImage)
        .Field("availabilityText", &AvailabilityView::availabilityText);
    types.Component<TimerView>("IncrementalOffers.TimerView")
        .Field("timerImage", &TimerView::timerImage)
        .Field("timerText", &TimerView::timerText);
    types.Component<IncrementalOffersBannerView>("IncrementalOffersBannerView");
    types.Component<CheckmarksTemplateView>("IncrementalOffers.CheckmarksTemplateView")
        .Field("claimedOffersVisuallyLocked", &CheckmarksTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &CheckmarksTemplateView::offerViewsContainer)
        .Field("resetAnimDuration", &CheckmarksTemplateView::resetAnimDuration);
    types.Component<ScrollingTemplateView>("IncrementalOffers.ScrollingTemplateView")
        .Field("claimedOffersVisuallyLocked", &ScrollingTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &ScrollingTemplateView::offerViewsContainer)
        .Field("punchStrength", &ScrollingTemplateView::punchStrength)
        .Field("scrollingDuration", &ScrollingTemplateView::scrollingDuration)
        .Field("scrollView", &ScrollingTemplateView::scrollView);
    types.Component<SnakeTemplateView>("IncrementalOffers.SnakeTemplateView")
        .Field("claimedOffersVisuallyLocked", &SnakeTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &SnakeTemplateView::offerViewsContainer);
}
