#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class RectTransform;
}
class AntTrailStepView;

// Lays out the experience trail's step slots and answers where each step
// is. Its eleven children are the slots: up to MAX_STEPS ordinary steps and
// the last step (the level's end), which Init moves right after the steps in
// use so that the layout puts it at the end of the trail. The step graphics
// sit on a sine wave. Main thread only.
class AntTrailDrawerView : public engine::Component {
public:
    static constexpr int32_t MIN_STEPS = 2;
    static constexpr int32_t MAX_STEPS = 10;
    // The slots: MAX_STEPS ordinary steps and the last step.
    static constexpr int32_t TOTAL_STEPS = 11;

    // Set in the template; ValidateStepsHolders fills what is missing.
    std::vector<engine::Ref<engine::RectTransform>> _stepsHolders;
    engine::Ref<engine::RectTransform> _lastStepHolder;
    float _amplitude = 50;
    float _frequency = 1;
    float _phaseShift = 0;

    // Checks the slots against the children, logging a count that is not
    // TOTAL_STEPS, and fills the slot list from the children when its last
    // entry is missing (at most TOTAL_STEPS entries).
    void ValidateStepsHolders();
    // Uses totalSteps ordinary steps (above MAX_STEPS: logged, MAX_STEPS;
    // below MIN_STEPS: MIN_STEPS) and the wave, then lays the slots out;
    // completes once they are placed, two frames on.
    engine::Task<void> Init(int32_t totalSteps, float amplitude, float frequency, float phaseShift);
    // The layout of the slots in use, after the layout has settled.
    engine::Task<void> PlaceSteps();
    // Where step stepIdx stands: 0 .. steps in use - 1 the ordinary steps,
    // the count in use the last step. Beyond the trail: two Error lines and
    // the step at stepIdx modulo MAX_STEPS; below 0: the Error line and
    // step 0.
    engine::Vector3 GetStepPosition(int32_t stepIdx);
    // Shows or hides the highlight of step stepIndex (0 to the count in
    // use, the last step at the count); any other index logs an Error.
    void HighlightSteps(int32_t stepIndex, bool turnStepOn);
    // The wave's height at x.
    float GetYValue(float x) const;

    int32_t NumOfSteps() const { return _numOfSteps; }

protected:
    void Created() override;

private:
    engine::Task<void> PlaceStepsTask();
    static AntTrailStepView* StepOf(const engine::RectTransform* slot);
    engine::Vector3 SlotPosition(int32_t index) const;
    void LogOutOfBounds(int32_t stepIdx) const;

    int32_t _numOfSteps = MAX_STEPS;
};
