/*
 * Lays out a trail of steps along a sine wave, using a fixed set of child slots of which only the
 * needed ones are shown, plus a separate holder for the end step. Init stores the wave and the
 * step count, checks the slots and starts a task that places the steps over several frames.
 * Position and highlight queries then share one numbering: 0 to _numOfSteps - 1 are slots, and
 * _numOfSteps itself is the end step.
 */
#include "gondel/lobby/journey/AntTrailDrawerView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "gondel/lobby/journey/AntTrailStepView.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* TOO_MANY_STEPS =
    "bad init data! number of steps {0} exceeds the maximum of {1}.";

}  // namespace

void AntTrailDrawerView::Created() {
    ValidateStepsHolders();
}

void AntTrailDrawerView::ValidateStepsHolders() {
    const int32_t children = Transform().ChildCount();
    if (children != TOTAL_STEPS)
        QuarloLogger::ErrorFormat("AntTrailDrawerView is missing {0} steps to work correctly",
                                  TOTAL_STEPS - children);
    if (_stepsHolders.size() != static_cast<std::size_t>(TOTAL_STEPS))
        _stepsHolders.assign(TOTAL_STEPS, nullptr);
    // Right after the list was reset its last slot is still null, so the end holder stays unset in
    // this pass. The next call, such as the one Init makes after Created, picks it up from the
    // filled list.
    if (!_lastStepHolder)
        _lastStepHolder = _stepsHolders[TOTAL_STEPS - 1];
    // A filled last slot means the list is already in place. Stopping here also keeps its order:
    // PlaceStepsTask moves the end holder among its siblings, so reading the children again by
    // index could assign them differently.
    if (_stepsHolders[TOTAL_STEPS - 1]) {
        QuarloLogger::Info("AntTrailDrawerView validated with no errors :)");
        return;
    }
    for (int32_t i = 0; i < std::min(children, TOTAL_STEPS); ++i)
        _stepsHolders[i] = dynamic_cast<engine::RectTransform*>(Transform().GetChild(i));
}

engine::Task<void> AntTrailDrawerView::Init(int32_t totalSteps, float amplitude, float frequency,
                                            float phaseShift) {
    if (totalSteps > MAX_STEPS) {
        QuarloLogger::ErrorFormat(TOO_MANY_STEPS, totalSteps, MAX_STEPS);
        totalSteps = MAX_STEPS;
    }
    _numOfSteps = totalSteps;
    _amplitude = amplitude;
    _frequency = frequency;
    _phaseShift = phaseShift;
    // Must come before PlaceSteps, whose task reads the slots and the end holder.
    ValidateStepsHolders();
    return PlaceSteps();
}

engine::Task<void> AntTrailDrawerView::PlaceSteps() {
    return Run(&AntTrailDrawerView::PlaceStepsTask, this);
}

engine::Task<void> AntTrailDrawerView::PlaceStepsTask() {
    co_await engine::Yield();
    co_await engine::NextFrame();
    const int32_t slots = static_cast<int32_t>(_stepsHolders.size());
    // Init limits the count only from above; this adds the lower limit and the number of slots
    // that exist.
    _numOfSteps = std::clamp(_numOfSteps, MIN_STEPS, std::max(MIN_STEPS, slots));
    const engine::RectTransform* first = slots > 0 ? _stepsHolders[0].Get() : nullptr;
    const float x0 = first != nullptr ? first->AnchoredPosition().x : 0;
    if (engine::RectTransform* last = _lastStepHolder.Get())
        last->SetSiblingIndex(_numOfSteps);
    for (int32_t i = 0; i < std::min(_numOfSteps, slots); ++i) {
        engine::RectTransform* slot = _stepsHolders[i].Get();
        if (slot == nullptr)
            continue;
        slot->GameObject().SetActive(true);
        // The wave is measured from the first slot, so that step sits at amplitude * sin(phase).
        // With amplitude 10, frequency 0.01 and phase 0, a slot 157 units further along sits at
        // about 10, the crest.
        if (AntTrailStepView* step = StepOf(slot))
            step->SetGraphicVerticalPosition(
                _amplitude *
                std::sin(_phaseShift + _frequency * (slot->AnchoredPosition().x - x0)));
    }
    // Hides the unused slots but stops short of slot TOTAL_STEPS - 1, the default end holder,
    // which has to stay visible.
    for (int32_t i = _numOfSteps; i < std::min(slots, TOTAL_STEPS - 1); ++i)
        if (engine::RectTransform* slot = _stepsHolders[i].Get())
            slot->GameObject().SetActive(false);
    co_await engine::Yield();
    // Fetched again because the holder may have gone during the wait. A null one makes StepOf
    // return null, so last is not dereferenced below.
    engine::RectTransform* last = _lastStepHolder.Get();
    if (AntTrailStepView* step = StepOf(last))
        step->SetGraphicVerticalPosition(
            _amplitude * std::sin(_phaseShift + _frequency * (last->AnchoredPosition().x - x0)));
}

AntTrailStepView* AntTrailDrawerView::StepOf(const engine::RectTransform* slot) {
    if (slot == nullptr)
        return nullptr;
    // Slots are switched off when unused, so the search has to include inactive objects.
    return slot->GameObject().GetComponentInChildren<AntTrailStepView>(
        engine::IncludeInactive::Yes);
}

// Falls back in steps: the step view's own position, then the slot's, then the drawer's, so a
// caller gets a usable point even for a missing slot.
engine::Vector3 AntTrailDrawerView::SlotPosition(int32_t index) const {
    const engine::RectTransform* slot =
        index >= 0 && index < static_cast<int32_t>(_stepsHolders.size())
            ? _stepsHolders[index].Get()
            : nullptr;
    if (const AntTrailStepView* step = StepOf(slot))
        return step->GetPosition();
    return slot != nullptr ? slot->Position() : Transform().Position();
}

void AntTrailDrawerView::LogOutOfBounds(int32_t stepIdx) const {
    QuarloLogger::ErrorFormat(
        "step {0} is out of bounds at max num of steps of {1}. Most likely bad configuration "
        "from login data.",
        stepIdx, _numOfSteps);
}

engine::Vector3 AntTrailDrawerView::GetStepPosition(int32_t stepIdx) {
    if (stepIdx >= 0 && stepIdx < _numOfSteps)
        return SlotPosition(stepIdx);
    if (stepIdx == _numOfSteps) {
        if (const AntTrailStepView* step = StepOf(_lastStepHolder.Get()))
            return step->GetPosition();
        return _lastStepHolder ? _lastStepHolder->Position() : Transform().Position();
    }
    // A negative index comes only from server data (a negative experience):
    // the first step, rather than a wrap that would read before it.
    if (stepIdx < 0) {
        LogOutOfBounds(stepIdx);
        return SlotPosition(0);
    }
    if (_numOfSteps > MAX_STEPS)
        QuarloLogger::ErrorFormat(TOO_MANY_STEPS, _numOfSteps, MAX_STEPS);
    // Logged before the count is lowered, so the message shows the count that was in force.
    LogOutOfBounds(stepIdx);
    if (_numOfSteps > MAX_STEPS)
        _numOfSteps = MAX_STEPS;
    // Wraps by MAX_STEPS, not by the current count: MAX_STEPS itself gives slot 0, while a smaller
    // index past the end step keeps its value and may name a hidden slot.
    return SlotPosition(stepIdx % MAX_STEPS);
}

void AntTrailDrawerView::HighlightSteps(int32_t stepIndex, bool turnStepOn) {
    // The upper bound is inclusive because _numOfSteps addresses the end step. Unlike
    // GetStepPosition, an index outside the range is only logged, not mapped to another step.
    if (stepIndex < 0 || stepIndex > _numOfSteps) {
        QuarloLogger::ErrorFormat("step {0} is out of bounds at max num of steps of {1}", stepIndex,
                                  _numOfSteps);
        return;
    }
    const engine::Transform* slot =
        stepIndex == _numOfSteps
            ? static_cast<engine::Transform*>(_lastStepHolder.Get())
            : (stepIndex < Transform().ChildCount() ? Transform().GetChild(stepIndex) : nullptr);
    if (slot == nullptr)
        return;
    if (auto* step = slot->GameObject().GetComponentInChildren<AntTrailStepView>(
            engine::IncludeInactive::Yes))
        step->Highlight(turnStepOn);
}

float AntTrailDrawerView::GetYValue(float x) const {
    // Takes x as a distance from the first slot, not as an anchored position; only then does the
    // result match the heights set by PlaceStepsTask.
    return _amplitude * std::sin(_frequency * x + _phaseShift);
}
