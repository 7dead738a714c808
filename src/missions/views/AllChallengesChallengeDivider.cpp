/*
 * Draws one challenge's mark, picking the challenge out of the mission model by challengeIndex,
 * which the two-argument update stores before handing over to the one-argument one. An update that
 * passes the checks sets an animator trigger, compares the goods with those of the challenge shown
 * before, writes the target and remembers the challenge. The next update compares against that
 * remembered challenge.
 */
#include "missions/views/AllChallengesChallengeDivider.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

void AllChallengesChallengeDivider::UpdateView(std::shared_ptr<QuarloMissionModel> model,
                                               int32_t index) {
    challengeIndex = index;
    UpdateView(std::move(model));
}

void AllChallengesChallengeDivider::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    if (IsNewModelInvalid(model.get()))
        return;
    const std::shared_ptr<QuarloChallengeModel> challenge =
        model->GetChallengeByIndex(challengeIndex);
    if (!challenge) {
        QuarloLogger::Error("Failed getting challenge model via index " +
                            std::to_string(challengeIndex) + " for mission " + model->MissionId() +
                            ". Cannot update challenge divider view.");
        return;
    }
    TryShowUpdateAnimation(*challenge);
    // Stands in for a missing goods list on either side of the comparison; it must live as long as
    // goods, which may refer to it.
    const QuarloGoodsList none;
    const QuarloGoodsList& goods = challenge->GoodsList() ? *challenge->GoodsList() : none;
    // The first update has no earlier challenge and so counts as changed.
    const bool changed =
        !_challengeModel ||
        !(_challengeModel->GoodsList() ? *_challengeModel->GoodsList() : none).Equals(&goods);
    if (changed) {
        if (IGoodsGameAdapter* adapter = Goods())
            adapter->PopulateGoods(goods, goodsView.Get(), nullptr, std::nullopt);
    }
    if (engine::Text* label = _text.Get())
        label->SetText(std::to_string(model->GetAccumulatedChallengeThreshold(challengeIndex)));
    // Stored last, because the comparison above still needs the earlier challenge.
    _challengeModel = challenge;
}

bool AllChallengesChallengeDivider::IsNewModelInvalid(const QuarloMissionModel* model) const {
    if (model == nullptr) {
        QuarloLogger::Error(NULL_MODEL_ERROR);
        return true;
    }
    if (model->Challenges().empty()) {
        QuarloLogger::Error("Mission model " + model->MissionId() +
                            " does not have challenges. Cannot update challenge divider view.");
        return true;
    }
    return false;
}

// A challenge that is Completed but not yet Awarded still takes the active trigger.
void AllChallengesChallengeDivider::TryShowUpdateAnimation(const QuarloChallengeModel& challenge) {
    SetTrigger(challenge.Status() == ChallengeStatus::Awarded ? _claimedAnimationState
                                                              : _activeAnimationState);
}

void AllChallengesChallengeDivider::ShowLoading() {
    SetTrigger(_activeToClaimedState);
}

void AllChallengesChallengeDivider::SetTrigger(const std::string& trigger) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
}
