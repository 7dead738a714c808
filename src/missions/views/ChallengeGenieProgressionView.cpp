/*
 * Sets or animates the genie progress bar and runs the mission countdown. SetProgressBar compares
 * the live genie mission with the challenges the caller passes in: it either jumps to the live
 * value or fills the bar challenge by challenge with a looping sound. StartMissionTimer needs an
 * active view, which SetProgressBar provides, and reports the end of the mission to the
 * controller.
 */
#include "missions/views/ChallengeGenieProgressionView.h"

#include <functional>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/GenieMissionCountdown.h"

namespace {

constexpr auto GENIE = static_cast<int32_t>(MissionTypes::Genie);

// Stops a looping clip when it goes out of scope: a sequence cut short by the
// view's destruction must not leave the sound looping in the lobby.
class LoopingClip {
public:
    // A null clip or a missing controller leaves m_started false, so the destructor does not stop
    // a sound that this object never started.
    explicit LoopingClip(std::shared_ptr<engine::AudioClip> clip) : m_clip(std::move(clip)) {
        if (QuarloMissionController* controller = QuarloMissionController::Instance();
            controller != nullptr && m_clip) {
            controller->PlayAudioClip(m_clip, true);
            m_started = true;
        }
    }
    ~LoopingClip() {
        if (!m_started)
            return;
        // Looked up again because the controller may have gone while the clip was playing.
        if (QuarloMissionController* controller = QuarloMissionController::Instance())
            controller->StopAudioClip(m_clip);
    }
    // A copy would stop the clip when it is destroyed, while the first object still needs it
    // playing.
    LoopingClip(const LoopingClip&) = delete;
    LoopingClip& operator=(const LoopingClip&) = delete;

private:
    std::shared_ptr<engine::AudioClip> m_clip;
    bool m_started = false;
};

std::shared_ptr<engine::AudioClip> ProgressBarClip() {
    const QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer)
        return nullptr;
    return controller->MissionsContentContainer->ProgressBarAudioClip();
}

}  // namespace

engine::Task<void> ChallengeGenieProgressionView::SetProgressBar(Challenges lastChallengeModels,
                                                                 bool isSequenceView) {
    return Run(&ChallengeGenieProgressionView::SetProgressBarBody, this,
               std::move(lastChallengeModels), isSequenceView);
}

engine::Task<void> ChallengeGenieProgressionView::SetProgressBarBody(Challenges lastChallengeModels,
                                                                     bool isSequenceView) {
    GameObject().SetActive(true);
    Challenges current;
    if (const auto genie = QuarloMissionsModel::Instance().GetMissionByType(GENIE))
        current = genie->Challenges();

    if (!isSequenceView) {
        // Jump mode: the last Active live challenge sets the bar, and lastChallengeModels is not
        // used. With none Active the bar keeps its value. Returning before the LoopingClip is
        // created keeps this mode silent.
        for (auto it = current.rbegin(); it != current.rend(); ++it) {
            if ((*it)->Status() != ChallengeStatus::Active)
                continue;
            if (ChallengeProgressBar* bar = _progressBar.Get())
                bar->SetProgressBar(static_cast<float>((*it)->ChallengeProgress()),
                                    static_cast<float>((*it)->ChallengeStepsCount()));
            break;
        }
        co_return;
    }

    // Lives in the coroutine frame, so the sound loops across all the fills below and stops on a
    // normal end, on the break, or when the frame is destroyed.
    const LoopingClip sound(ProgressBarClip());
    // The last seen list may be shorter than the live one (a refetch added
    // challenges): only the indexes both hold are compared.
    for (size_t i = 0; i < current.size() && i < lastChallengeModels.size(); ++i) {
        const std::shared_ptr<QuarloChallengeModel>& seen = lastChallengeModels[i];
        // Only challenges last seen as Active or Completed are filled; one seen in another state,
        // such as Awarded, is passed over.
        if (!seen || (seen->Status() != ChallengeStatus::Completed &&
                      seen->Status() != ChallengeStatus::Active))
            continue;
        // Fetched anew for each challenge, since the bar may have been destroyed during the
        // previous fill.
        ChallengeProgressBar* bar = _progressBar.Get();
        if (bar == nullptr)
            break;
        // Passes the step count, the live progress and the seen progress: a challenge seen at 2
        // and now at 4 of 5 gives 5, 4, 2. Awaiting each fill keeps challenges from animating the
        // one shared bar at the same time.
        auto fill =
            bar->FillProgressBar(static_cast<float>(current[i]->ChallengeStepsCount()),
                                 static_cast<float>(current[i]->ChallengeProgress()),
                                 static_cast<float>(seen->ChallengeProgress()), nullptr, nullptr);
        co_await fill;
    }
}

void ChallengeGenieProgressionView::StartMissionTimer(
    std::shared_ptr<const QuarloMissionModel> missionModel) {
    // Stopped before the active check, so a call on an inactive view still ends the earlier
    // countdown, and two never run at once.
    StopRoutine(_timerRoutine);
    if (!GameObject().ActiveInHierarchy())
        return;
    _timerRoutine = StartRoutine(StartMissionTimerSequence(std::move(missionModel)));
}

engine::Routine ChallengeGenieProgressionView::StartMissionTimerSequence(
    std::shared_ptr<const QuarloMissionModel> missionModel) {
    if (!missionModel)
        co_return;
    // Finds the controller when the time is over instead of capturing it now, as it may be
    // replaced or gone by then.
    std::function<void()> onTimeOver = [] {
        if (QuarloMissionController* controller = QuarloMissionController::Instance())
            engine::Forget(controller->MissionTimerOver(GENIE),
                           "ChallengeGenieProgressionView.MissionTimerOver");
    };
    co_yield GenieMissionCountdown::Run(_missionTimer, missionModel->MissionEndTime(),
                                        std::move(onTimeOver));
}
