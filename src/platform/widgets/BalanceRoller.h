#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

// Counts a balance text from one value to another, then punches its scale.
// In per-frame mode (everyFrame) it counts one step per frame over
// totalTime at the app's target frame rate; otherwise one step every
// updateRate seconds with a small punch each. The steps are whole, so the
// last one jumps to the target. Then numOfPunches scale punches follow and
// OnDone runs (at once without punches).
//
// A new RollBalance stops the count in progress, so the two never write the
// text in turn. Skip and disabling show the target at once; only Skip calls
// OnDone (when asked). Without any text among its children (and none set)
// the roller logs an Error when created and must not be started.
class BalanceRoller : public engine::Component {
public:
    bool addSpace = false;
    engine::Ref<engine::Text> balanceText;
    int32_t coinIndex = 0;
    bool everyFrame = true;
    int32_t numOfPunches = 2;
    std::string prefix;
    float punchInterval = 0.35f;
    // Relative to the base scale in authored data; made absolute when created.
    float punchScale = 1.1f;
    float updatePunchDuration = 0.05f;
    float updatePunchScale = 0.05f;
    float updateRate = 0.1f;
    bool useFormattingWithCoin = true;

    // Called when a count has ended (after its punches), and by Skip(true).
    engine::Event<> OnDone;

    // Stores the target and starts counting from currentBalance after delay
    // seconds of game time.
    void RollBalance(int64_t currentBalance, int64_t targetBalance, float totalTime,
                     float delay = 0);
    // Ends the count at once on the target; the punches, if already playing,
    // go on.
    void Skip(bool doOnDone = true);
    // Shows prefix + the formatted value.
    void UpdateText(int64_t value);

    float BaseScale() const { return baseScale; }
    int64_t TargetBalance() const { return targetBalance; }
    const engine::Sequence& PunchSequence() const { return Sequence; }

protected:
    void Created() override;
    void Disabled() override;

private:
    engine::Routine Count(int64_t current, int64_t target, float totalTime, float delay);
    void Finish();
    void SetScale(float scale);

    float baseScale = 1;
    engine::RoutineHandle rollerRoutine;
    bool m_rollStarted = false;
    int64_t targetBalance = 0;
    engine::Sequence Sequence;
};
