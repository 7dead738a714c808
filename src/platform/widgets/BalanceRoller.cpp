/*
 * Counts a balance text up or down and finishes with scale punches. RollBalance stores the target
 * and starts Count as a routine; Count writes the text through UpdateText and passes on to Finish,
 * which queues the punches and reports OnDone. Skip and Disabled cut the routine short and rely on
 * the stored targetBalance for the final text. Created must have run first, since it fixes the
 * base scale and turns punchScale into an absolute one.
 */
#include "platform/widgets/BalanceRoller.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Rounds to the nearest whole number, halves to even.
int64_t RoundHalfEven(double value) {
    // Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

}  // namespace

void BalanceRoller::Created() {
    if (!balanceText)
        balanceText =
            GameObject().GetComponentInChildren<engine::Text>(engine::IncludeInactive::Yes);
    if (!balanceText) {
        QuarloLogger::Error("No text was given to roll the balance on, on " + GameObject().Name());
        return;
    }
    // Only x is read, and SetScale writes one number to all three axes, so the text's scale is
    // taken to be uniform. A base of 0.5 with a punchScale of 1.1 makes 0.55.
    baseScale = balanceText->Transform().LocalScale().x;
    punchScale = baseScale * punchScale;
}

void BalanceRoller::Disabled() {
    // Before the first roll targetBalance is still 0, and showing it would overwrite the text.
    if (!m_rollStarted)
        return;
    StopRoutine(rollerRoutine);
    UpdateText(targetBalance);
    SetScale(baseScale);
}

void BalanceRoller::RollBalance(int64_t currentBalance, int64_t target, float totalTime,
                                float delay) {
    targetBalance = target;
    // One count at a time: a slower earlier count would otherwise end by
    // showing its own, older target over this one.
    StopRoutine(rollerRoutine);
    m_rollStarted = true;
    rollerRoutine = StartRoutine(Count(currentBalance, target, totalTime, delay));
}

void BalanceRoller::Skip(bool doOnDone) {
    // Stopping the routine keeps Count from reaching Finish, so OnDone has to be raised here.
    StopRoutine(rollerRoutine);
    UpdateText(targetBalance);
    SetScale(baseScale);
    if (doOnDone)
        ActionUtilities::SafeInvoke(OnDone);
}

void BalanceRoller::UpdateText(int64_t value) {
    if (!balanceText)
        return;
    balanceText->SetText(prefix + (useFormattingWithCoin
                                       ? FormatUtilsExtension::FormatBalanceWithCoinSprite(
                                             value, coinIndex, addSpace, true)
                                       : FormatUtilsExtension::FormatBalance(value)));
}

engine::Routine BalanceRoller::Count(int64_t current, int64_t target, float totalTime,
                                     float delay) {
    if (delay > 0)
        co_yield engine::WaitSeconds{delay};
    const int64_t diff = target - current;
    int64_t amount = current;
    if (everyFrame) {
        const int64_t frames = RoundHalfEven(static_cast<float>(
            totalTime * static_cast<float>(engine::Application::TargetFrameRate())));
        // Zero frames would divide by zero below; the count then goes straight to the target.
        if (frames > 0) {
            // An even division gets one extra step, which leaves a remainder for the final jump. A
            // diff of 100 over 10 frames makes 11 steps of 9, reaching 99 before the target; 105
            // makes 10 steps of 10, reaching 100.
            const int64_t steps = frames + (diff % frames == 0 ? 1 : 0);
            // Integer division drops the fraction toward zero, so the steps do not overshoot when
            // counting down either.
            const int64_t step = diff / steps;
            for (int64_t i = 0; i < steps; ++i) {
                amount += step;
                UpdateText(amount);
                co_yield engine::WaitNextFrame{};
            }
        }
    } else {
        // An updateRate of 0 or less counts in a single step, as does a totalTime that rounds to
        // no steps.
        int64_t steps = updateRate > 0 ? RoundHalfEven(totalTime / updateRate) : 1;
        if (steps < 1)
            steps = 1;
        const int64_t step = diff / steps;
        // Read once before the loop, so a text still enlarged by one punch does not enlarge the
        // next.
        const engine::Vector3 scale =
            balanceText ? balanceText->Transform().LocalScale() : engine::Vector3{1, 1, 1};
        const engine::Vector3 punch = scale * updatePunchScale;
        for (int64_t i = 0; i < steps; ++i) {
            amount += step;
            UpdateText(amount);
            if (balanceText)
                engine::Tweens::PunchScale(balanceText->Transform(), punch,
                                           engine::Seconds(updatePunchDuration), 1, 0.5f);
            co_yield engine::WaitSeconds{updateRate};
        }
    }
    // Adds the remainder that the whole steps left out.
    UpdateText(target);
    Finish();
}

void BalanceRoller::Finish() {
    if (numOfPunches < 1 || !balanceText) {
        SetScale(baseScale);
        ActionUtilities::SafeInvoke(OnDone);
        return;
    }
    engine::Transform& text = balanceText->Transform();
    Sequence = engine::Tweens::Sequence();
    // Each punch goes out and back, taking punchInterval each way: 2 punches at 0.35 last 1.4
    // seconds.
    for (int32_t i = 0; i < numOfPunches; ++i) {
        Sequence.Append(engine::Tweens::Scale(text,
                                              engine::Vector3{punchScale, punchScale, punchScale},
                                              engine::Seconds(punchInterval)));
        Sequence.Append(engine::Tweens::Scale(text,
                                              engine::Vector3{baseScale, baseScale, baseScale},
                                              engine::Seconds(punchInterval)));
    }
    Sequence.SetEase(engine::Ease::InOutSine);
    // The sequence may complete after the roller is gone, hence the tested Ref.
    engine::Ref<BalanceRoller> self(this);
    Sequence.OnComplete([self] {
        if (self)
            ActionUtilities::SafeInvoke(self->OnDone);
    });
}

void BalanceRoller::SetScale(float scale) {
    if (balanceText)
        balanceText->Transform().SetLocalScale({scale, scale, scale});
}
