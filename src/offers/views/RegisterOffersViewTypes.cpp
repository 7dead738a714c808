/*
 * Ties the offer view classes to the names they are registered under, and their data members to
 * field names that object templates can set. The first function registers the incremental offers'
 * types and ends by calling the second, which registers the endless ones. Six class names,
 * OfferView among them, exist in both families, and the prefix in the registered name tells them
 * apart. The compiler checks the member pointers but not the strings, so a renamed member stops
 * the build here while a mistyped string does not.
 */
#include "offers/views/RegisterOffersViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/views/ChallengeClaimView.h"
#include "offers/views/AvailabilityView.h"
#include "offers/views/CheckmarksTemplateView.h"
#include "offers/views/EndlessOffersAvailabilityView.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "offers/views/EndlessOffersOfferViewTimelineAnimator.h"
#include "offers/views/EndlessOffersProgressBarView.h"
#include "offers/views/EndlessOffersRewardsOverlayView.h"
#include "offers/views/EndlessOffersScrollingTemplateView.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "offers/views/EndlessOffersTimerView.h"
#include "offers/views/EndlessOffersView.h"
#include "offers/views/IncrementalOffersBannerView.h"
#include "offers/views/IncrementalOffersMissionProgressView.h"
#include "offers/views/OfferButtonView.h"
#include "offers/views/OfferCrossCostView.h"
#include "offers/views/OfferPercentageMoreView.h"
#include "offers/views/OfferView.h"
#include "offers/views/OfferViewTimelineAnimator.h"
#include "offers/views/OnePlusTemplateView.h"
#include "offers/views/ScrollingTemplateView.h"
#include "offers/views/SnakeTemplateView.h"
#include "offers/views/SnakeTemplateWithMission.h"
#include "offers/views/TimerView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/SliderUltimateProgressBar.h"

// The using directive ends with this function, so unqualified names such as OfferView mean the
// IncrementalOffers classes here, while the endless function below spells out its namespace.
void RegisterOffersViewTypes(engine::Types& types) {
    using namespace IncrementalOffers;
    // Each field string repeats its member's name exactly, leading underscore included, as
    // "_buttonRvContainer" shows beside "button". A template must use the same spelling.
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
    // Registered by name alone, with no fields to set. The endless class of the same name takes
    // ten.
    types.Component<OfferViewTimelineAnimator>("IncrementalOffers.OfferViewTimelineAnimator");
    types.Component<AvailabilityView>("IncrementalOffers.AvailabilityView")
        .Field("availabilityImage", &AvailabilityView::availabilityImage)
        .Field("availabilityText", &AvailabilityView::availabilityText);
    types.Component<TimerView>("IncrementalOffers.TimerView")
        .Field("timerImage", &TimerView::timerImage)
        .Field("timerText", &TimerView::timerText);
    // This name carries no "IncrementalOffers." prefix, unlike its neighbours, so a lookup has to
    // use the bare class name.
    types.Component<IncrementalOffersBannerView>("IncrementalOffersBannerView");
    // The four incremental templates each list claimedOffersVisuallyLocked and offerViewsContainer
    // themselves, with no helper like EndlessTemplateFields. A further field shared by all of them
    // has to be added to all four chains.
    types.Component<CheckmarksTemplateView>("IncrementalOffers.CheckmarksTemplateView")
        .Field("claimedOffersVisuallyLocked", &CheckmarksTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &CheckmarksTemplateView::offerViewsContainer)
        .Field("resetAnimDuration", &CheckmarksTemplateView::resetAnimDuration);
    // offerViewsContainer is declared in a base class, so its member pointer has the base's type
    // even when written through ScrollingTemplateView, and Field has to accept that. The class
    // starts punchStrength at 2.5 and scrollingDuration at 1 second.
    types.Component<ScrollingTemplateView>("IncrementalOffers.ScrollingTemplateView")
        .Field("claimedOffersVisuallyLocked", &ScrollingTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &ScrollingTemplateView::offerViewsContainer)
        .Field("punchStrength", &ScrollingTemplateView::punchStrength)
        .Field("scrollingDuration", &ScrollingTemplateView::scrollingDuration)
        .Field("scrollView", &ScrollingTemplateView::scrollView);
    // The snake's animator and tile count are not fields: Initialize takes the animator from the
    // template's own object and counts the tiles under the container. An unset container is
    // allowed, because Initialize then falls back to the template's own transform.
    types.Component<SnakeTemplateView>("IncrementalOffers.SnakeTemplateView")
        .Field("claimedOffersVisuallyLocked", &SnakeTemplateView::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &SnakeTemplateView::offerViewsContainer);
    // The snake joined to a mission, and its mission panel.
    types.Component<SnakeTemplateWithMission>("IncrementalOffers.SnakeTemplateWithMission")
        .Field("claimedOffersVisuallyLocked",
               &SnakeTemplateWithMission::claimedOffersVisuallyLocked)
        .Field("offerViewsContainer", &SnakeTemplateWithMission::offerViewsContainer)
        .Field("goodTypeCode", &SnakeTemplateWithMission::goodTypeCode)
        .Field("goodId", &SnakeTemplateWithMission::goodId)
        .Field("missionProgressView", &SnakeTemplateWithMission::missionProgressView)
        .Field("claimView", &SnakeTemplateWithMission::claimView)
        .Field("missionGoodEntryTrigger", &SnakeTemplateWithMission::missionGoodEntryTrigger);
    using MissionPanel = IncrementalOffersMissionProgressView;
    // The alias shortens only the C++ side. The registered name stays the full class name, so
    // changing the alias does not affect templates.
    types.Component<MissionPanel>("IncrementalOffers.IncrementalOffersMissionProgressView")
        .Field("_animator", &MissionPanel::_animator)
        .Field("_challengeSwapIn", &MissionPanel::_challengeSwapIn)
        .Field("_challengeSwapOut", &MissionPanel::_challengeSwapOut)
        .Field("_currentChallengeIcon", &MissionPanel::_currentChallengeIcon)
        .Field("_currentChallengeText", &MissionPanel::_currentChallengeText)
        .Field("_missionProgressBar", &MissionPanel::_missionProgressBar)
        .Field("_missionProgressText", &MissionPanel::_missionProgressText)
        .Field("_progressUpdateDuration", &MissionPanel::_progressUpdateDuration)
        .Field("progressAnimationGoodContainer", &MissionPanel::progressAnimationGoodContainer)
        .Field("challengeRewardsContainer", &MissionPanel::challengeRewardsContainer)
        .Field("secondsDelayBeforeChestEntry", &MissionPanel::secondsDelayBeforeChestEntry);
    // Registers the endless types as well, so one call to this function covers both families.
    RegisterEndlessOffersViewTypes(types);
}

namespace {

// The fields every endless template shares, on the registration of T.
template <typename T>
engine::TypeBuilder<T> EndlessTemplateFields(engine::TypeBuilder<T> builder) {
    // The chain's result is dropped and the builder itself is returned, so Field has to record its
    // entry through the builder it is called on. The members are named through T, which makes the
    // compiler check that each template type really has all four.
    builder.Field("_offerViewsArray", &T::_offerViewsArray)
        .Field("_progressBarView", &T::_progressBarView)
        .Field("rewardsOverlayView", &T::rewardsOverlayView)
        .Field("_closeButton", &T::_closeButton);
    // Handing the builder back lets the caller chain the fields that only its own type has.
    return builder;
}

}  // namespace

// RegisterOffersViewTypes already calls this, so a caller that uses both would register each of
// these types twice. The alias E keeps the endless classes visibly apart from the incremental ones
// of the same name. Classes written without E, such as OfferButtonView, are registered without a
// prefix too.
void RegisterEndlessOffersViewTypes(engine::Types& types) {
    namespace E = EndlessOffers;
    types.Component<OfferButtonView>("OfferButtonView")
        .Field("_doubleClickProtection", &OfferButtonView::_doubleClickProtection)
        .Field("_costText", &OfferButtonView::_costText)
        .Field("_exchangeGoodTextIcon", &OfferButtonView::_exchangeGoodTextIcon);
    // Two groups of the same shape, a container, a text and a format, one for the crossed cost and
    // one for the discount. Each group can be set independently of the other.
    types.Component<OfferCrossCostView>("OfferCrossCostView")
        .Field("_crossCostContainer", &OfferCrossCostView::_crossCostContainer)
        .Field("_crossCostText", &OfferCrossCostView::_crossCostText)
        .Field("_crossCostFormat", &OfferCrossCostView::_crossCostFormat)
        .Field("_discountContainer", &OfferCrossCostView::_discountContainer)
        .Field("_discountText", &OfferCrossCostView::_discountText)
        .Field("_discountFormat", &OfferCrossCostView::_discountFormat);
    types.Component<OfferPercentageMoreView>("OfferPercentageMoreView")
        .Field("_percentageText", &OfferPercentageMoreView::_percentageText)
        .Field("_textFormat", &OfferPercentageMoreView::_textFormat);
    // The endless tile has four separate button fields where the incremental tile has a single
    // button, so a template made for one family cannot serve the other by changing the type name
    // alone.
    types.Component<E::OfferView>("EndlessOffers.OfferView")
        .Field("_purchaseButton", &E::OfferView::_purchaseButton)
        .Field("_goodsExchangeButton", &E::OfferView::_goodsExchangeButton)
        .Field("_bonusClaimButton", &E::OfferView::_bonusClaimButton)
        .Field("_rewardedVideoButton", &E::OfferView::_rewardedVideoButton)
        .Field("_goodsContainer", &E::OfferView::_goodsContainer)
        .Field("_progressGoodsView", &E::OfferView::_progressGoodsView)
        .Field("_progressGoodsContainer", &E::OfferView::_progressGoodsContainer)
        .Field("_progressGoodSprite", &E::OfferView::_progressGoodSprite)
        .Field("_crossCost", &E::OfferView::_crossCost)
        .Field("_percentageMoreView", &E::OfferView::_percentageMoreView);
    // Six trigger fields and four sound fields, so these can differ from one tile template to
    // another without a code change. The two transition triggers follow a tile's path from Locked
    // to Awaiting and from Awaiting to Claimed.
    types.Component<E::OfferViewTimelineAnimator>("EndlessOffers.OfferViewTimelineAnimator")
        .Field("_triggerIdleAwaiting", &E::OfferViewTimelineAnimator::_triggerIdleAwaiting)
        .Field("_triggerIdleClaimed", &E::OfferViewTimelineAnimator::_triggerIdleClaimed)
        .Field("_triggerIdleLocked", &E::OfferViewTimelineAnimator::_triggerIdleLocked)
        .Field("_triggerLockedToAwaiting", &E::OfferViewTimelineAnimator::_triggerLockedToAwaiting)
        .Field("_triggerAwaitingToClaimed",
               &E::OfferViewTimelineAnimator::_triggerAwaitingToClaimed)
        .Field("_triggerReactivation", &E::OfferViewTimelineAnimator::_triggerReactivation)
        .Field("_soundBoxIdle", &E::OfferViewTimelineAnimator::_soundBoxIdle)
        .Field("_soundBoxAwardedTrail", &E::OfferViewTimelineAnimator::_soundBoxAwardedTrail)
        .Field("_soundBoxButtonV", &E::OfferViewTimelineAnimator::_soundBoxButtonV)
        .Field("_soundBoxUnlock", &E::OfferViewTimelineAnimator::_soundBoxUnlock);
    // Takes a text and its format, where the incremental counter of the same name takes an image
    // and a text.
    types.Component<E::AvailabilityView>("EndlessOffers.AvailabilityView")
        .Field("_availabilityText", &E::AvailabilityView::_availabilityText)
        .Field("_textFormat", &E::AvailabilityView::_textFormat);
    // Has no image field, unlike the incremental timer, and the text field is spelled with an
    // underscore here.
    types.Component<E::TimerView>("EndlessOffers.TimerView")
        .Field("_timerText", &E::TimerView::_timerText);
    // Needs nothing beyond the four shared fields. Its list of locked indexes is left out because
    // it is working state, rebuilt from the offers while the popup runs.
    EndlessTemplateFields(types.Component<OnePlusTemplateView>("OnePlusTemplateView"));
    // The helper's call closes before the first Field below, so the shared fields are recorded
    // first and these four are added to the builder it returns. They match members of the
    // incremental strip but have a leading underscore, so the field names of the two are not
    // interchangeable.
    EndlessTemplateFields(
        types.Component<E::ScrollingTemplateView>("EndlessOffers.ScrollingTemplateView"))
        .Field("_punchStrength", &E::ScrollingTemplateView::_punchStrength)
        .Field("_scrollingDuration", &E::ScrollingTemplateView::_scrollingDuration)
        .Field("_scrollView", &E::ScrollingTemplateView::_scrollView)
        .Field("_offerViewsContainer", &E::ScrollingTemplateView::_offerViewsContainer);
    // The incremental snake keeps its animator state and sound names as constants in the class.
    // This one exposes two triggers and a sound as fields instead, so they belong to the
    // template's data.
    EndlessTemplateFields(types.Component<E::SnakeTemplateView>("EndlessOffers.SnakeTemplateView"))
        .Field("_triggerIdle", &E::SnakeTemplateView::_triggerIdle)
        .Field("_triggerMoveAllOffers", &E::SnakeTemplateView::_triggerMoveAllOffers)
        .Field("_soundBoxMove", &E::SnakeTemplateView::_soundBoxMove);
    // _progressGoodSprite is also a field of the endless tile. The two entries belong to different
    // types, so setting one leaves the other as it was.
    types.Component<E::ProgressBarView>("EndlessOffers.ProgressBarView")
        .Field("_progressBar", &E::ProgressBarView::_progressBar)
        .Field("_rewards", &E::ProgressBarView::_rewards)
        .Field("_trailGood", &E::ProgressBarView::_trailGood)
        .Field("_animator", &E::ProgressBarView::_animator)
        .Field("_progressGoodSprite", &E::ProgressBarView::_progressGoodSprite)
        .Field("_triggerAwardsEnter", &E::ProgressBarView::_triggerAwardsEnter)
        .Field("_triggerAwardsExit", &E::ProgressBarView::_triggerAwardsExit)
        .Field("_triggerFakeTrail", &E::ProgressBarView::_triggerFakeTrail)
        .Field("_onProgressOverflow", &E::ProgressBarView::_onProgressOverflow);
    // Has an animator and an enter and exit trigger of its own. The endless templates refer to
    // this view through their shared rewardsOverlayView field.
    types.Component<E::RewardsOverlayView>("EndlessOffers.RewardsOverlayView")
        .Field("_goodsView", &E::RewardsOverlayView::_goodsView)
        .Field("_animator", &E::RewardsOverlayView::_animator)
        .Field("_button", &E::RewardsOverlayView::_button)
        .Field("_triggerEnter", &E::RewardsOverlayView::_triggerEnter)
        .Field("_triggerExit", &E::RewardsOverlayView::_triggerExit);
    // Registered without fields, so a template can name the component but has nothing to set on it
    // here.
    types.Component<EndlessOffersView>("EndlessOffersView");
}
