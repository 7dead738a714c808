#include "missions/views/RegisterMissionsViewTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/popups/ChallengeClaimFailPopup.h"
#include "missions/popups/ChallengeClaimTimeoutPopup.h"
#include "missions/popups/ChallengeNetworkErrorFailPopup.h"
#include "missions/popups/PopupWithCloseButton.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/ChallengeRewardView.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/MissionAvatarView.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/MissionRewardView.h"
#include "missions/views/MissionTimerView.h"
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
}
