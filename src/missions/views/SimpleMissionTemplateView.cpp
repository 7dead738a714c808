/*
 * Keeps the shown state of a simple mission (challenge number, progress, accumulated progress,
 * thresholds) and runs the animations and sounds around it. Initialize loads that state from the
 * controller's last viewed record before the base class sets up, and InitializeViews then hands it
 * to the additional animators and to the widgets in the hierarchy. PlayFlows replaces the
 * cancellation source and starts the base flow, while Disabled cancels that source. Work that
 * spans frames goes through Run as a task, and after a wait the code checks again the objects it
 * still needs, since they may be gone by then.
 */
#include "missions/views/SimpleMissionTemplateView.h"

#include <cxxabi.h>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/SimpleMissionTemplateComponentView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The widgets of object and all its children, active or not, in hierarchy
// order.
void CollectComponentViews(engine::GameObject& object,
                           std::vector<engine::Ref<SimpleMissionTemplateComponentView>>& found) {
    // The cast finds derived widgets too, and an object may carry several. Parents are collected
    // before their children, which fixes the order in which widgets are initialised.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* widget =
                dynamic_cast<SimpleMissionTemplateComponentView*>(&object.ComponentAt(i)))
            found.emplace_back(widget);
    const engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        CollectComponentViews(transform.GetChild(i)->GameObject(), found);
}

// A class name as written in trace lines ("CurrentChallengeProgressTextView").
template <typename T>
std::string ClassName(const T& object) {
    // For a polymorphic type typeid gives the dynamic class, so a derived widget is traced under
    // its own name.
    const char* mangled = typeid(object).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

}  // namespace

void SimpleMissionTemplateView::Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                                           IQuarloPopupRef* popupRef) {
    Trace(std::string("Initialize called with missionModel: ") +
          (missionModel ? "not null" : "null"));
    // Must come before the base call, which receives the model by move and leaves this pointer
    // empty.
    UpdateCurrentShownVariablesToLastSeenStatus(missionModel);
    Trace("Calling base.Initialize");
    MissionTemplateView::Initialize(std::move(missionModel), popupRef);
    Trace("Initialize finished");
}

void SimpleMissionTemplateView::UpdateCurrentShownVariablesToLastSeenStatus(
    const std::shared_ptr<QuarloMissionModel>& model) {
    Trace("UpdateCurrentShownVariablesToLastSeenStatus called");
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!model || controller == nullptr) {
        // The shown variables keep their former values here, and Initialize still goes on to the
        // base class.
        QuarloLogger::Error(std::string("Simple mission template has no ") +
                            (model ? "mission controller" : "mission") +
                            "; the shown state is not set");
        return;
    }
    // A copy: the controller's record stays as it is.
    MissionMetaParams meta =
        *controller->GetLastViewedChallenge(model->MissionType(), model->MissionId());
    if (meta.IsEmpty()) {
        Trace("lastSeenStatus is empty, setting defaults");
        // Starts from a fresh record so that no other field of the empty one is carried over. A
        // mission not yet viewed is shown at its first challenge with no progress.
        meta = MissionMetaParams();
        meta.LastVisibleOrder = 1;
        meta.LastVisibleProgress = 0;
    }
    CurrentShownChallengeNumber = meta.LastVisibleOrder;
    CurrentShownProgress = meta.LastVisibleProgress;
    CurrentAccumulatedProgress = GetLastSeenAccumulatedProgress(*model, meta);
    MissionTotalProgressSteps = model->GetTotalMissionProgressSteps();
    ChallengeThreshold = model->GetNumChallenges();
    // Orders count from 1 and indexes from 0, so order 1 reads index 0. An order without a
    // challenge gives a threshold of 0.
    const std::shared_ptr<QuarloChallengeModel> shown =
        model->GetChallengeByIndex(meta.LastVisibleOrder - 1);
    CurrentShownThreshold = shown ? shown->ChallengeStepsCount() : 0;
    Trace(
        "Updated shown variables: ChallengeNumber=" + std::to_string(CurrentShownChallengeNumber) +
        ", Progress=" + std::to_string(CurrentShownProgress) +
        ", Accumulated=" + std::to_string(CurrentAccumulatedProgress) +
        ", TotalSteps=" + std::to_string(MissionTotalProgressSteps) +
        ", Threshold=" + std::to_string(ChallengeThreshold) +
        ", CurrentThreshold=" + std::to_string(CurrentShownThreshold));
    Trace("UpdateCurrentShownVariablesToLastSeenStatus finished");
}

int32_t SimpleMissionTemplateView::GetLastSeenAccumulatedProgress(
    const QuarloMissionModel& model, const MissionMetaParams& metaParams) const {
    Trace("GetLastSeenAccumulatedProgress called: lastVisibleOrder=" +
          std::to_string(metaParams.LastVisibleOrder) +
          ", lastVisibleProgress=" + std::to_string(metaParams.LastVisibleProgress));
    // Starts with the progress inside the last seen challenge and adds the full steps of those
    // before it. With order 3, progress 2 and earlier challenges of 5 and 4 steps, the result is 2
    // + 5 + 4 = 11.
    int32_t accumulated = metaParams.LastVisibleProgress;
    // The bound is the index of the challenge before the last seen one. For order 1 it is -1, so
    // nothing is added.
    for (int32_t i = 0; i <= metaParams.LastVisibleOrder - 2; ++i) {
        const std::shared_ptr<QuarloChallengeModel> challenge = model.GetChallengeByIndex(i);
        // A missing challenge ends the sum, which then holds only the steps found so far.
        if (!challenge)
            break;
        const int32_t steps = challenge->ChallengeStepsCount();
        Trace("Adding challenge " + std::to_string(i) + " steps: " + std::to_string(steps));
        accumulated += steps;
    }
    Trace("Total accumulated progress: " + std::to_string(accumulated));
    return accumulated;
}

void SimpleMissionTemplateView::InitializeViews() {
    Trace("InitializeViews called: ChallengeNumber=" + std::to_string(CurrentShownChallengeNumber) +
          ", Progress=" + std::to_string(CurrentShownProgress));
    Trace("Calling base.InitializeViews");
    MissionTemplateView::InitializeViews();
    const std::shared_ptr<QuarloChallengeModel> active =
        _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
    // Judged by the shown state, not by the model's real progress: the last challenge has to be
    // the one shown, with its steps full. While an older state is on view, the mission therefore
    // counts as not completed.
    const bool missionCompleted =
        _missionModel && active &&
        CurrentShownChallengeNumber == _missionModel->GetNumChallenges() &&
        CurrentShownProgress == active->ChallengeStepsCount();
    Trace(std::string("missionCompleted: ") + BoolText(missionCompleted));
    Trace("Triggering additional animator state");
    // Not awaited, so the widgets below are initialised without waiting for these animations to
    // end.
    engine::Forget(Run(&SimpleMissionTemplateView::TriggerAdditionalAnimatorState, this,
                       CurrentShownChallengeNumber, CurrentShownProgress, missionCompleted),
                   "SimpleMissionTemplateView.TriggerAdditionalAnimatorState");
    Trace("Initializing all view components");
    InitializeAllViewComponents();
    Trace("InitializeViews finished");
}

void SimpleMissionTemplateView::InitializeAllViewComponents() {
    Trace("InitializeAllViewComponents called");
    std::vector<engine::Ref<SimpleMissionTemplateComponentView>> widgets;
    // The list is complete before the first Initialize runs, so changes a widget makes to the
    // hierarchy don't disturb the walk. Each reference is checked again before use for the same
    // reason.
    CollectComponentViews(GameObject(), widgets);
    for (const auto& widget : widgets) {
        if (SimpleMissionTemplateComponentView* alive = widget.Get()) {
            Trace("Initializing component: " + ClassName(*alive));
            alive->Initialize(this);
        }
    }
    Trace("InitializeAllViewComponents finished");
}

engine::Task<void> SimpleMissionTemplateView::PlayFlows() {
    Trace("PlayFlows called");
    // Runs before the check below, so a former flow is cancelled and the opening sound requested
    // even when there is no active challenge.
    StartPlayFlows();
    // Only a bound mission without an active challenge stops here; with no mission at all the base
    // flow still runs.
    if (_missionModel && !_missionModel->GetActiveChallenge()) {
        // Nothing to animate towards: the flow would show and save nothing.
        QuarloLogger::Error(std::string(NO_ACTIVE_CHALLENGE_ERROR) + _missionModel->MissionId());
        return engine::CompletedTask();
    }
    Trace("Calling base.PlayFlows");
    engine::Task<void> flow = Run(&SimpleMissionTemplateView::BaseFlows, this);
    Trace("PlayFlows finished");
    return flow;
}

// Gives Run a member to point at that calls the base version explicitly. A pointer to the virtual
// PlayFlows would dispatch to the override and start PlayFlows again.
engine::Task<void> SimpleMissionTemplateView::BaseFlows() {
    return MissionTemplateView::PlayFlows();
}

void SimpleMissionTemplateView::StartPlayFlows() {
    Trace("StartPlayFlows called");
    // The old source is cancelled before it is replaced; otherwise a flow holding its token could
    // no longer be stopped from here, and two flows could run side by side.
    if (_disabledCancellationSource)
        _disabledCancellationSource->Cancel();
    _disabledCancellationSource.emplace();
    PlayOnce(_openPopupSfx);
    Trace("StartPlayFlows finished");
}

engine::CancellationToken SimpleMissionTemplateView::FlowToken() const {
    // Before the first StartPlayFlows there is no source, and a default token is returned. Tokens
    // belong to one run, so a flow should take its token after StartPlayFlows.
    return _disabledCancellationSource ? _disabledCancellationSource->Token()
                                       : engine::CancellationToken();
}

void SimpleMissionTemplateView::Disabled() {
    Trace("Disabled called");
    // The cancelled source stays in place, so FlowToken hands out a cancelled token until the next
    // StartPlayFlows.
    if (_disabledCancellationSource)
        _disabledCancellationSource->Cancel();
    Trace("Disabled finished");
}

engine::Task<void> SimpleMissionTemplateView::PlayFtueAnimation() {
    Trace("PlayFtueAnimation called");
    // The tutorial step is left to the listeners of this event; the returned task is already
    // complete and doesn't wait for them.
    _onFtue.Invoke();
    QuarloLogger::Debug("Simple mission - Ftue event triggered");
    Trace("PlayFtueAnimation finished");
    return engine::CompletedTask();
}

void SimpleMissionTemplateView::UpdateViewToCurrentData() {
    Trace("UpdateViewToCurrentData called");
    Trace("UpdateViewToCurrentData finished");
}

void SimpleMissionTemplateView::OnOpenInfoButtonClicked() {
    Trace("OnOpenInfoButtonClicked called");
    Trace("Calling base.OnOpenInfoButtonClicked");
    MissionTemplateView::OnOpenInfoButtonClicked();
    Trace("Triggering animation and awaiting: " + _infoOpenAnimationState);
    // The click handler can't await, so the animation runs on as a forgotten task under a name of
    // its own.
    engine::Forget(
        Run(&SimpleMissionTemplateView::TriggerAnimationAndAwait, this, _infoOpenAnimationState),
        "SimpleMissionTemplateView.InfoEntry");
    Trace("OnOpenInfoButtonClicked finished");
}

void SimpleMissionTemplateView::OnCloseInfoButtonClicked() {
    Trace("OnCloseInfoButtonClicked called");
    Trace("Triggering animation and awaiting: " + _infoCloseAnimationState);
    engine::Forget(
        Run(&SimpleMissionTemplateView::TriggerAnimationAndAwait, this, _infoCloseAnimationState),
        "SimpleMissionTemplateView.InfoExit");
    Trace("OnCloseInfoButtonClicked finished");
}

// The trigger is taken by value because the coroutine outlives the call and needs its own copy.
engine::Task<void> SimpleMissionTemplateView::TriggerAnimationAndAwait(std::string trigger) {
    Trace("TriggerAnimationAndAwait called with trigger: " + trigger);
    if (!_animator) {
        Trace("_animator is null, returning early");
        co_return;
    }
    _animator->SetTrigger(trigger);
    // A zero-length update makes the animator process the trigger now without advancing its time.
    _animator->Update(engine::Duration::zero());
    Trace("Waiting for next frame");
    co_await engine::NextFrame();
    // The animator may have been destroyed during the awaited frame.
    if (!_animator)
        co_return;
    // Read only after the frame, so that the length is that of the state layer 0 is in by then. It
    // is in seconds, and the delay takes milliseconds.
    const float length = _animator->GetCurrentStateInfo(0).Length();
    Trace("Animation duration: " + FloatText(length) + "s");
    auto wait = engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
    co_await wait;
    Trace("TriggerAnimationAndAwait finished");
}

engine::Task<void> SimpleMissionTemplateView::TriggerAdditionalAnimatorState(
    int32_t challengeOrder, int32_t challengeProgress, bool missionCompleted) {
    Trace("TriggerAdditionalAnimatorState called: order=" + std::to_string(challengeOrder) +
          ", progress=" + std::to_string(challengeProgress) +
          ", missionCompleted=" + BoolText(missionCompleted));
    if (_additionalAnimators.empty()) {
        Trace("No additional animators, returning early");
        co_return;
    }
    if (missionCompleted) {
        Trace("Mission completed, incrementing challengeOrder");
        // A completed mission is passed on as one order past its last challenge: with three
        // challenges, all full, the animators get order 4, which tells this apart from order 3
        // still in progress.
        ++challengeOrder;
    }
    // All the tasks are gathered before any is awaited, so the wait covers the whole group rather
    // than one animator after another.
    std::vector<engine::Task<void>> tasks;
    for (const AdditionalAnimatorData& data : _additionalAnimators) {
        Trace("Setting animation data for animator: " + ClassName(data));
        tasks.push_back(data.SetAnimationData(challengeOrder, challengeProgress));
    }
    Trace("Awaiting all progress tasks");
    auto all = engine::WhenAll(tasks);
    co_await all;
    Trace("TriggerAdditionalAnimatorState finished");
}

engine::Task<void> SimpleMissionTemplateView::PlayProgressBarSfx() {
    Trace("PlayProgressBarSfx called");
    return Run(&SimpleMissionTemplateView::ProgressBarSfx, this, true);
}

engine::Task<void> SimpleMissionTemplateView::StopProgressBarSfx() {
    Trace("StopProgressBarSfx called");
    return Run(&SimpleMissionTemplateView::ProgressBarSfx, this, false);
}

// Shared by play and stop, since both must first wait for the content containers that hold the
// clip.
engine::Task<void> SimpleMissionTemplateView::ProgressBarSfx(bool play) {
    const char* finished = play ? "PlayProgressBarSfx finished" : "StopProgressBarSfx finished";
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr) {
        Trace("MissionsContentContainer is null, returning early");
        co_return;
    }
    auto loaded = controller->GetContentContainers();
    co_await loaded;
    // Fetched again because the controller may have been replaced or destroyed during the wait;
    // the earlier pointer must not be used past it.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr || !controller->MissionsContentContainer) {
        Trace("MissionsContentContainer is null, returning early");
        co_return;
    }
    const std::shared_ptr<engine::AudioClip>& clip =
        controller->MissionsContentContainer->ProgressBarAudioClip();
    if (play)
        controller->PlayAudioClip(clip, true);
    else
        controller->StopAudioClip(clip);
    Trace(finished);
}

void SimpleMissionTemplateView::TraceLog(std::string_view message, std::string_view fileName,
                                         std::string_view memberName, int32_t lineNumber) const {
    // A blank file name falls back to this view's cached one, which is how Trace uses it.
    const std::string_view file =
        engine::IsEmptyOrWhiteSpace(fileName) ? std::string_view(_cachedFileName) : fileName;
    QuarloLogger::DebugFormat("[{0}:{1}] {2} - {3}", file, lineNumber, memberName, message);
}

void SimpleMissionTemplateView::Trace(std::string_view message,
                                      engine::SourceLocation where) const {
    TraceLog(message, {}, where.function_name(), static_cast<int32_t>(where.line()));
}

std::string SimpleMissionTemplateView::FloatText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, independent of locale, so 0.5
    // gives "0.5". No terminator is written, hence the string is built from the end pointer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

const char* SimpleMissionTemplateView::BoolText(bool value) {
    return value ? "True" : "False";
}

void SimpleMissionTemplateView::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    // An unset clip or an absent controller means silence, not an error.
    if (!clip)
        return;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
}
