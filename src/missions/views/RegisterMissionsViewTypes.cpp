#include "missions/views/RegisterMissionsViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/popups/ChallengeClaimFailPopup.h"
#include "missions/popups/ChallengeClaimTimeoutPopup.h"
#include "missions/popups/ChallengeNetworkErrorFailPopup.h"
#include "missions/popups/PopupWithCloseButton.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/ChallengeRewardView.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/MissionAvatarView.h"
#include "missions/views/MissionBannerView.h"
#include "missions/views/MissionEndGameClaimIndicationView.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/MissionRewardView.h"
#include "missions/views/MissionStaticBannerView.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/MissionTokenGoodView.h"
#include "missions/views/ScrollingProgressView.h"

namespace {

// The claim view's template fields, on every claim view type.
template <typename T>
void ClaimView(engine::Types& types, const char* name) {
    types.Component<T>(name)
        .Field("_animator", &ChallengeClaimView::_animator)
        .Field("_closeButton", &ChallengeClaimView::_closeButton)
        .Field("_goodsViewContainer", &ChallengeClaimView::_goodsViewContainer)
        .Field("_triggerPopupEntry", &ChallengeClaimView::_triggerPopupEntry)
        .Field("_triggerPopupExit", &ChallengeClaimView::_triggerPopupExit);
}

// The failure popups' template fields.
template <typename T>
engine::TypeBuilder<T> TimeoutPopup(engine::Types& types, const char* name) {
    engine::TypeBuilder<T> builder = types.Component<T>(name);
    builder
        .Field("goodsPanelTransformGroupView", &ChallengeClaimPopup::goodsPanelTransformGroupView)
        .Field("closeButton", &ChallengeClaimPopup::closeButton)
        .Field("actionButton", &ChallengeClaimTimeoutPopup::actionButton);
    return builder;
}

template <typename T>
void CloseButtonPopup(engine::Types& types, const char* name) {
    types.Component<T>(name).Field("closeButton", &PopupWithCloseButton::closeButton);
}

// The banner base's template fields, on every banner type.
template <typename T>
engine::TypeBuilder<T> Banner(engine::Types& types, const char* name) {
    engine::TypeBuilder<T> builder = types.Component<T>(name);
    builder.Field("button", &MissionBannerBase::button)
        .Field("container", &MissionBannerBase::container);
    return builder;
}

}  // namespace

void RegisterMissionsViewTypes(engine::Types& types) {
    RegisterMissionsTypes(types);
    ClaimView<ChallengeClaimView>(types, "ChallengeClaimView");
    ClaimView<FinalChallengeClaimView>(types, "FinalChallengeClaimView");

    TimeoutPopup<ChallengeClaimTimeoutPopup>(types, "ChallengeClaimTimeoutPopup");
    TimeoutPopup<ChallengeClaimFailPopup>(types, "ChallengeClaimFailPopup")
        .Field("actionButtonContainer", &ChallengeClaimFailPopup::actionButtonContainer);
    CloseButtonPopup<PopupWithCloseButton>(types, "PopupWithCloseButton");
    CloseButtonPopup<ChallengeNetworkErrorFailPopup>(types, "ChallengeNetworkErrorFailPopup");

    types.Component<MissionTimerView>("MissionTimerView")
        .Field("timerText", &MissionTimerView::timerText);
    types.Component<MissionRewardView>("MissionRewardView")
        .Field("goodsView", &MissionRewardView::goodsView);
    types.Component<ChallengeRewardView>("ChallengeRewardView")
        .Field("goodsView", &MissionRewardView::goodsView)
        .Field("challengeIndex", &ChallengeRewardView::challengeIndex);
    types.Component<GenericMissionCompletionView>("GenericMissionCompletionView")
        .Field("animator", &GenericMissionCompletionView::animator)
        .Field("completedTrigger", &GenericMissionCompletionView::completedTrigger)
        .Field("completeIdleTrigger", &GenericMissionCompletionView::completeIdleTrigger)
        .Field("incompleteIdleTrigger", &GenericMissionCompletionView::incompleteIdleTrigger);
    types.Component<MissionAvatarView>("MissionAvatarView")
        .Field("avatarHolder", &MissionAvatarView::avatarHolder);
    types.Component<MissionFinalChallengeRewardsView>("MissionFinalChallengeRewardsView")
        .Field("_rewardsContainer", &MissionFinalChallengeRewardsView::_rewardsContainer);
    types.Component<ScrollingProgressView>("ScrollingProgressView")
        .Field("accumulatedProgress", &ScrollingProgressView::accumulatedProgress)
        .Field("progressSlider", &ScrollingProgressView::progressSlider);

    Banner<MissionBannerView>(types, "MissionBannerView")
        .Field("animator", &MissionBannerView::animator)
        .Field("_goodsTrailAnimationTrigger", &MissionBannerView::_goodsTrailAnimationTrigger)
        .Field("_goodContainer", &MissionBannerView::_goodContainer)
        .Field("_goodsListView", &MissionBannerView::_goodsListView)
        .Field("_hapticDelayFromCometStart", &MissionBannerView::_hapticDelayFromCometStart)
        .Field("collectPanel", &MissionBannerView::collectPanel)
        .Field("fillAnimationEase", &MissionBannerView::fillAnimationEase)
        .Field("fillSpeed", &MissionBannerView::fillSpeed)
        .Field("notificationPanel", &MissionBannerView::notificationPanel)
        .Field("notificationText", &MissionBannerView::notificationText)
        .Field("radialProgressBar", &MissionBannerView::radialProgressBar)
        .Field("showCollectAnimationBoolean", &MissionBannerView::showCollectAnimationBoolean)
        .Field("_progressBarContainer", &MissionBannerView::_progressBarContainer)
        .Field("timerView", &MissionBannerView::timerView)
        .Field("_fakeTrailAudioClip", &MissionBannerView::_fakeTrailAudioClip);
    Banner<MissionStaticBannerView>(types, "MissionStaticBannerView")
        .Field("_slider", &MissionStaticBannerView::_slider)
        .Field("_progressBarText", &MissionStaticBannerView::_progressBarText);
    types.Component<MissionEndGameClaimIndicationView>("MissionEndGameClaimIndicationView")
        .Field("claimIndication", &MissionEndGameClaimIndicationView::claimIndication);
    // The token widget keeps its base's animation fields.
    types.Component<MissionTokenGoodView>("MissionTokenGoodView")
        .Field("animator", &QuarloGoodView::animator)
        .Field("iconHolder", &QuarloGoodView::iconHolder)
        .Field("statePreEntry", &QuarloGoodView::statePreEntry)
        .Field("triggerEnd", &QuarloGoodView::triggerEnd)
        .Field("triggerEntry", &QuarloGoodView::triggerEntry)
        .Field("triggerIdle", &QuarloGoodView::triggerIdle)
        .Field("triggerSecondaryTrail", &QuarloGoodView::triggerSecondaryTrail)
        .Field("triggerSecondaryTrailNegative", &QuarloGoodView::triggerSecondaryTrailNegative)
        .Field("_balanceText", &MissionTokenGoodView::_balanceText)
        .Field("_image", &MissionTokenGoodView::_image)
        .Field("_loadingObject", &MissionTokenGoodView::_loadingObject);
}
