#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/SimpleMissionTemplateView.h"

// Registers the simple mission templates' widgets, their record of extra
// animators, their countdown and the single-challenge template under their
// own names and field names. Called by RegisterMissionsViewTypes.
void RegisterSimpleMissionTemplateTypes(engine::Types& types);

// Registers a simple mission template type T under name with the template
// fields of both bases; the caller adds its own.
template <typename T>
engine::TypeBuilder<T> RegisterSimpleMissionTemplateView(engine::Types& types, std::string name) {
    static_assert(std::is_base_of_v<SimpleMissionTemplateView, T>);
    using Base = SimpleMissionTemplateView;
    engine::TypeBuilder<T> builder = RegisterMissionTemplateView<T>(types, std::move(name));
    builder.Field("_animator", &Base::_animator)
        .Field("_additionalAnimators", &Base::_additionalAnimators)
        .Field("_infoOpenAnimationState", &Base::_infoOpenAnimationState)
        .Field("_infoCloseAnimationState", &Base::_infoCloseAnimationState)
        .Field("_progressEase", &Base::_progressEase)
        .Field("_progressUpdateDuration", &Base::_progressUpdateDuration)
        .Field("_challengeCompleteSfx", &Base::_challengeCompleteSfx)
        .Field("_openPopupSfx", &Base::_openPopupSfx)
        .Field("_onChallengeProgressIncrement", &Base::_onChallengeProgressIncrement)
        .Field("_onChallengeThresholdReached", &Base::_onChallengeThresholdReached)
        .Field("_onNewChallengeStarted", &Base::_onNewChallengeStarted)
        .Field("_onFlowEnd", &Base::_onFlowEnd)
        .Field("_onFlowStart", &Base::_onFlowStart)
        .Field("_onFtue", &Base::_onFtue)
        .Field("_onLastChallengeStarted", &Base::_onLastChallengeStarted)
        .Field("_onLastChallengeThresholdReached", &Base::_onLastChallengeThresholdReached);
    return builder;
}
