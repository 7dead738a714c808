/*
 * Describes the race view classes to the engine's type registry, so that each can be found by a
 * component name and its members by field and method names. The one public function runs straight
 * through the views, opening a builder for each and chaining its entries onto it. Two helper
 * templates add the entries that related views inherit from a common base, and the views' own
 * entries follow. The only state touched is the registry passed in. The compiler checks the member
 * pointers but not the strings beside them, so a renamed member needs its string looked at by
 * hand.
 */
#include "race/views/RegisterRaceViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/LayeredTextView.h"
#include "race/views/ContestPanelView.h"
#include "race/views/ContestProgressView.h"
#include "race/views/JoinRacePopupView.h"
#include "race/views/ParticipantLaneView.h"
#include "race/views/RaceLobbyButtonView.h"
#include "race/views/RacePopupView.h"
#include "race/views/RaceProgressView.h"
#include "race/views/RaceRewardViews.h"

namespace {

// The fields every participant view has.
template <typename View>
engine::TypeBuilder<View>& PanelFields(engine::TypeBuilder<View>& view) {
    using Panel = ParticipantPanelView;
    // The members are named through ParticipantPanelView, whatever View is, so this works for that
    // class and for classes that inherit from it. An entry added here reaches the three views that
    // pass through the helper: the plain panel, the contest panel and the lane. It adds 19 fields
    // and hands back the same builder, which lets a caller go on chaining fields of its own.
    return view.Field("_placementMedalContainer", &Panel::_placementMedalContainer)
        .Field("_placementMedalImage", &Panel::_placementMedalImage)
        .Field("_flatAvatarContainer", &Panel::_flatAvatarContainer)
        .Field("_playerName", &Panel::_playerName)
        .Field("_maxAvatarNameChars", &Panel::_maxAvatarNameChars)
        .Field("_animatorVehicleLayerIndex", &Panel::_animatorVehicleLayerIndex)
        .Field("_animatorMedalLayerIndex", &Panel::_animatorMedalLayerIndex)
        .Field("_racerObjectAnimationEase", &Panel::_racerObjectAnimationEase)
        .Field("_raceObjectMoveTime", &Panel::_raceObjectMoveTime)
        .Field("_raceObjectMoveAudioClip", &Panel::_raceObjectMoveAudioClip)
        .Field("_animator", &Panel::_animator)
        .Field("_isPlayerBoolParamName", &Panel::_isPlayerBoolParamName)
        .Field("_medalEnterTrigger", &Panel::_medalEnterTrigger)
        .Field("_medalExitTrigger", &Panel::_medalExitTrigger)
        .Field("_participantLoadingTrigger", &Panel::_participantLoadingTrigger)
        .Field("_participantJoinedTrigger", &Panel::_participantJoinedTrigger)
        .Field("_participantHideTrigger", &Panel::_participantHideTrigger)
        .Field("_participantVehicleMoveStartTrigger", &Panel::_participantVehicleMoveStartTrigger)
        .Field("_participantVehicleMoveStopTrigger", &Panel::_participantVehicleMoveStopTrigger);
}

// The fields both progress views have.
template <typename View>
engine::TypeBuilder<View>& ProgressFields(engine::TypeBuilder<View>& view) {
    using Base = RaceProgressBase;
    // These six members belong to RaceProgressBase, which gets no component entry of its own in
    // this function. Their entries are therefore repeated under each concrete progress view, and a
    // new shared field has to be added here to reach both.
    return view.Field("_placementMedalIcons", &Base::_placementMedalIcons)
        .Field("_minParticipantLoadingTime", &Base::_minParticipantLoadingTime)
        .Field("_maxParticipantLoadingTime", &Base::_maxParticipantLoadingTime)
        .Field("_playerJoinAudioClip", &Base::_playerJoinAudioClip)
        .Field("_participantJoinAudioClip", &Base::_participantJoinAudioClip)
        .Field("_playerWinAudioClip", &Base::_playerWinAudioClip);
}

}  // namespace

// Each component name is registered once, and the string normally equals the class name. The local
// aliases further down only shorten the member pointers and have no effect on the registered
// names.
void RegisterRaceViewTypes(engine::Types& types) {
    // The builder is kept in a named variable because PanelFields takes a non-const reference,
    // which a temporary cannot bind to. The same holds for the other four builders that go through
    // a helper.
    auto panel = types.Component<ParticipantPanelView>("ParticipantPanelView");
    // The base panel has nothing to add to the shared fields, so the returned builder is not used.
    PanelFields(panel);
    auto contestPanel = types.Component<ContestPanelView>("ContestPanelView");
    // The shared entries come first and the contest panel's own are chained onto the returned
    // builder: 19 plus 9 makes 28 fields. The shake settings exist only on this panel, so they
    // stay out of the helper.
    PanelFields(contestPanel)
        .Field("_scoreText", &ContestPanelView::_scoreText)
        .Field("_placementText", &ContestPanelView::_placementText)
        .Field("_contestObjectTransform", &ContestPanelView::_contestObjectTransform)
        .Field("_shakeDuration", &ContestPanelView::_shakeDuration)
        .Field("_positionShakeVec", &ContestPanelView::_positionShakeVec)
        .Field("_shakeVibration", &ContestPanelView::_shakeVibration)
        .Field("_shakeRandomness", &ContestPanelView::_shakeRandomness)
        .Field("_shakeDelay", &ContestPanelView::_shakeDelay)
        .Field("_shakeEase", &ContestPanelView::_shakeEase);
    auto lane = types.Component<ParticipantLaneView>("ParticipantLaneView");
    // A lane has the 19 shared fields and four of its own, 23 in all. Those four are members of
    // ParticipantLaneView and would not compile in the shared helper, which names everything
    // through the base panel.
    PanelFields(lane)
        .Field("_raceObjectTransform", &ParticipantLaneView::_raceObjectTransform)
        .Field("_playerProgressPoints", &ParticipantLaneView::_playerProgressPoints)
        .Field("_raceObjectStartPos", &ParticipantLaneView::_raceObjectStartPos)
        .Field("_raceObjectEndPos", &ParticipantLaneView::_raceObjectEndPos);
    auto contest = types.Component<ContestProgressView>("ContestProgressView");
    // The contest view ends up with eight fields, the six shared ones and two of its own.
    ProgressFields(contest)
        .Field("_contestPanelsViews", &ContestProgressView::_contestPanelsViews)
        .Field("_panelsPositions", &ContestProgressView::_panelsPositions);
    auto lanes = types.Component<RaceProgressView>("RaceProgressView");
    // The race view adds a single field to the shared six. Its lanes and the contest view's panels
    // are separate members with separate names, so neither is part of the common set.
    ProgressFields(lanes).Field("_laneViews", &RaceProgressView::_laneViews);

    using Button = RaceLobbyButtonView;
    // From here to the end of the function Button means RaceLobbyButtonView, not the engine's
    // button widget. No helper is involved, so the builder can stay a temporary for the length of
    // the chain. The medal triggers and the medal layer index have the same names as fields of the
    // participant panels, but they are this class's own members: a rename in PanelFields does not
    // carry over to them.
    types.Component<Button>("RaceLobbyButtonView")
        .Field("_fillAnimationEase", &Button::_fillAnimationEase)
        .Field("_fillSpeed", &Button::_fillSpeed)
        .Field("_showCollectAnimationBoolean", &Button::_showCollectAnimationBoolean)
        .Field("_medalEnterTrigger", &Button::_medalEnterTrigger)
        .Field("_medalExitTrigger", &Button::_medalExitTrigger)
        .Field("_fakeTrailTrigger", &Button::_fakeTrailTrigger)
        .Field("_showProgressBar", &Button::_showProgressBar)
        .Field("_animatorMedalLayerIndex", &Button::_animatorMedalLayerIndex)
        .Field("_animatorFakeTrailLayerIndex", &Button::_animatorFakeTrailLayerIndex)
        .Field("_button", &Button::_button)
        .Field("_notificationPanel", &Button::_notificationPanel)
        .Field("_animator", &Button::_animator)
        .Field("_joinPanelContainer", &Button::_joinPanelContainer)
        .Field("_progressPanelContainer", &Button::_progressPanelContainer)
        .Field("_radialProgressBar", &Button::_radialProgressBar)
        .Field("_placementPanelContainer", &Button::_placementPanelContainer)
        .Field("_placementImage", &Button::_placementImage)
        .Field("_placesSprites", &Button::_placesSprites)
        .Field("_claimPanelContainer", &Button::_claimPanelContainer)
        .Field("_endedPanelContainer", &Button::_endedPanelContainer)
        .Field("_timerText", &Button::_timerText)
        .Method("ButtonClick", &Button::ButtonClick);

    using Join = JoinRacePopupView;
    // Method entries pair a name with a member function in the way Field entries do with data. The
    // four handlers must keep the signatures that their registration accepts, so a parameter added
    // to one of them affects this list as well.
    types.Component<Join>("JoinRacePopupView")
        .Field("_triggerOpenInfo", &Join::_triggerOpenInfo)
        .Field("_triggerCloseInfo", &Join::_triggerCloseInfo)
        .Field("_closeButton", &Join::_closeButton)
        .Field("_joinButton", &Join::_joinButton)
        .Field("_openInfoButton", &Join::_openInfoButton)
        .Field("_closeInfoButton", &Join::_closeInfoButton)
        .Field("_timer", &Join::_timer)
        .Field("_animator", &Join::_animator)
        .Field("_infoEntrySound", &Join::_infoEntrySound)
        .Field("_infoExitSound", &Join::_infoExitSound)
        .Method("Close", &Join::Close)
        .Method("JoinRace", &Join::JoinRace)
        .Method("OnOpenInfoButtonClicked", &Join::OnOpenInfoButtonClicked)
        .Method("OnCloseInfoButtonClicked", &Join::OnCloseInfoButtonClicked);

    using Reward = PlacementRewardsView;
    // _isClaimed is registered like the references and trigger names around it, so it too can be
    // reached by name from outside the class. This view and the next register fields only, no
    // methods.
    types.Component<Reward>("PlacementRewardsView")
        .Field("_rewardsContainer", &Reward::_rewardsContainer)
        .Field("_animator", &Reward::_animator)
        .Field("_rewardsAvailableTrigger", &Reward::_rewardsAvailableTrigger)
        .Field("_rewardsClaimedTrigger", &Reward::_rewardsClaimedTrigger)
        .Field("_rewardsClaimPlayerTrigger", &Reward::_rewardsClaimPlayerTrigger)
        .Field("_rewardsClaimOpponentTrigger", &Reward::_rewardsClaimOpponentTrigger)
        .Field("_isClaimed", &Reward::_isClaimed);
    using Rewards = RacePlacementsRewardsView;
    // _placementFormatText and _placementText appear again under RaceRewardsClaimView. The two
    // classes share no helper here, so each pair is registered against its own class.
    types.Component<Rewards>("RacePlacementsRewardsView")
        .Field("_rewardContainers", &Rewards::_rewardContainers)
        .Field("_placementFormatText", &Rewards::_placementFormatText)
        .Field("_placementText", &Rewards::_placementText)
        .Field("_chestsOpenAudioClips", &Rewards::_chestsOpenAudioClips);
    using Lost = RaceLostView;
    // The lost view and the claim view below both have _closePopupButton, _entryAudioClip and
    // ClosePopup, again as separate members. A change meant for both has to be made in both
    // chains.
    types.Component<Lost>("RaceLostView")
        .Field("_joinRaceButton", &Lost::_joinRaceButton)
        .Field("_closePopupButton", &Lost::_closePopupButton)
        .Field("_entryAudioClip", &Lost::_entryAudioClip)
        .Field("_loseText", &Lost::_loseText)
        .Method("JoinRace", &Lost::JoinRace)
        .Method("ClosePopup", &Lost::ClosePopup);
    using Claim = RaceRewardsClaimView;
    // Unlike the lost view, this one registers a single method, as it has no way to join a race.
    types.Component<Claim>("RaceRewardsClaimView")
        .Field("_goodsContainer", &Claim::_goodsContainer)
        .Field("_closePopupButton", &Claim::_closePopupButton)
        .Field("_placementFormatText", &Claim::_placementFormatText)
        .Field("_placementText", &Claim::_placementText)
        .Field("_entryAudioClip", &Claim::_entryAudioClip)
        .Method("ClosePopup", &Claim::ClosePopup);
    using Popup = RacePopupView;
    // This is the longest chain, with 20 fields and five methods. The info panel's two buttons,
    // two triggers, two sounds and two handlers repeat the names used by JoinRacePopupView, but
    // belong to RacePopupView. _playerWinAudioClip likewise stands apart from the field of that
    // name in ProgressFields.
    types.Component<Popup>("RacePopupView")
        .Field("_closeButton", &Popup::_closeButton)
        .Field("_claimButton", &Popup::_claimButton)
        .Field("_missionText", &Popup::_missionText)
        .Field("_timerText", &Popup::_timerText)
        .Field("_openInfoButton", &Popup::_openInfoButton)
        .Field("_closeInfoButton", &Popup::_closeInfoButton)
        .Field("_animator", &Popup::_animator)
        .Field("_openLoseOverlayTrigger", &Popup::_openLoseOverlayTrigger)
        .Field("_openRaceCompletedOverlayTrigger", &Popup::_openRaceCompletedOverlayTrigger)
        .Field("_openRaceCompletedImmediateTrigger", &Popup::_openRaceCompletedImmediateTrigger)
        .Field("_openClaimedRewardsOverlayTrigger", &Popup::_openClaimedRewardsOverlayTrigger)
        .Field("_triggerOpenInfo", &Popup::_triggerOpenInfo)
        .Field("_triggerCloseInfo", &Popup::_triggerCloseInfo)
        .Field("_playerWinAudioClip", &Popup::_playerWinAudioClip)
        .Field("_infoEntrySound", &Popup::_infoEntrySound)
        .Field("_infoExitSound", &Popup::_infoExitSound)
        .Field("_raceLostView", &Popup::_raceLostView)
        .Field("_rewardsClaimView", &Popup::_rewardsClaimView)
        .Field("_placementRewardsView", &Popup::_placementRewardsView)
        .Field("_progressView", &Popup::_progressView)
        .Method("ClosePopup", &Popup::ClosePopup)
        .Method("OnClaimedClicked", &Popup::OnClaimedClicked)
        .Method("SkipTransitionAnimation", &Popup::SkipTransitionAnimation)
        .Method("OnOpenInfoButtonClicked", &Popup::OnOpenInfoButtonClicked)
        .Method("OnCloseInfoButtonClicked", &Popup::OnCloseInfoButtonClicked);
}
