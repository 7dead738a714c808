/*
 * Describes the lobby's mission components to the engine's type registry, pairing each field's
 * name with its member pointer. Components with a missions base go through that base's own
 * registration helper, which returns a builder for the fields added here. The strings are the
 * names that pages and scenes use, so renaming a member must not change its string unless those
 * are changed too.
 */
#include "lobby/missions/RegisterLobbyMissionsTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "lobby/missions/DailyDashCometView.h"
#include "lobby/missions/LobbyChallengeInProgressPanelView.h"
#include "lobby/missions/LobbyChallengeReadyToCollectPanelView.h"
#include "lobby/missions/LobbyDailyChallengeActiveView.h"
#include "lobby/missions/LobbyDailyChallengeCompletedView.h"
#include "lobby/missions/LobbyDailyMissionMainView.h"
#include "lobby/missions/MissionGroupViewComponent.h"
#include "lobby/missions/MissionTabTracker.h"
#include "lobby/missions/MissionTabView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/WeeklyMissionView.h"

void RegisterLobbyMissionsTypes(engine::Types& types) {
    // Only the template's references are listed; the claim flow handler and the entered and
    // subscribed flags are runtime state made by the component itself.
    types.Component<MissionTabView>("MissionTabView")
        .Field("_animator", &MissionTabView::_animator)
        .Field("_dailyMissionMainView", &MissionTabView::_dailyMissionMainView)
        .Field("_weeklyMissionMainView", &MissionTabView::_weeklyMissionMainView)
        .Field("_dailyDashCometView", &MissionTabView::_dailyDashCometView);
    using Comet = DailyDashCometView;
    // This is the comet that MissionTabView passes to WeeklyMissionClaimFlowHandler.
    types.Component<Comet>("DailyDashCometView")
        .Field("_animDuration", &Comet::_animDuration)
        .Field("_fadeDuration", &Comet::_fadeDuration)
        .Field("_scaleAmount", &Comet::_scaleAmount)
        .Field("_onCometCompleteDelay", &Comet::_onCometCompleteDelay)
        .Field("_delayBeforeStart", &Comet::_delayBeforeStart)
        .Field("_delayBeforeDestroy", &Comet::_delayBeforeDestroy)
        .Field("_cometItem", &Comet::_cometItem)
        .Field("_curveX", &Comet::_curveX)
        .Field("_curveY", &Comet::_curveY)
        .Field("_curveScale", &Comet::_curveScale)
        .Field("_onStartEffect", &Comet::_onStartEffect);
    // _tabIndex must match the missions tab's position in the panel, since HandleTransition
    // compares it with the page indices and ShowMissionTab switches to it.
    types.Component<MissionTabTracker>("MissionTabTracker")
        .Field("_tabIndex", &MissionTabTracker::_tabIndex)
        .Field("_tabsPanelView", &MissionTabTracker::_tabsPanelView);
    using Daily = LobbyDailyMissionMainView;
    // The helper takes the lobby class as its template argument, so the registered type is the
    // subclass with its HandleNoMissions override.
    RegisterDailyMissionMainView<Daily>(types, "LobbyDailyMissionMainView")
        .Field("_missionsLockedObject", &Daily::_missionsLockedObject)
        .Field("_weeklyMissionsObject", &Daily::_weeklyMissionsObject)
        .Field("_unlockText", &Daily::_unlockText)
        .Field("_unlockString", &Daily::_unlockString);
    // The four challenge panels follow one pattern: the base's helper for the inherited fields,
    // then the one button that UpdateGoods fills.
    RegisterChallengeInProgressPanelView<LobbyChallengeInProgressPanelView>(
        types, "LobbyChallengeInProgressPanelView")
        .Field("tooltipButton", &LobbyChallengeInProgressPanelView::tooltipButton);
    RegisterChallengeReadyToCollectPanelView<LobbyChallengeReadyToCollectPanelView>(
        types, "LobbyChallengeReadyToCollectPanelView")
        .Field("tooltipButton", &LobbyChallengeReadyToCollectPanelView::tooltipButton);
    RegisterDailyChallengeActiveView<LobbyDailyChallengeActiveView>(types,
                                                                    "LobbyDailyChallengeActiveView")
        .Field("tooltipButton", &LobbyDailyChallengeActiveView::tooltipButton);
    RegisterDailyChallengeCompletedView<LobbyDailyChallengeCompletedView>(
        types, "LobbyDailyChallengeCompletedView")
        .Field("tooltipButton", &LobbyDailyChallengeCompletedView::tooltipButton);
    // Both fields are inherited from the banner group; the mission group adds only behaviour and
    // constants.
    types.Component<MissionGroupViewComponent>("MissionGroupViewComponent")
        .Field("_location", &MissionGroupViewComponent::_location)
        .Field("_resizeBanners", &MissionGroupViewComponent::_resizeBanners);
}
