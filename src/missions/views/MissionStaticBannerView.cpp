/*
 * Writes the active challenge's progress to a slider and a text in one synchronous pass, so the
 * returned task is already complete on every path. Without a mission, or without a usable step
 * count, it hides the container instead.
 */
#include "missions/views/MissionStaticBannerView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> MissionStaticBannerView::UpdateView(
    bool /*immediate*/, std::shared_ptr<const QuarloGoodsList> /*goodsList*/) {
    engine::GameObject* root = container.Get();
    const std::shared_ptr<QuarloChallengeModel> active =
        _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
    if (!_missionModel) {
        if (root != nullptr)
            root->SetActive(false);
        return engine::CompletedTask();
    }
    const int32_t steps = active ? active->ChallengeStepsCount() : 0;
    // Also catches a missing active challenge, whose steps were set to 0 above; past this point
    // active is non-null and the division is by at least 1.
    if (steps < 1) {
        QuarloLogger::Error("Failed to retrieve ChallengeStepsCount from current challenge.");
        if (root != nullptr)
            root->SetActive(false);
        return engine::CompletedTask();
    }
    const int32_t progress = active->ChallengeProgress();
    // The slider takes a fraction: 3 of 4 steps gives 0.75. Progress beyond the steps, such as 5
    // of 4, is held at 1 here while the text still reads "5/4".
    if (engine::Slider* slider = _slider.Get())
        slider->SetValue(
            std::clamp(static_cast<float>(progress) / static_cast<float>(steps), 0.0f, 1.0f));
    if (engine::Text* text = _progressBarText.Get())
        text->SetText(std::to_string(progress) + "/" + std::to_string(steps));
    return engine::CompletedTask();
}
