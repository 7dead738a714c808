/*
 * Refreshes one marker from the mission model. Each update looks up the challenge at the kept
 * index and compares it with the one shown before, which decides the animation state and whether
 * the goods are rebuilt. The new challenge replaces the old one only as the last step, so
 * everything that compares the two has to run before that.
 */
#include "missions/views/WeeklyChallengeView.h"

#include <optional>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

void WeeklyChallengeView::UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index) {
    // Stored first because the other overload looks the challenge up by it; later refreshes can
    // then pass the model alone.
    challengeIndex = index;
    UpdateView(std::move(model));
}

void WeeklyChallengeView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    if (!model) {
        QuarloLogger::Error("Model is null in weekly challenge view");
        return;
    }
    if (model->Challenges().empty()) {
        QuarloLogger::Error("Model challenges are null or empty in weekly mission");
        return;
    }
    std::shared_ptr<QuarloChallengeModel> challenge = model->GetChallengeByIndex(challengeIndex);
    if (!challenge) {
        QuarloLogger::ErrorFormat("Model Challenge with index {0} is null weekly mission",
                                  challengeIndex);
        return;
    }
    // Needs the previous _challengeModel, so it must stay ahead of the assignment at the end.
    TryShowUpdateAnimation(*challenge);
    // True on the first update, when the two lists differ, or when the new challenge has no list
    // but the previous one had.
    const bool goodsChanged =
        !_challengeModel ||
        !(challenge->GoodsList()
              ? challenge->GoodsList()->Equals(_challengeModel->GoodsList().get())
              : !_challengeModel->GoodsList());
    if (goodsChanged) {
        if (IGoodsGameAdapter* goods = Goods()) {
            // A challenge without goods is passed as an empty list, so the widgets are still
            // repopulated when its goods go away.
            const QuarloGoodsList none;
            goods->PopulateGoods(challenge->GoodsList() ? *challenge->GoodsList() : none,
                                 goodsView.Get(), nullptr, std::nullopt);
        }
    }
    // Any other kind of mission gives 0, and the holder never schedules a delayed refresh for a
    // marker at 0.
    const auto* weekly = dynamic_cast<const QuarloWeeklyMissionModel*>(model.get());
    TotalProgressNeededToAward =
        weekly != nullptr ? weekly->GetTotalProgressNeededForAward(challengeIndex) : 0;
    if (engine::Text* text = _text.Get())
        text->SetText(std::to_string(TotalProgressNeededToAward));
    _challengeModel = std::move(challenge);
}

// Awarded rests in the claimed state and every other status in the active one, unless the
// transition below replaces it. The first update has no earlier challenge to compare with, so it
// plays no transition and no sound.
void WeeklyChallengeView::TryShowUpdateAnimation(const QuarloChallengeModel& challenge) {
    std::string state = challenge.Status() == ChallengeStatus::Awarded ? _claimedAnimationState
                                                                       : _activeAnimationState;
    if (_challengeModel && (challenge.Status() == ChallengeStatus::Completed ||
                            _challengeModel->Status() == ChallengeStatus::Completed)) {
        state = _activeToClaimedState;
        OnChangingStateFromActiveToClaimed();
    }
    if (engine::Animator* animator = _animator.Get())
        animator->Play(state);
}

void WeeklyChallengeView::OnChangingStateFromActiveToClaimed() {
    // Without a controller or its content container the change is shown silently.
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller != nullptr && controller->MissionsContentContainer)
        controller->PlayAudioClip(
            controller->MissionsContentContainer->WeeklyMissionChallengeCompleteAudioClip(), false);
}
