#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class ClipPlayer;
class Transform;
}  // namespace engine

// Coins flying from their places to an end point, one after another, with
// the chests' "Deposit" and a pump of the chests' coin texts as each coin
// arrives. Started by animation events or controls of its template
// (RunTrail plays the template's clip, whose events call PlayLocalTween).
// Every tween and callback belongs to the trail: a trail that goes is never
// touched again. Main thread only.
class PassChestCoinTrail : public engine::Component {
public:
    // Invoked once per coin when its count should update; optional.
    std::function<void()> OnCoinUpdate;

    // Template fields.
    float Duration = 0.5f;  // seconds: the text pump
    engine::Ref<engine::ClipPlayer> _animationComponent;
    float animDuration = 0;   // seconds: one coin's flight
    float delayDuration = 0;  // seconds between two coins' departures
    float scaleAmount = 0;    // added to a coin's scale over its flight
    std::vector<engine::Ref<engine::Animator>> ChestAnimators;
    std::vector<engine::Ref<engine::Transform>> ChestCoinTexts;
    std::vector<engine::Ref<engine::Transform>> CoinsArray;
    engine::AnimationCurve CurveX;
    engine::AnimationCurve CurveY;
    engine::AnimationCurve CurveScale;
    engine::AnimationCurve ScaleCurve;
    bool DestroyOnComplete = false;
    engine::Ref<engine::Transform> Endpoint;
    float ScaleAmount = 1;  // the coin texts' pumped scale

    // Plays the default clip of the animation component.
    void RunTrail();
    // Flies every coin of CoinsArray to the end point, coin i delayed by
    // i x delayDuration; each departure schedules ChestCallback's calls.
    void PlayLocalTween();
    // At 0.6 x animDuration "Deposit", 0.1 s later the text pump, and at
    // 0.6 x animDuration + Duration / 2 the coin update.
    void ChestCallback();
    // "Deposit" on every chest animator whose own object is active.
    void ChestDepositTriggerEvent();
    void TextPump();
    void CoinAmountUpdate();
    // The coin back at its place: local scale 1 and position 0.
    static void ResetCoinsPosition(engine::Transform& coin);

    static constexpr const char* DEPOSIT_TRIGGER = "Deposit";

protected:
    void Destroyed() override;

private:
    engine::Sequence MakeSequence();
    std::vector<engine::Sequence> m_sequences;
};
