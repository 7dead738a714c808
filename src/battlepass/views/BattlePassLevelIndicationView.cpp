/*
 * Writes the stage number and plays its level-up animation.
 */
#include "battlepass/views/BattlePassLevelIndicationView.h"

#include <string>

#include "battlepass/model/BattlePassModel.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

void BattlePassLevelIndicationView::Init(int64_t previousStage) {
    if (previousStage >= 0 && levelIndicatorText)
        levelIndicatorText->SetText(std::to_string(previousStage));
}

void BattlePassLevelIndicationView::AnimateLevelChange(int64_t level) {
    // The last step itself still counts: with 30 steps, level 30 is shown and animated, while 31
    // leaves both text and animator untouched.
    if (level > BattlePassModel::Instance().GetStepsAmount())
        return;
    if (levelIndicatorText)
        levelIndicatorText->SetText(std::to_string(level));
    if (_animator)
        _animator->SetTrigger(_levelUpTrigger);
}
