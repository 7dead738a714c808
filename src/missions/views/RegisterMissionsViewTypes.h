/*
 * The templates here register mission view types by name and hand back a builder, so that a
 * subclass can reuse its base's field list and then chain its own fields. Each one checks at
 * compile time that T fits the base, gets a component entry for T, adds the base's fields and
 * returns the builder. The in-progress and ready-to-collect helpers are layered on the challenge
 * panel helper, while the others create their component directly. No state is kept here: the
 * result goes into the Types object passed in.
 */
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/DailyChallengeMainView.h"
#include "missions/views/ChallengeInProgressPanelView.h"
#include "missions/views/ChallengePanelView.h"
#include "missions/views/ChallengeReadyToCollectPanelView.h"
#include "missions/views/DailyChallengeActiveView.h"
#include "missions/views/DailyChallengeCompletedView.h"
#include "missions/views/DailyMissionMainView.h"
#include "missions/views/MissionTemplateView.h"

// Registers the missions views and the claim and failure popups under their
// own names and field names, so that templates can name them. Calling it
// again is harmless.
void RegisterMissionsViewTypes(engine::Types& types);

// Registers a mission template type T (derived from MissionTemplateView)
// under name with the base's template fields; the caller adds its own.
template <typename T>
engine::TypeBuilder<T> RegisterMissionTemplateView(engine::Types& types, std::string name) {
    // std::is_base_of is also true when T is MissionTemplateView itself. An unrelated T stops the
    // build here with a clear message rather than inside the builder calls.
    static_assert(std::is_base_of_v<MissionTemplateView, T>);
    // The builder is typed on T, not on the base, so the caller can chain members that only T has
    // after the shared ones.
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    builder.Field("closeButton", &MissionTemplateView::closeButton)
        .Field("_openInfoButton", &MissionTemplateView::_openInfoButton)
        .Field("_closeInfoButton", &MissionTemplateView::_closeInfoButton)
        .Field("_finalChallengeClaimView", &MissionTemplateView::_finalChallengeClaimView)
        .Field("_infoEntryAudioClip", &MissionTemplateView::_infoEntryAudioClip);
    return builder;
}

// The registrations of the panels that other rooms derive from: each
// registers a type T (the panel or a subclass) under name with the panel's
// template fields and returns the builder for the subclass's own.
template <typename T>
engine::TypeBuilder<T> RegisterChallengePanelView(engine::Types& types, std::string name) {
    static_assert(std::is_base_of_v<ChallengePanelView, T>);
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    // The in-progress and ready-to-collect helpers start from this one, so a field added here
    // appears on those panels too.
    builder.Field("challengeText", &ChallengePanelView::challengeText)
        .Field("challengeTimer", &ChallengePanelView::challengeTimer);
    return builder;
}

// Builds on RegisterChallengePanelView, which creates the component entry and adds its two fields;
// seven more follow here, so T has nine before the caller adds any. Creating the component again
// in this function would register T a second time.
template <typename T>
engine::TypeBuilder<T> RegisterChallengeInProgressPanelView(engine::Types& types,
                                                            std::string name) {
    using InProgress = ChallengeInProgressPanelView;
    // Stricter than the check inside RegisterChallengePanelView: a T derived from
    // ChallengePanelView alone would pass that one, but has no in-progress members to point at.
    static_assert(std::is_base_of_v<InProgress, T>);
    // The name is moved along to the inner helper and must not be read after this line.
    engine::TypeBuilder<T> builder = RegisterChallengePanelView<T>(types, std::move(name));
    builder.Field("challengeIcon", &InProgress::challengeIcon)
        .Field("challengeProgressBar", &InProgress::challengeProgressBar)
        .Field("challengeTitleText", &InProgress::challengeTitleText)
        .Field("goodsTransform", &InProgress::goodsTransform)
        .Field("prizesBox", &InProgress::prizesBox)
        .Field("prizesButton", &InProgress::prizesButton)
        .Field("waitingUntilCloseToolTip", &InProgress::waitingUntilCloseToolTip);
    return builder;
}

// Layered in the same way as the in-progress helper: two fields from the challenge panel and six
// from here, eight in total. The two lists overlap but are kept separately, so a change to a
// shared name such as prizesBox has to be made in both.
template <typename T>
engine::TypeBuilder<T> RegisterChallengeReadyToCollectPanelView(engine::Types& types,
                                                                std::string name) {
    using Ready = ChallengeReadyToCollectPanelView;
    static_assert(std::is_base_of_v<Ready, T>);
    engine::TypeBuilder<T> builder = RegisterChallengePanelView<T>(types, std::move(name));
    builder.Field("challengeIcon", &Ready::challengeIcon)
        .Field("claimButton", &Ready::claimButton)
        .Field("goodsTransform", &Ready::goodsTransform)
        .Field("prizesBox", &Ready::prizesBox)
        .Field("prizesButton", &Ready::prizesButton)
        .Field("waitingUntilCloseToolTip", &Ready::waitingUntilCloseToolTip);
    return builder;
}

// Creates its component directly instead of going through RegisterChallengePanelView. It therefore
// lists challengeText itself, and fields added to the panel helper do not reach this view.
template <typename T>
engine::TypeBuilder<T> RegisterDailyChallengeActiveView(engine::Types& types, std::string name) {
    using Active = DailyChallengeActiveView;
    static_assert(std::is_base_of_v<Active, T>);
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    builder.Field("challengeText", &Active::challengeText)
        .Field("iconImage", &Active::iconImage)
        .Field("progressBarText", &Active::progressBarText)
        .Field("progressBarValue", &Active::progressBarValue)
        .Field("goodsTransform", &Active::goodsTransform)
        .Field("prizesBox", &Active::prizesBox)
        .Field("challengeAnimator", &Active::challengeAnimator)
        .Field("prizesButton", &Active::prizesButton)
        .Field("waitingUntilCloseToolTip", &Active::waitingUntilCloseToolTip);
    return builder;
}

// Independent of the active view's helper, although several field names match. The claim button
// and prizesOriginPosition are registered here and not there, while the progress fields exist only
// on the active view.
template <typename T>
engine::TypeBuilder<T> RegisterDailyChallengeCompletedView(engine::Types& types, std::string name) {
    using Completed = DailyChallengeCompletedView;
    static_assert(std::is_base_of_v<Completed, T>);
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    builder.Field("claimButton", &Completed::claimButton)
        .Field("iconImage", &Completed::iconImage)
        .Field("goodsTransform", &Completed::goodsTransform)
        .Field("prizesBox", &Completed::prizesBox)
        .Field("prizesOriginPosition", &Completed::prizesOriginPosition)
        .Field("challengeAnimator", &Completed::challengeAnimator)
        .Field("prizesButton", &Completed::prizesButton)
        .Field("waitingUntilCloseToolTip", &Completed::waitingUntilCloseToolTip);
    return builder;
}

// Registers the panels, timer and animator of the tab itself. The views in dailyChallengeMainViews
// are a field of this type; their own type needs its own registration, which this helper does not
// make.
template <typename T>
engine::TypeBuilder<T> RegisterDailyMissionMainView(engine::Types& types, std::string name) {
    using Tab = DailyMissionMainView;
    static_assert(std::is_base_of_v<Tab, T>);
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    builder.Field("mainPanel", &Tab::mainPanel)
        .Field("noMissionsPanel", &Tab::noMissionsPanel)
        .Field("errorPanel", &Tab::errorPanel)
        .Field("errorButton", &Tab::errorButton)
        .Field("challengeTimer", &Tab::challengeTimer)
        .Field("dailyChallengeMainViews", &Tab::dailyChallengeMainViews)
        .Field("mainAnimator", &Tab::mainAnimator);
    return builder;
}
