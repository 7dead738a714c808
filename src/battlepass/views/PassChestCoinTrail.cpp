/*
 * Flies a set of coins to an end point on tweens, and runs timed chest reactions: an animator
 * trigger, a pump of the coin texts and a count update. RunTrail only plays the clip;
 * PlayLocalTween builds the flights, and ChestCallback schedules the reactions. Both take their
 * sequences from MakeSequence, which keeps the handles so that Destroyed can kill what is still
 * running. The callbacks hold a Ref and test it, as their target may be gone when they fire.
 */
#include "battlepass/views/PassChestCoinTrail.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweens.h"

namespace {
// The chests react a little before the coin lands.
constexpr float CHEST_REACTION_SHARE = 0.6f;
constexpr float TEXT_PUMP_AFTER_DEPOSIT = 0.1f;  // seconds
}  // namespace

void PassChestCoinTrail::RunTrail() {
    if (_animationComponent)
        _animationComponent->Play();
}

engine::Sequence PassChestCoinTrail::MakeSequence() {
    // Finished ones are dropped so that a trail run often does not grow.
    std::erase_if(m_sequences, [](const engine::Sequence& s) { return !s.IsActive(); });
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.SetTarget(GameObject());
    m_sequences.push_back(sequence);
    return sequence;
}

void PassChestCoinTrail::PlayLocalTween() {
    if (!Endpoint)
        return;
    engine::Ref<PassChestCoinTrail> self(this);
    const engine::Vector3 end = Endpoint->Position();
    const engine::Duration flight = engine::Seconds(animDuration);
    engine::Sequence trail = MakeSequence();
    for (size_t i = 0; i < CoinsArray.size(); ++i) {
        engine::Transform* coin = CoinsArray[i].Get();
        if (coin == nullptr)
            continue;
        const engine::Vector3 from = coin->Position();
        // The delay follows the slot, not the number of coins flown. With delayDuration 0.2, the
        // coin in slot 2 leaves at 0.4 s even when slot 1 is empty.
        const engine::Duration delay = engine::Seconds(delayDuration * static_cast<double>(i));
        engine::Ref<engine::Transform> coinRef(coin);
        engine::Sequence flightOfCoin = engine::Tweens::Sequence();
        // X and Y are separate relative tweens so that each axis can follow its own curve, which
        // bends the path. A coin at x 100 with the end point at 340 moves by 240.
        flightOfCoin
            .Insert(
                delay,
                engine::Tweens::MoveX(*coin, end.x - from.x, flight).SetRelative().SetEase(CurveX))
            .Insert(
                delay,
                engine::Tweens::MoveY(*coin, end.y - from.y, flight).SetRelative().SetEase(CurveY))
            .Insert(delay,
                    engine::Tweens::Scale(
                        *coin, engine::Vector3(scaleAmount, scaleAmount, scaleAmount), flight)
                        .SetRelative()
                        .SetEase(CurveScale))
            .InsertCallback(engine::Duration::zero(),
                            [self] {
                                if (self)
                                    self->ChestCallback();
                            })
            .AppendCallback([coinRef] {
                if (coinRef)
                    ResetCoinsPosition(*coinRef);
            });
        trail.Insert(engine::Duration::zero(), flightOfCoin);
    }
    // Read when the trail starts, so changing the flag during a flight has no effect on that
    // flight.
    if (DestroyOnComplete)
        trail.OnComplete([self] {
            if (self)
                engine::Destroy(&self->GameObject());
        });
}

void PassChestCoinTrail::ChestCallback() {
    engine::Ref<PassChestCoinTrail> self(this);
    // Times count from this call. With animDuration 1 and Duration 0.5, the trigger fires at 0.6
    // s, the pump starts at 0.7 s and the count updates at 0.85 s, while the texts are still
    // scaling.
    const double deposit = CHEST_REACTION_SHARE * animDuration;
    MakeSequence()
        .InsertCallback(engine::Seconds(deposit),
                        [self] {
                            if (self)
                                self->ChestDepositTriggerEvent();
                        })
        .InsertCallback(engine::Seconds(deposit + TEXT_PUMP_AFTER_DEPOSIT),
                        [self] {
                            if (self)
                                self->TextPump();
                        })
        .InsertCallback(engine::Seconds(deposit + 0.5 * Duration), [self] {
            if (self)
                self->CoinAmountUpdate();
        });
}

void PassChestCoinTrail::ChestDepositTriggerEvent() {
    for (const engine::Ref<engine::Animator>& chest : ChestAnimators)
        if (chest && chest->GameObject().ActiveSelf())
            chest->SetTrigger(DEPOSIT_TRIGGER);
}

void PassChestCoinTrail::TextPump() {
    engine::Ref<PassChestCoinTrail> self(this);
    for (const engine::Ref<engine::Transform>& text : ChestCoinTexts) {
        if (!text)
            continue;
        engine::Tweens::Scale(*text, ScaleAmount, engine::Seconds(Duration))
            .SetEase(ScaleCurve)
            .SetTarget(GameObject())
            .OnComplete([self] {
                if (self)
                    self->GameObject().SetActive(false);
            });
    }
}

void PassChestCoinTrail::CoinAmountUpdate() {
    if (OnCoinUpdate)
        OnCoinUpdate();
}

void PassChestCoinTrail::ResetCoinsPosition(engine::Transform& coin) {
    // The flight's scale is relative, so without this reset it would build up: with scaleAmount
    // 0.5, 1 becomes 1.5 and then 2. The position goes to the parent's origin, not to the take-off
    // point, so a coin has to rest at local zero for the next run to start from the same place.
    coin.SetLocalScale(engine::Vector3(1, 1, 1));
    coin.SetLocalPosition(engine::Vector3(0, 0, 0));
}

void PassChestCoinTrail::Destroyed() {
    for (engine::Sequence& sequence : m_sequences)
        sequence.Kill();
    m_sequences.clear();
}
