/*
 * Shows one challenge in play on top of the inherited panel code. Init binds the models through
 * the base, which also starts UpdateTexts, and then sets the icon, the completed flag, the goods
 * and the countdown. SetProgressBar is a separate call that hands a fill to the bar; the end of
 * the fill comes back through OnProgressAnimFinished, which reads the flag Init left. So Init with
 * the same challenge has to come before SetProgressBar.
 */
#include "missions/views/ChallengeInProgressPanelView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "platform/logging/QuarloLogger.h"

void ChallengeInProgressPanelView::Created() {
    // Starts hidden because TogglePrizesBox decides by the box's own active state: the first click
    // must find it closed in order to open it.
    if (engine::GameObject* box = prizesBox.Get())
        box->SetActive(false);
    if (engine::Button* button = prizesButton.Get())
        button->OnClick().AddListener(this, &ChallengeInProgressPanelView::PrizesToolTipClicked);
}

void ChallengeInProgressPanelView::Init(std::shared_ptr<QuarloChallengeModel> challenge,
                                        std::shared_ptr<QuarloMissionModel> mission) {
    ChallengePanelView::Init(std::move(challenge), std::move(mission));
    if (curChallengeModel)
        SetAdHocIcon(challengeIcon, curChallengeModel->ChallengeType());
    // Equality, not "at least": 5 of 5 counts as completed, 4 of 5 does not. Without a challenge
    // the flag is false.
    isChallengeCompleted = curChallengeModel && curChallengeModel->ChallengeProgress() ==
                                                    curChallengeModel->ChallengeStepsCount();
    StopAllRoutines();
    // The routine behind this handle has just been stopped, so the handle is emptied before
    // RestartMissionTimer stores a new one.
    timerCoroutine = {};
    UpdateGoods();
    if (curMissionModel)
        RestartMissionTimer(curMissionModel);
}

engine::Task<void> ChallengeInProgressPanelView::UpdateTexts() {
    if (!curChallengeModel || !curMissionModel)
        co_return;
    // A local owner keeps this challenge alive and unchanged across the co_await, during which
    // Init may bind another one.
    const std::shared_ptr<QuarloChallengeModel> challenge = curChallengeModel;
    auto lookup = GetChallengeText(challenge);
    const std::string text = co_await lookup;
    // This is a second filling. For a target of 1 the base hands back the singular text untouched,
    // so its {0} becomes "1" here; a plural text has had its placeholders filled already.
    if (engine::Text* shown = challengeText.Get())
        shown->SetText(FillPlaceholders(text, std::to_string(challenge->ChallengeStepsCount())));
    if (engine::Text* title = challengeTitleText.Get())
        title->SetText("");
}

void ChallengeInProgressPanelView::SetProgressBar(std::shared_ptr<QuarloChallengeModel> challenge,
                                                  int32_t startProgress) {
    ChallengeProgressBar* bar = challengeProgressBar.Get();
    if (!challenge || bar == nullptr)
        return;
    const int32_t target = challenge->ChallengeStepsCount();
    if (target <= 0) {
        // Nothing to divide by: an empty bar rather than a fill of no length.
        QuarloLogger::Error("Challenge " + std::to_string(challenge->Order()) +
                            " has no target to fill its progress bar to");
        bar->SetProgressBar(0.0f, 0.0f);
        return;
    }
    // With target 5, progress 4 and startProgress 2 the bar runs from 2/5 to 4/5. If startProgress
    // equals the progress, the callback comes without an animation.
    engine::Forget(
        bar->FillProgressBar(
            static_cast<float>(target), static_cast<float>(challenge->ChallengeProgress()),
            static_cast<float>(startProgress),
            [self = engine::Ref<ChallengeInProgressPanelView>(this)] {
                // The callback holds a Ref instead of a bare pointer, since the panel may be gone
                // when the fill ends.
                if (ChallengeInProgressPanelView* panel = self.Get())
                    panel->OnProgressAnimFinished();
            },
            nullptr),
        "ChallengeInProgressPanelView.SetProgressBar");
}

void ChallengeInProgressPanelView::OnProgressAnimFinished() {
    if (!isChallengeCompleted)
        return;
    ChallengesMainPanelView* main =
        GameObject().GetComponentInParent<ChallengesMainPanelView>(engine::IncludeInactive::Yes);
    if (main == nullptr) {
        QuarloLogger::Error("OnProgressAnimFinished: can't find component in parent");
        return;
    }
    main->UpdateView();
}

void ChallengeInProgressPanelView::PrizesToolTipClicked() {
    TogglePrizesBox(prizesBox.Get(), waitingUntilCloseToolTip, cancellationToken);
}

void ChallengeInProgressPanelView::UpdateGoods() {
    PopulateGoods(goodsTransform.Get());
}
