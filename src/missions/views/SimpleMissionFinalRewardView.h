#pragma once

#include "engine/core/Ref.h"
#include "missions/views/SimpleMissionTemplateComponentView.h"

class MissionFinalChallengeRewardsView;

// The preview of a simple mission's final rewards: shown while the template
// shows a challenge before the last one, hidden once the last is shown.
class SimpleMissionFinalRewardView : public SimpleMissionTemplateComponentView {
public:
    engine::Ref<MissionFinalChallengeRewardsView> _rewardView;

    void Initialize(SimpleMissionTemplateView* view) override;
};
