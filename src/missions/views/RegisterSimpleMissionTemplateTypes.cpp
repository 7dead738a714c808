/*
 * Fills the Types registry with the simple mission templates and the pieces they are built from: a
 * plain record, text widgets, a reward view, a timer and dividers. Small types are registered
 * directly, while the two templates go through RegisterSimpleMissionTemplateView, which adds the
 * inherited fields before the ones chained here. The function only writes to the registry passed
 * in and creates no views.
 */
#include "missions/views/RegisterSimpleMissionTemplateTypes.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "missions/views/AdditionalAnimatorData.h"
#include "missions/views/AllChallengesChallengeDivider.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengeThresholdTextView.h"
#include "missions/views/CurrentChallengeProgressTextView.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/ScrollingProgressView.h"
#include "missions/views/SimpleMissionAllChallengesTemplateView.h"
#include "missions/views/SimpleMissionFinalRewardView.h"
#include "missions/views/SimpleMissionSingleChallengeTemplateView.h"
#include "missions/views/SimpleMissionTimerView.h"

// In each Field call the string is the name that templates use and the pointer is the member it
// reaches. The compiler checks the pointer but not the string, so renaming a member does not
// rename the field, and changing a string breaks templates that still use the old one.
void RegisterSimpleMissionTemplateTypes(engine::Types& types) {
    using Animators = AdditionalAnimatorData;
    // Registered with Struct rather than Component because it is a record of values and not a view
    // placed on an object.
    types.Struct<Animators>("AdditionalAnimatorData")
        .Field("_animator", &Animators::_animator)
        .Field("_transitionDelay", &Animators::_transitionDelay)
        .Field("_challengeOrderParamName", &Animators::_challengeOrderParamName)
        .Field("_challengeProgressParamName", &Animators::_challengeProgressParamName);
    // The two texts refresh when the template initialises them; their
    // UpdateView is there for the template's events to call.
    using Progress = CurrentChallengeProgressTextView;
    // Method exposes UpdateView by name next to the fields; without it a template event could not
    // find the function.
    types.Component<Progress>("CurrentChallengeProgressTextView")
        .Field("isAccumulated", &Progress::isAccumulated)
        .Field("_text", &Progress::_text)
        .Field("_textFormat", &Progress::_textFormat)
        .Method("UpdateView", &Progress::UpdateView);
    using Threshold = ChallengeThresholdTextView;
    types.Component<Threshold>("ChallengeThresholdTextView")
        .Field("_text", &Threshold::_text)
        .Field("_textFormat", &Threshold::_textFormat)
        .Method("UpdateView", &Threshold::UpdateView);
    types.Component<SimpleMissionFinalRewardView>("SimpleMissionFinalRewardView")
        .Field("_rewardView", &SimpleMissionFinalRewardView::_rewardView);
    // timerText is declared in MissionTimerView, hence the pointer through the base, but it is
    // registered as a field of the derived component.
    types.Component<SimpleMissionTimerView>("SimpleMissionTimerView")
        .Field("timerText", &MissionTimerView::timerText);

    using Single = SimpleMissionSingleChallengeTemplateView;
    // The returned builder already carries five fields from the mission template and sixteen from
    // the simple template. The nine below bring this type to thirty, so a name used in either base
    // must not be repeated here.
    RegisterSimpleMissionTemplateView<Single>(types, "SimpleMissionSingleChallengeTemplateView")
        .Field("_challengeAnimator", &Single::_challengeAnimator)
        .Field("_progressBar", &Single::_progressBar)
        .Field("_challengeRewardContainer", &Single::_challengeRewardContainer)
        .Field("_challengeProgressActiveTrigger", &Single::_challengeProgressActiveTrigger)
        .Field("_challengeCompletedTrigger", &Single::_challengeCompletedTrigger)
        .Field("_challengeClaimedTrigger", &Single::_challengeClaimedTrigger)
        .Field("_challengeClaimingTrigger", &Single::_challengeClaimingTrigger)
        .Field("_progressBarResetSfx", &Single::_progressBarResetSfx)
        .Field("_finalChallengeEntrySfx", &Single::_finalChallengeEntrySfx);

    // The all-challenges template and its dividers.
    using Divider = AllChallengesChallengeDivider;
    types.Component<Divider>("AllChallengesChallengeDivider")
        .Field("challengeIndex", &Divider::challengeIndex)
        .Field("goodsView", &Divider::goodsView)
        .Field("_animator", &Divider::_animator)
        .Field("_activeAnimationState", &Divider::_activeAnimationState)
        .Field("_claimedAnimationState", &Divider::_claimedAnimationState)
        .Field("_activeToClaimedState", &Divider::_activeToClaimedState)
        .Field("_text", &Divider::_text);
    using All = SimpleMissionAllChallengesTemplateView;
    // Takes the same twenty-one inherited fields and adds two, which makes twenty-three.
    RegisterSimpleMissionTemplateView<All>(types, "SimpleMissionAllChallengesTemplateView")
        .Field("_dividers", &All::_dividers)
        .Field("_progressView", &All::_progressView);
}
