/*
 * Fills the engine's type registry with the mission views, so that templates can refer to
 * components, their fields and a few methods by string. RegisterMissionsViewTypes is the entry
 * point: it calls RegisterMissionsTypes first, then helpers that each cover a group of views, and
 * chains some types directly in its own body. Function templates hold the field lists that several
 * types share. Everything goes into the one Types object passed in, and no state is kept here. The
 * strings are separate from the C++ identifiers: renaming a member leaves its string as it was,
 * and odd spellings are part of the name.
 */
#include "missions/views/RegisterMissionsViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/RegisterMissionsTypes.h"
#include "missions/content/PayTableData.h"
#include "missions/popups/ChallengeClaimFailPopup.h"
#include "missions/popups/ChallengeClaimTimeoutPopup.h"
#include "missions/popups/ChallengeNetworkErrorFailPopup.h"
#include "missions/popups/PopupWithCloseButton.h"
#include "missions/views/BasicChallengeParentView.h"
#include "missions/views/BasicChallengeView.h"
#include "missions/views/BasicMissionView.h"
#include "missions/views/ChallengeAwardedPanelView.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/ChallengeErrorPanelView.h"
#include "missions/views/ChallengeGenieMainView.h"
#include "missions/views/ChallengeGenieProgressionView.h"
#include "missions/views/ChallengeInProgressPanelView.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengeReadyToCollectPanelView.h"
#include "missions/views/ChallengeRewardView.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeAwardedView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyChallengeLockedView.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/GenericMissionCompletionView.h"
#include "missions/views/GenieJackpotView.h"
#include "missions/views/GeniePayTableInfoView.h"
#include "missions/views/GeniePopupView.h"
#include "missions/views/GeniePrizeView.h"
#include "missions/views/LastWeeklyChallengeView.h"
#include "missions/views/MissionAvatarView.h"
#include "missions/views/MissionBannerView.h"
#include "missions/views/MissionEndGameClaimIndicationView.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/MissionOptInView.h"
#include "missions/views/MissionProgressView.h"
#include "missions/views/MissionProgressViewSingleChallenge.h"
#include "missions/views/MissionRewardView.h"
#include "missions/views/MissionStaticBannerView.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/MissionTokenGoodView.h"
#include "missions/views/ParallaxScrollElementView.h"
#include "missions/views/QualifierInfoView.h"
#include "missions/views/QuarloGenieCongratulationsPopup.h"
#include "missions/views/RegisterSimpleMissionTemplateTypes.h"
#include "missions/views/ScrollingChallengeView.h"
#include "missions/views/ScrollingMissionView.h"
#include "missions/views/ScrollingProgressView.h"
#include "missions/views/WeeklyChallengeView.h"
#include "missions/views/WeeklyChallengesHolderView.h"
#include "missions/views/WeeklyDashChallengeClaimPopup.h"
#include "missions/views/WeeklyMissionView.h"
#include "missions/views/lava/LavaFinalChallengeClaimPopupView.h"
#include "missions/views/lava/LavaJumpTween.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"
#include "missions/views/lava/LavaMissionAvatarView.h"
#include "missions/views/lava/LavaMissionFieldView.h"
#include "missions/views/lava/LavaMissionOptInView.h"
#include "missions/views/lava/LavaMissionStageTile.h"
#include "missions/views/lava/LavaMissionStagesHolder.h"
#include "missions/views/lava/LavaMissionView.h"
#include "missions/views/lava/LavaStageView.h"

namespace {

// The claim view's template fields, on every claim view type.
template <typename T>
void ClaimView(engine::Types& types, const char* name) {
    // The member pointers are taken from ChallengeClaimView, so T has to be that class or derive
    // from it. The function returns nothing, so a claim view with fields of its own needs a second
    // chain under the same name, as LavaFinalChallengeClaimPopupView has.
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
    // Kept in a named variable because the function adds the shared fields and then hands the same
    // builder on, so that a caller can continue the chain with fields that only its type has.
    engine::TypeBuilder<T> builder = types.Component<T>(name);
    // Two levels of base class are used: the goods panel and close button come from
    // ChallengeClaimPopup, the action button from ChallengeClaimTimeoutPopup. T therefore has to
    // derive from the second, which rules out a popup that only shares the first.
    builder
        .Field("goodsPanelTransformGroupView", &ChallengeClaimPopup::goodsPanelTransformGroupView)
        .Field("closeButton", &ChallengeClaimPopup::closeButton)
        .Field("actionButton", &ChallengeClaimTimeoutPopup::actionButton);
    // A caller may drop the result: ChallengeClaimTimeoutPopup does so, while
    // ChallengeClaimFailPopup goes on to add actionButtonContainer.
    return builder;
}

// For popups whose only listed field is the close button of PopupWithCloseButton. It returns no
// builder, so a popup that gains a field needs either a chain of its own or a change of the return
// type, as in TimeoutPopup.
template <typename T>
void CloseButtonPopup(engine::Types& types, const char* name) {
    types.Component<T>(name).Field("closeButton", &PopupWithCloseButton::closeButton);
}

// The banner base's template fields, on every banner type.
template <typename T>
engine::TypeBuilder<T> Banner(engine::Types& types, const char* name) {
    // T has to derive from MissionBannerBase, since both shared fields are taken from it. A
    // template field added to that base belongs in this function, where both banner types pick it
    // up.
    engine::TypeBuilder<T> builder = types.Component<T>(name);
    builder.Field("button", &MissionBannerBase::button)
        .Field("container", &MissionBannerBase::container);
    // Both callers continue from here: MissionBannerView adds fifteen fields to the two shared
    // ones, MissionStaticBannerView adds two.
    return builder;
}

// The lobby's challenge panel: the main panel, its four state panels and
// the challenge progress bar.
void RegisterChallengePanels(engine::Types& types) {
    // Each pair ties a string to an enumerator by hand. An enumerator added to MissionTypes gets
    // no string by itself, so it needs its own pair here before a template can name it.
    types.Enum<MissionTypes>("MissionTypes", {{"Daily", MissionTypes::Daily},
                                              {"AdHocPlay", MissionTypes::AdHocPlay},
                                              {"Genie", MissionTypes::Genie},
                                              {"Weekly", MissionTypes::Weekly},
                                              {"Lava", MissionTypes::Lava},
                                              {"Pets", MissionTypes::Pets}});
    // The result of the chain is dropped, as it is in the other plain statements here: no closing
    // call ends a registration, so a type is complete after its last Field or Method.
    types.Component<ChallengeProgressBar>("ChallengeProgressBar")
        .Field("progressBar", &ChallengeProgressBar::progressBar)
        .Field("progressionText", &ChallengeProgressBar::progressionText)
        .Field("progressBarFillDuration", &ChallengeProgressBar::progressBarFillDuration)
        .Field("_fillEase", &ChallengeProgressBar::_fillEase);
    // The field list is in a function template from the view's own header, so a new field of this
    // panel is added there. Only the type and its string are chosen here, and the compiler cannot
    // check that the two belong together; a mismatched pair would still build.
    RegisterChallengeInProgressPanelView<ChallengeInProgressPanelView>(
        types, "ChallengeInProgressPanelView");
    RegisterChallengeReadyToCollectPanelView<ChallengeReadyToCollectPanelView>(
        types, "ChallengeReadyToCollectPanelView");
    // The awarded panel lists nothing beyond what RegisterChallengePanelView gives it. The error
    // panel below uses the same helper and continues the returned builder with its retry button,
    // so a change to the helper reaches both.
    RegisterChallengePanelView<ChallengeAwardedPanelView>(types, "ChallengeAwardedPanelView");
    RegisterChallengePanelView<ChallengeErrorPanelView>(types, "ChallengeErrorPanelView")
        .Field("tryAgainButton", &ChallengeErrorPanelView::tryAgainButton);
    using Main = ChallengesMainPanelView;
    // Only _missionType has a leading underscore; the four panel fields have none, and the last of
    // them alone ends in View. The strings copy the members exactly, so they should not be evened
    // out on one side only.
    types.Component<Main>("ChallengesMainPanelView")
        .Field("_missionType", &Main::_missionType)
        .Field("challengeInProgressPanel", &Main::challengeInProgressPanel)
        .Field("challengeReadyToCollectPanel", &Main::challengeReadyToCollectPanel)
        .Field("challengeAwardedPanel", &Main::challengeAwardedPanel)
        .Field("challengeErrorPanelView", &Main::challengeErrorPanelView);
}

// The weekly marker's template fields, on both marker types.
template <typename T>
void WeeklyMarker(engine::Types& types, const char* name) {
    // The fields come from three classes: goodsView from MissionRewardView, challengeIndex from
    // ChallengeRewardView and the rest from WeeklyChallengeView. T has to inherit from all three,
    // and the inherited fields are written out because each chain here lists its base fields
    // itself.
    types.Component<T>(name)
        .Field("goodsView", &MissionRewardView::goodsView)
        .Field("challengeIndex", &ChallengeRewardView::challengeIndex)
        .Field("_animator", &WeeklyChallengeView::_animator)
        .Field("_activeAnimationState", &WeeklyChallengeView::_activeAnimationState)
        .Field("_claimedAnimationState", &WeeklyChallengeView::_claimedAnimationState)
        .Field("_activeToClaimedState", &WeeklyChallengeView::_activeToClaimedState)
        .Field("_text", &WeeklyChallengeView::_text);
}

// The weekly mission's panel, its dash, markers and claim popup.
void RegisterWeeklyMissionViews(engine::Types& types) {
    WeeklyMarker<WeeklyChallengeView>(types, "WeeklyChallengeView");
    // The last marker gets exactly the same seven fields as the ordinary one. Should it need one
    // of its own, WeeklyMarker has to return its builder first, since it returns nothing now.
    WeeklyMarker<LastWeeklyChallengeView>(types, "LastWeeklyChallengeView");
    using Holder = WeeklyChallengesHolderView;
    // Both marker prefabs are fields of the holder, one for each of the two marker types
    // registered just above, so a template sets them separately.
    types.Component<Holder>("WeeklyChallengesHolderView")
        .Field("_slider", &Holder::_slider)
        .Field("_challengesParent", &Holder::_challengesParent)
        .Field("_weeklyChallengeViewPrefab", &Holder::_weeklyChallengeViewPrefab)
        .Field("_lastWeeklyChallengeViewPrefab", &Holder::_lastWeeklyChallengeViewPrefab)
        .Field("_cometEndPosition", &Holder::_cometEndPosition)
        .Field("_progressAnimationDuration", &Holder::_progressAnimationDuration)
        .Field("_progressEase", &Holder::_progressEase)
        .Field("_challengesYPos", &Holder::_challengesYPos);
    using Panel = WeeklyMissionView;
    // Of these twelve fields weeklyChallengesHolderView is the only one without a leading
    // underscore. The names are matched as text, so a template entry copied in the style of its
    // neighbours would not refer to it.
    types.Component<Panel>("WeeklyMissionView")
        .Field("_animator", &Panel::_animator)
        .Field("_activeAnimationStateName", &Panel::_activeAnimationStateName)
        .Field("_lockedAnimationStateName", &Panel::_lockedAnimationStateName)
        .Field("_cometEndMoveAnimationStateName", &Panel::_cometEndMoveAnimationStateName)
        .Field("_specialEntryTriggerName", &Panel::_specialEntryTriggerName)
        .Field("_FTUEAnimationClip", &Panel::_FTUEAnimationClip)
        .Field("_statusText", &Panel::_statusText)
        .Field("_errorLoadingDataText", &Panel::_errorLoadingDataText)
        .Field("_startingSoonLoadingDataText", &Panel::_startingSoonLoadingDataText)
        .Field("_missionTimerView", &Panel::_missionTimerView)
        .Field("weeklyChallengesHolderView", &Panel::weeklyChallengesHolderView)
        .Field("_delayBeforeClaimingWeeklyChallenge", &Panel::_delayBeforeClaimingWeeklyChallenge);
    using Popup = WeeklyDashChallengeClaimPopup;
    // The two ChallengeClaimPopup lines are repeated here instead of calling TimeoutPopup, which
    // would also list actionButton. If the shared fields of ChallengeClaimPopup change, both this
    // chain and TimeoutPopup have to follow.
    types.Component<Popup>("WeeklyDashChallengeClaimPopup")
        .Field("goodsPanelTransformGroupView", &ChallengeClaimPopup::goodsPanelTransformGroupView)
        .Field("closeButton", &ChallengeClaimPopup::closeButton)
        .Field("_animator", &Popup::_animator)
        .Field("_defaultGoodsHolder", &Popup::_defaultGoodsHolder)
        .Field("_rewardsAmountToGoodsHolder", &Popup::_rewardsAmountToGoodsHolder);
}

// The challenge genie's lobby panel, popup, pay table and congratulations
// popup, and the lava mission's opt-in counter.
void RegisterGenieAndOptInViews(engine::Types& types) {
    using Progression = ChallengeGenieProgressionView;
    // The view has two parts to connect, a progress bar and a timer; it is in turn a field of
    // ChallengeGenieMainView, registered next under _challengeGenieProgressionView.
    types.Component<Progression>("ChallengeGenieProgressionView")
        .Field("_progressBar", &Progression::_progressBar)
        .Field("_missionTimer", &Progression::_missionTimer);
    using Panel = ChallengeGenieMainView;
    // Method exposes a member function by string, so template data can name it as well as C++
    // code. A search for C++ callers is thus not enough to show that OnMissionPanelClick is unused
    // or free to rename. The other Method calls are further down in this same function.
    types.Component<Panel>("ChallengeGenieMainView")
        .Field("_challengeGenieProgressionView", &Panel::_challengeGenieProgressionView)
        .Field("_tokenImage", &Panel::_tokenImage)
        .Method("OnMissionPanelClick", &Panel::OnMissionPanelClick);
    // The active and locked containers are separate fields beside the goods container, so a
    // template has to supply both states of a prize and not just one object.
    types.Component<GeniePrizeView>("GeniePrizeView")
        .Field("_goodsViewContentContainer", &GeniePrizeView::_goodsViewContentContainer)
        .Field("_activeContainer", &GeniePrizeView::_activeContainer)
        .Field("_lockedContainer", &GeniePrizeView::_lockedContainer);
    types.Component<GenieJackpotView>("GenieJackpotView")
        .Field("_grandPrizeImage", &GenieJackpotView::_grandPrizeImage)
        .Field("_grandPrizeText", &GenieJackpotView::_grandPrizeText)
        .Field("_prizesContainer", &GenieJackpotView::_prizesContainer)
        .Field("_finishJackpotIcon", &GenieJackpotView::_finishJackpotIcon);
    // Just the three public references are listed. SetView is left out, so the picture and text
    // are filled by C++ code, and any reference a template leaves unset is skipped there. The
    // members have to stay public, because a free function such as this could not take their
    // addresses otherwise.
    types.Component<QualifierInfoView>("QualifierInfoView")
        .Field("_payTableInfoText", &QualifierInfoView::_payTableInfoText)
        .Field("_genieTokenObj", &QualifierInfoView::_genieTokenObj)
        .Field("_eventImage", &QualifierInfoView::_eventImage);
    using PayTable = GeniePayTableInfoView;
    // The close button is a field and ClosePopup is a method, so the view can be closed either
    // through the button reference in code or by a template that names the method. Changing one of
    // the two does not change the other.
    types.Component<PayTable>("GeniePayTableInfoView")
        .Field("_payTableData", &PayTable::_payTableData)
        .Field("_infoContainer", &PayTable::_infoContainer)
        .Field("_qualifierInfoTemplate", &PayTable::_qualifierInfoTemplate)
        .Field("_closePopupButton", &PayTable::_closePopupButton)
        .Field("_bgImage", &PayTable::_bgImage)
        .Method("ClosePopup", &PayTable::ClosePopup);
    using Popup = GeniePopupView;
    // Close is also the name of a method on QuarloGenieCongratulationsPopup below. The two do not
    // clash, because a method or field string belongs to the type whose chain it is in; _animator
    // recurs on many types in the same way.
    types.Component<Popup>("GeniePopupView")
        .Field("_amountOfChallengesToShow", &Popup::_amountOfChallengesToShow)
        .Field("_exitButton", &Popup::_exitButton)
        .Field("_infoButton", &Popup::_infoButton)
        .Field("_timerText", &Popup::_timerText)
        .Field("_themeTitleImage", &Popup::_themeTitleImage)
        .Field("_backgroundImage", &Popup::_backgroundImage)
        .Field("_challengePrizesContainer", &Popup::_challengePrizesContainer)
        .Field("_payTableInfoView", &Popup::_payTableInfoView)
        .Field("_genieJackpotView", &Popup::_genieJackpotView)
        .Field("_geniePrizeViewTemplate", &Popup::_geniePrizeViewTemplate)
        .Method("Close", &Popup::Close)
        .Method("InfoClick", &Popup::InfoClick);
    using Congratulations = QuarloGenieCongratulationsPopup;
    // Only the three references and Close are exposed. Init and PopulateMissionJackpotPrizes take
    // objects that a caller has to supply, and the IsPopupClosed flag is run-time state: it is
    // reset when the prizes are populated and set by Close, so it is no template setting.
    types.Component<Congratulations>("QuarloGenieCongratulationsPopup")
        .Field("_prizesContainer", &Congratulations::_prizesContainer)
        .Field("_eventThemeIcon", &Congratulations::_eventThemeIcon)
        .Field("_genieIcon", &Congratulations::_genieIcon)
        .Method("Close", &Congratulations::Close);
    // The lava counter registers the same _countText again under its own type, in
    // RegisterLavaMissionTemplate. A further template field of MissionOptInView has to be added in
    // both places.
    types.Component<MissionOptInView>("MissionOptInView")
        .Field("_countText", &MissionOptInView::_countText);
}

// The daily missions tab: the tab, its slots and their four state views.
void RegisterDailyMissionTab(engine::Types& types) {
    using Locked = DailyChallengeLockedView;
    // The locked and awarded views are chained here directly, while the active and completed ones
    // go through function templates from their headers. A new field therefore goes in a different
    // place depending on the state view it belongs to.
    types.Component<Locked>("DailyChallengeLockedView").Field("iconImage", &Locked::iconImage);
    RegisterDailyChallengeActiveView<DailyChallengeActiveView>(types, "DailyChallengeActiveView");
    RegisterDailyChallengeCompletedView<DailyChallengeCompletedView>(types,
                                                                     "DailyChallengeCompletedView");
    using Awarded = DailyChallengeAwardedView;
    // This iconImage is listed separately from the one on the locked view, through another alias.
    // Neither chain covers the other, even though the strings are equal.
    types.Component<Awarded>("DailyChallengeAwardedView")
        .Field("challengeText", &Awarded::challengeText)
        .Field("iconImage", &Awarded::iconImage);
    using Slot = DailyChallengeMainView;
    // The field for the completed state is spelled completeView, although the type registered for
    // that state is DailyChallengeCompletedView. The field string follows the member and the type
    // string follows the class.
    types.Component<Slot>("DailyChallengeMainView")
        .Field("activeView", &Slot::activeView)
        .Field("awardedView", &Slot::awardedView)
        .Field("completeView", &Slot::completeView)
        .Field("lockedView", &Slot::lockedView)
        .Field("challengeAnimator", &Slot::challengeAnimator);
    // Like the active and completed views, the tab takes its field list from a function template
    // in its header. The four state views and the slot are registered ahead of it, from the inside
    // out.
    RegisterDailyMissionMainView<DailyMissionMainView>(types, "DailyMissionMainView");
}

// The progress view's template fields, on both progress view types.
template <typename T>
void ProgressView(engine::Types& types, const char* name) {
    // The twelve fields are all taken from MissionProgressView, so T has to be that class or
    // derive from it. A field that only the derived type has cannot go here, because the pointer
    // would not exist for MissionProgressView itself.
    types.Component<T>(name)
        .Field("_challengesContent", &MissionProgressView::_challengesContent)
        .Field("_animator", &MissionProgressView::_animator)
        .Field("_challengeSwapIn", &MissionProgressView::_challengeSwapIn)
        .Field("_challengeSwapOut", &MissionProgressView::_challengeSwapOut)
        .Field("_currentChallengeIcon", &MissionProgressView::_currentChallengeIcon)
        .Field("_currentChallengeText", &MissionProgressView::_currentChallengeText)
        .Field("_isAccumulativeProgress", &MissionProgressView::_isAccumulativeProgress)
        .Field("_missionProgressBar", &MissionProgressView::_missionProgressBar)
        .Field("_missionProgressText", &MissionProgressView::_missionProgressText)
        .Field("_progressEase", &MissionProgressView::_progressEase)
        .Field("_progressUpdateDuration", &MissionProgressView::_progressUpdateDuration)
        .Field("_startProgressFromOne", &MissionProgressView::_startProgressFromOne);
}

// The basic mission template, its slots, their challenge views and the
// mission progress views.
void RegisterBasicMissionTemplate(engine::Types& types) {
    // The type is written in angle brackets because T appears in neither parameter, so it cannot
    // be deduced from the call. The string has to be kept in step with it by hand.
    ProgressView<MissionProgressView>(types, "MissionProgressView");
    ProgressView<MissionProgressViewSingleChallenge>(types, "MissionProgressViewSingleChallenge");
    using Challenge = BasicChallengeView;
    // The alias Challenge stands for this class only within this function;
    // RegisterScrollingMissionTemplate uses the same alias for ScrollingChallengeView. Panel,
    // Popup, Slot and Lava are reused in the same way, so a line moved between functions can point
    // at another class.
    types.Component<Challenge>("BasicChallengeView")
        .Field("goodsView", &MissionRewardView::goodsView)
        .Field("challengeIndex", &ChallengeRewardView::challengeIndex)
        .Field("_animator", &Challenge::_animator)
        .Field("_challengeProgressBar", &Challenge::_challengeProgressBar)
        .Field("_claimButton", &Challenge::_claimButton)
        .Field("_awardedSound", &Challenge::_awardedSound)
        .Field("_claimSound", &Challenge::_claimSound)
        .Field("_completedSound", &Challenge::_completedSound)
        .Field("_lockInteractSound", &Challenge::_lockInteractSound)
        .Field("_unlockSound", &Challenge::_unlockSound)
        .Field("_challengeActiveAnimationTrigger", &Challenge::_challengeActiveAnimationTrigger)
        .Field("_challengeAwardedAnimationTrigger", &Challenge::_challengeAwardedAnimationTrigger)
        .Field("_challengeClaimFailedAnimationTrigger",
               &Challenge::_challengeClaimFailedAnimationTrigger)
        .Field("_challengeCompleteAnimationTrigger", &Challenge::_challengeCompleteAnimationTrigger)
        .Field("_challengeInteractAnimationTrigger", &Challenge::_challengeInteractAnimationTrigger)
        .Field("_challengeLoadingAnimationTrigger", &Challenge::_challengeLoadingAnimationTrigger)
        .Field("_challengeLockedAnimationTrigger", &Challenge::_challengeLockedAnimationTrigger);
    using Slot = BasicChallengeParentView;
    // The slot holds a list of challenge views by type and a holder for them. BasicMissionView
    // below refers to its slots through _challengeParentViews, so the strings of both chains are
    // needed to set up one template.
    types.Component<Slot>("BasicChallengeParentView")
        .Field("_challengesTypesView", &Slot::_challengesTypesView)
        .Field("_challengeViewHolder", &Slot::_challengeViewHolder);
    using Basic = BasicMissionView;
    // Started through RegisterMissionTemplateView, as the lava and scrolling missions are, and not
    // through types.Component. A plain Component call would leave out whatever that helper lists
    // for a mission template; only the fields of BasicMissionView itself are added here.
    RegisterMissionTemplateView<Basic>(types, "BasicMissionView")
        .Field("_animator", &Basic::_animator)
        .Field("_challengeParentViews", &Basic::_challengeParentViews)
        .Field("_closeFtueButton", &Basic::_closeFtueButton)
        .Field("_ftueEntrySound", &Basic::_ftueEntrySound)
        .Field("_ftueExitSound", &Basic::_ftueExitSound)
        .Field("_infoEntrySound", &Basic::_infoEntrySound)
        .Field("_infoExitSound", &Basic::_infoExitSound)
        .Field("_missionProgressView", &Basic::_missionProgressView)
        .Field("_triggerOpenFtue", &Basic::_triggerOpenFtue)
        .Field("_triggerCloseFtue", &Basic::_triggerCloseFtue)
        .Field("_triggerOpenInfo", &Basic::_triggerOpenInfo)
        .Field("_triggerCloseInfo", &Basic::_triggerCloseInfo)
        .Field("_delayBeforeProgress", &Basic::_delayBeforeProgress);
}

// The lava mission template, its stage layouts, its opt-in counter and the
// claim overlay of a won round.
void RegisterLavaMissionTemplate(engine::Types& types) {
    // Not every lava type is registered in this function. The stage tile, the avatar view, the
    // animations handler and the jump tween are chained in the body of RegisterMissionsViewTypes,
    // so a change to the lava template may touch both places.
    types.Component<LavaStageView>("LavaStageView")
        .Field("_firstMissionStageTile", &LavaStageView::_firstMissionStageTile);
    types.Component<LavaMissionStagesHolder>("LavaMissionStagesHolder")
        .Field("_stages", &LavaMissionStagesHolder::_stages);
    // The handler is called _missionAnimationsHandler here and on LavaMissionView, but
    // _lavaMissionAnimationsHandler on the opt-in view that follows. A template has to use the
    // spelling of the component it is setting.
    types.Component<LavaMissionFieldView>("LavaMissionFieldView")
        .Field("_listOfTiles", &LavaMissionFieldView::_listOfTiles)
        .Field("_missionAnimationsHandler", &LavaMissionFieldView::_missionAnimationsHandler);
    // _countText is taken from the base MissionOptInView and written out again, since that base is
    // registered only later, in RegisterGenieAndOptInViews. The derived type does not wait for its
    // base.
    types.Component<LavaMissionOptInView>("LavaMissionOptInView")
        .Field("_countText", &MissionOptInView::_countText)
        .Field("_lavaMissionAnimationsHandler",
               &LavaMissionOptInView::_lavaMissionAnimationsHandler);
    using Overlay = LavaFinalChallengeClaimPopupView;
    // The overlay is registered in two steps: this call lists the five fields shared by the claim
    // views, and the next statement lists its own. Both pass the same type and the same string,
    // which have to stay equal, or the fields would be split over two names.
    ClaimView<Overlay>(types, "LavaFinalChallengeClaimPopupView");
    // A second Component call is needed because ClaimView returns no builder to continue from.
    // None of the five shared fields is repeated here.
    types.Component<Overlay>("LavaFinalChallengeClaimPopupView")
        .Field("_middleScreenSentence", &Overlay::_middleScreenSentence)
        .Field("_middleScreenText", &Overlay::_middleScreenText)
        .Field("_grandPrizeText", &Overlay::_grandPrizeText)
        .Field("_hapticDelayFromEntryAnimation", &Overlay::_hapticDelayFromEntryAnimation)
        .Field("_entryAudioClip", &Overlay::_entryAudioClip);
    using Lava = LavaMissionView;
    // Two different text fields carry the challenge type: _challengeTypeText and
    // _startScreenChallengeTypeText. The _challengeTypeTextFormat field is separate from both, so
    // a template that fills one of them has not covered the others.
    RegisterMissionTemplateView<Lava>(types, "LavaMissionView")
        .Field("_playerAvatarLavaView", &Lava::_playerAvatarLavaView)
        .Field("_stagesHolder", &Lava::_stagesHolder)
        .Field("_missionAnimationsHandler", &Lava::_missionAnimationsHandler)
        .Field("_opponentAvatarsLavaView", &Lava::_opponentAvatarsLavaView)
        .Field("_droppingAvatarsLavaView", &Lava::_droppingAvatarsLavaView)
        .Field("_playersContainer", &Lava::_playersContainer)
        .Field("_popupEntryDelay", &Lava::_popupEntryDelay)
        .Field("_missionOptInView", &Lava::_missionOptInView)
        .Field("_startingPlayersAmount", &Lava::_startingPlayersAmount)
        .Field("_optInTotalDuration", &Lava::_optInTotalDuration)
        .Field("_grandPrizeText", &Lava::_grandPrizeText)
        .Field("_playersCounter", &Lava::_playersCounter)
        .Field("_roundText", &Lava::_roundText)
        .Field("_stepInRoundText", &Lava::_stepInRoundText)
        .Field("_challengeTypeText", &Lava::_challengeTypeText)
        .Field("_startScreenChallengeTypeText", &Lava::_startScreenChallengeTypeText)
        .Field("_challengeTypeTextFormat", &Lava::_challengeTypeTextFormat)
        .Field("_startButtonClickAudioClip", &Lava::_startButtonClickAudioClip)
        .Field("_startButton", &Lava::_startButton);
}

// The scrolling mission template, its challenge views and the parallax
// decorations that follow its scroll view.
void RegisterScrollingMissionTemplate(engine::Types& types) {
    // As with MissionTypes, a direction added to the enum needs a pair here. The strings are the
    // plain enumerator names without the enum's own name, so Up is written as it stands.
    types.Enum<ScrollDirection>("ScrollDirection", {{"Up", ScrollDirection::Up},
                                                    {"Down", ScrollDirection::Down},
                                                    {"Left", ScrollDirection::Left},
                                                    {"Right", ScrollDirection::Right}});
    using Challenge = ScrollingChallengeView;
    // These members have no leading underscore, unlike their counterparts on BasicChallengeView:
    // claimButton here, _claimButton there. The trigger sets differ too, as this view has a claim
    // and a claimed trigger where the basic one has an awarded trigger, so lines cannot be copied
    // from one chain to the other.
    types.Component<Challenge>("ScrollingChallengeView")
        .Field("goodsView", &MissionRewardView::goodsView)
        .Field("challengeIndex", &ChallengeRewardView::challengeIndex)
        .Field("animator", &Challenge::animator)
        .Field("challengeAccumulatedTarget", &Challenge::challengeAccumulatedTarget)
        .Field("claimButton", &Challenge::claimButton)
        .Field("dividerTemplate", &Challenge::dividerTemplate)
        .Field("dividersHolder", &Challenge::dividersHolder)
        .Field("challengeActiveAnimationTrigger", &Challenge::challengeActiveAnimationTrigger)
        .Field("challengeClaimAnimationTrigger", &Challenge::challengeClaimAnimationTrigger)
        .Field("challengeClaimedAnimationTrigger", &Challenge::challengeClaimedAnimationTrigger)
        .Field("challengeClaimFailedAnimationTrigger",
               &Challenge::challengeClaimFailedAnimationTrigger)
        .Field("challengeCompleteAnimationTrigger", &Challenge::challengeCompleteAnimationTrigger)
        .Field("challengeLockedAnimationTrigger", &Challenge::challengeLockedAnimationTrigger);
    using Parallax = ParallaxScrollElementView;
    // The private members are left out because code sets them: Created stores the rect and
    // SetScrollRect the start positions. A modifier of 1 follows the content step for step, 0
    // holds the element still and a negative one reverses it: at -0.5, a content offset of 200
    // gives -100.
    types.Component<Parallax>("ParallaxScrollElementView")
        .Field("loop", &Parallax::loop)
        .Field("modifier", &Parallax::modifier)
        .Field("positionDiffUntilLoop", &Parallax::positionDiffUntilLoop)
        .Field("referenceScrollRect", &Parallax::referenceScrollRect);
    using Scrolling = ScrollingMissionView;
    // Only _animator and the two info animation states have a leading underscore; the other
    // thirteen fields have none. The fields of ScrollingMissionView alone are listed, on top of
    // what RegisterMissionTemplateView gives the type.
    RegisterMissionTemplateView<Scrolling>(types, "ScrollingMissionView")
        .Field("challengesHolder", &Scrolling::challengesHolder)
        .Field("challengeViewTemplate", &Scrolling::challengeViewTemplate)
        .Field("finalChallengeViewTemplate", &Scrolling::finalChallengeViewTemplate)
        .Field("_animator", &Scrolling::_animator)
        .Field("_infoOpenAnimationState", &Scrolling::_infoOpenAnimationState)
        .Field("_infoCloseAnimationState", &Scrolling::_infoCloseAnimationState)
        .Field("ftueDelayBeforeScroll", &Scrolling::ftueDelayBeforeScroll)
        .Field("ftueEase", &Scrolling::ftueEase)
        .Field("ftueIntroAnimDuration", &Scrolling::ftueIntroAnimDuration)
        .Field("progressDelayBeforeScroll", &Scrolling::progressDelayBeforeScroll)
        .Field("progressEase", &Scrolling::progressEase)
        .Field("progressUpdateDuration", &Scrolling::progressUpdateDuration)
        .Field("progressView", &Scrolling::progressView)
        .Field("scrollDirection", &Scrolling::scrollDirection)
        .Field("scrollInteractionBlocker", &Scrolling::scrollInteractionBlocker)
        .Field("scrollRect", &Scrolling::scrollRect);
}

}  // namespace

// A new view type needs three things: its header among the includes, a chain or helper call
// reached from this function, and a type string that no other class uses. A helper that is written
// but not called from here registers nothing.
void RegisterMissionsViewTypes(engine::Types& types) {
    // Runs ahead of all the view chains, and means that a caller of this function does not have to
    // register the mission types separately. Before moving it down, check that no view needs a
    // type from it.
    RegisterMissionsTypes(types);
    RegisterBasicMissionTemplate(types);
    RegisterScrollingMissionTemplate(types);
    ClaimView<ChallengeClaimView>(types, "ChallengeClaimView");
    // The final claim view gets the same five fields as the ordinary one and nothing more.
    // ClaimView has a third user, the lava overlay, inside RegisterLavaMissionTemplate.
    ClaimView<FinalChallengeClaimView>(types, "FinalChallengeClaimView");
    RegisterLavaMissionTemplate(types);

    TimeoutPopup<ChallengeClaimTimeoutPopup>(types, "ChallengeClaimTimeoutPopup");
    // The fail popup is the timeout popup's field list plus one container. It continues the
    // builder that TimeoutPopup returns, so the type is named once and not registered in a second
    // chain.
    TimeoutPopup<ChallengeClaimFailPopup>(types, "ChallengeClaimFailPopup")
        .Field("actionButtonContainer", &ChallengeClaimFailPopup::actionButtonContainer);
    CloseButtonPopup<PopupWithCloseButton>(types, "PopupWithCloseButton");
    // The network error popup shares just the close button, so it does not go through TimeoutPopup
    // and offers a template no action button or goods panel.
    CloseButtonPopup<ChallengeNetworkErrorFailPopup>(types, "ChallengeNetworkErrorFailPopup");

    // The lava mission.
    types.Component<LavaMissionStageTile>("LavaMissionStageTile")
        .Field("_oppJumpPosList", &LavaMissionStageTile::_oppJumpPosList)
        .Field("_playersDrownPosList", &LavaMissionStageTile::_playersDrownPosList)
        .Field("_drowningPlayersInitalPosList",
               &LavaMissionStageTile::_drowningPlayersInitalPosList)
        .Field("_playerJumpPos", &LavaMissionStageTile::_playerJumpPos)
        .Field("_animator", &LavaMissionStageTile::_animator);
    // The strings JumpTween and Animator start with a capital and have no underscore, as the
    // members do. The Animator member also has the name of an engine type, so it is always written
    // with its class in front.
    types.Component<LavaMissionAvatarView>("LavaMissionAvatarView")
        .Field("JumpTween", &LavaMissionAvatarView::JumpTween)
        .Field("Animator", &LavaMissionAvatarView::Animator);
    using Lava = LavaMissionAnimationsHandler;
    // Here Lava is the animations handler, not the mission view it stands for in
    // RegisterLavaMissionTemplate. The two functions list different fields, so a field of
    // LavaMissionView added in this chain would normally fail to compile.
    types.Component<Lava>("LavaMissionAnimationsHandler")
        .Field("_templateAnimator", &Lava::_templateAnimator)
        .Field("_playerAvatarAnimator", &Lava::_playerAvatarAnimator)
        .Field("_oppAvatarsAnimators", &Lava::_oppAvatarsAnimators)
        .Field("_delayBetweenAvatarJumpToOpponentsJump",
               &Lava::_delayBetweenAvatarJumpToOpponentsJump)
        .Field("_delayBetweenJumpingOpponents", &Lava::_delayBetweenJumpingOpponents)
        .Field("_delayBetweenDrowningPlayers", &Lava::_delayBetweenDrowningPlayers)
        .Field("_showInfoScreen", &Lava::_showInfoScreen)
        .Field("_closeInfoTrigger", &Lava::_closeInfoTrigger)
        .Field("_winCloseTrigger", &Lava::_winCloseTrigger)
        .Field("_avatarSpawnAudioClip", &Lava::_avatarSpawnAudioClip)
        .Field("_optInToMatchmakingAudioClip", &Lava::_optInToMatchmakingAudioClip)
        .Field("_tileEnterAudioClip", &Lava::_tileEnterAudioClip)
        .Field("_headerShowUpAudioClip", &Lava::_headerShowUpAudioClip)
        .Field("_showLoseScreenAudioClip", &Lava::_showLoseScreenAudioClip)
        .Field("_showAvatarWinAudioClip", &Lava::_showAvatarWinAudioClip)
        .Field("_hapticDelayAfterTileAnimationStart", &Lava::_hapticDelayAfterTileAnimationStart);
    using Jump = LavaJumpTween;
    // The curves and jump powers come in pairs, for targets over and below and for each side of
    // _yThreshold. All of them are listed, so a template that changes the threshold may have to
    // tune both sides with it.
    types.Component<Jump>("LavaJumpTween")
        .Field("_animator", &Jump::_animator)
        .Field("_tweenSpeed", &Jump::_tweenSpeed)
        .Field("_delayBeforeJump", &Jump::_delayBeforeJump)
        .Field("_landingTriggerTime", &Jump::_landingTriggerTime)
        .Field("_tweenCurveX", &Jump::_tweenCurveX)
        .Field("_targetOverTweenCurveY", &Jump::_targetOverTweenCurveY)
        .Field("_targetBelowTweenCurveY", &Jump::_targetBelowTweenCurveY)
        .Field("_yThreshold", &Jump::_yThreshold)
        .Field("_jumpPowerUnderThreshold", &Jump::_jumpPowerUnderThreshold)
        .Field("_jumpPowerOverThreshold", &Jump::_jumpPowerOverThreshold)
        .Field("_delayForSiblingChange", &Jump::_delayForSiblingChange)
        .Field("_hapticDelayFromAvatarProgressStart", &Jump::_hapticDelayFromAvatarProgressStart)
        .Field("_hapticDelayFromAvatarDrownStart", &Jump::_hapticDelayFromAvatarDrownStart)
        .Field("_playerRegularJumpAudioClip", &Jump::_playerRegularJumpAudioClip)
        .Field("_playerDrownAudioClip", &Jump::_playerDrownAudioClip);

    // From here on come small views with a few fields each, chained directly because no other type
    // shares their list.
    types.Component<MissionTimerView>("MissionTimerView")
        .Field("timerText", &MissionTimerView::timerText);
    // This base and ChallengeRewardView are registered after BasicChallengeView and
    // ScrollingChallengeView, which use their fields. That works because those chains list the
    // inherited fields themselves and do not look them up from an earlier registration.
    types.Component<MissionRewardView>("MissionRewardView")
        .Field("goodsView", &MissionRewardView::goodsView);
    // The goodsView and challengeIndex lines appear in four chains: here, in WeeklyMarker, and for
    // the basic and scrolling challenge views. Another template field on ChallengeRewardView has
    // to be added to each of them, which covers five types, since WeeklyMarker serves two.
    types.Component<ChallengeRewardView>("ChallengeRewardView")
        .Field("goodsView", &MissionRewardView::goodsView)
        .Field("challengeIndex", &ChallengeRewardView::challengeIndex);
    // The completed trigger and the complete idle trigger are two fields with nearly the same
    // name, completedTrigger and completeIdleTrigger. Mixing them up in a template gives no
    // compile error, as both are plain strings there.
    types.Component<GenericMissionCompletionView>("GenericMissionCompletionView")
        .Field("animator", &GenericMissionCompletionView::animator)
        .Field("completedTrigger", &GenericMissionCompletionView::completedTrigger)
        .Field("completeIdleTrigger", &GenericMissionCompletionView::completeIdleTrigger)
        .Field("incompleteIdleTrigger", &GenericMissionCompletionView::incompleteIdleTrigger);
    types.Component<MissionAvatarView>("MissionAvatarView")
        .Field("avatarHolder", &MissionAvatarView::avatarHolder);
    types.Component<MissionFinalChallengeRewardsView>("MissionFinalChallengeRewardsView")
        .Field("_rewardsContainer", &MissionFinalChallengeRewardsView::_rewardsContainer);
    // The slider and the accumulated progress text are set on this component, while the view
    // itself is reached from ScrollingMissionView through its progressView field.
    types.Component<ScrollingProgressView>("ScrollingProgressView")
        .Field("accumulatedProgress", &ScrollingProgressView::accumulatedProgress)
        .Field("progressSlider", &ScrollingProgressView::progressSlider);

    // Banner has already listed button and container, so this chain holds only the members of
    // MissionBannerView itself. Names with and without an underscore are mixed, and _goodContainer
    // is singular next to _goodsListView.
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
    // The static banner shares only the two base fields with the animated one. A field added to
    // the chain above does not reach it; one meant for both belongs in Banner, on a member of
    // MissionBannerBase.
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

    // The challenge panels, like the groups after them, write to the same registry as the chains
    // above. They are separate functions so that their short aliases stay local and do not collide
    // with Lava and Jump in this body.
    RegisterChallengePanels(types);
    RegisterWeeklyMissionViews(types);
    RegisterGenieAndOptInViews(types);
    RegisterDailyMissionTab(types);
    // The simple mission templates have their own registration function in a separate header, so a
    // type of that group is added there. This call is what brings them in for a caller that uses
    // only RegisterMissionsViewTypes.
    RegisterSimpleMissionTemplateTypes(types);
}
