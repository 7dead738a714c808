/*
 * Turns a throw record into tweens on a card, its shadow and its table. The constructor resolves
 * the card, slot and shadow and reparents the card; the step methods then start tweens that run
 * side by side, and return without waiting. CommonThrow runs these steps in a fixed order chosen
 * by a Look, waits at most once, and then puts a shaken table back. Old tweens on the card or
 * shadow have to be stopped before new ones start there, since Kill would take the new ones too.
 */
#include "gondel/presentation/animations/GondelThrowSteps.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Duration Seconds(float seconds) {
    return engine::Seconds(seconds);
}

}  // namespace

GondelThrowSteps::Look GondelThrowSteps::Look::Heavy() {
    Look look;
    look.shadowMove = 0.9f;
    look.turnFrom = 0.2f;
    look.innerTurn = true;
    look.shake = true;
    return look;
}

// The weak record is locked for the length of the lookup; an expired record and an absent key give
// the same empty result.
std::optional<int32_t> GondelThrowSteps::Param(
    const std::weak_ptr<GondelThrowCardAnimationDataWithParams>& record, const std::string& key) {
    const std::shared_ptr<GondelThrowCardAnimationDataWithParams> data = record.lock();
    if (!data)
        return std::nullopt;
    const auto found = data->Params.find(key);
    if (found == data->Params.end())
        return std::nullopt;
    return found->second;
}

GondelThrowSteps::GondelThrowSteps(const GondelThrowCardAnimationData& data, bool cardFirst,
                                   bool findShadow)
    : m_data(data) {
    GondelCardPresenter* presenter = data.gondelCardPresenter.Get();
    m_card = presenter != nullptr ? presenter->Rect() : nullptr;
    if (m_card == nullptr)
        throw std::runtime_error("The throw has no card to move");
    m_slot = data.cardPosOnTable.Get();
    if (m_slot == nullptr)
        throw std::runtime_error("The throw of " + presenter->GameObject().Name() +
                                 " has no slot on the table");
    if (!cardFirst)
        m_slot->SetAsLastSibling();
    // Keeping the world placement stops the card from jumping to the slot; MoveIntoSlot later
    // closes the remaining distance.
    m_card->SetParent(m_slot, engine::KeepWorld::Yes);
    if (cardFirst)
        m_slot->SetAsLastSibling();
    if (!findShadow)
        return;
    // The path is relative to the card, so the new parent does not affect it. A failure here
    // leaves the card already under the slot.
    m_shadow = m_card->FindByPath(CARD_SHADOW_PATH);
    if (m_shadow == nullptr)
        throw std::runtime_error(std::string("The thrown card has no ") + CARD_SHADOW_PATH);
}

float GondelThrowSteps::Duration() const {
    return m_data.cardSpeed * m_timeScale;
}

void GondelThrowSteps::MoveShadow(float movePart) {
    // Only the slide is shortened: with a duration of 0.5 s and a part of 0.9 it ends at 0.45 s,
    // while the scale takes the full 0.5 s.
    engine::Tweens::LocalMove(*m_shadow, m_data.vector3DoLocalMove, Seconds(Duration() * movePart))
        .SetEaseWhenKeyed(m_data.cardShadowMoveCurve);
    engine::Tweens::Scale(*m_shadow, m_data.cardShadowScale, Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardShadowMoveCurve);
}

void GondelThrowSteps::StopCardTweens() {
    engine::Tweens::Kill(*m_card);
}

void GondelThrowSteps::MoveIntoSlot() {
    // The constructor has made the card a child of the slot, so this target is measured inside the
    // slot.
    engine::Tweens::AnchorPos(*m_card, {0, 0}, Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardAnimCurveOnTable);
    engine::Tweens::Scale(*m_card, m_data.cardSizeOnTableMultiplier, Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardScaleCurve);
}

void GondelThrowSteps::RandomTurn(float from, float to) {
    // A draw of 0 gives -1 and a draw of 1 gives +1, so the card turns to one side or the other.
    // With from 0.2, to 1 and m 10 the end angle lies between 2 and 10 degrees on that side.
    const float sign = static_cast<float>(2 * engine::Random::Range(0, 2) - 1);
    const float m = m_data.cardRotationOnTableMaxOffset;
    const float magnitude = engine::Random::Range(from * m, to * m);
    engine::Tweens::Rotate(*m_card, {0, 0, sign * magnitude}, Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardRotationCurve);
}

void GondelThrowSteps::Spin() {
    engine::Tweens::LocalRotate(*m_card, m_data.vector3DoLocalRotate, Seconds(Duration()),
                                m_data.cardRotationMode)
        .SetEaseWhenKeyed(m_data.cardRotationCurve);
}

void GondelThrowSteps::InnerTurn() {
    if (m_card->ChildCount() == 0)
        throw std::runtime_error("The thrown card has no child to turn");
    // Turning the child leaves the card's own rotation to RandomTurn or Spin, so both turns can
    // run at once.
    engine::Tweens::LocalRotate(*m_card->GetChild(0), m_data.vector3DoLocalRotate,
                                Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardChildRotationCurve);
}

void GondelThrowSteps::Straighten() {
    engine::Tweens::LocalRotate(*m_card, engine::Vector3::Zero(), Seconds(Duration()))
        .SetEaseWhenKeyed(m_data.cardRotationCurve);
}

int32_t GondelThrowSteps::EffectMilliseconds(const engine::ClipPlayer* clips) const {
    std::optional<engine::ClipInfo> clip =
        clips != nullptr ? clips->GetClip(m_data.vfxAnimationName) : std::nullopt;
    if (!clip)
        throw std::runtime_error("The card's clip player holds no effect clip '" +
                                 m_data.vfxAnimationName + "'");
    return GeneralUtilities::ToMiliseconds(clip->length);
}

void GondelThrowSteps::PlayEffect(engine::ClipPlayer* clips, float speedFactor) const {
    std::optional<engine::ClipInfo> clip =
        clips != nullptr ? clips->GetClip(m_data.vfxAnimationName) : std::nullopt;
    if (!clip)
        throw std::runtime_error("The card's clip player holds no effect clip '" +
                                 m_data.vfxAnimationName + "'");
    if (speedFactor != 1)
        clips->SetSpeed(clip->name, clip->speed * speedFactor);
    clips->Play(clip->name);
}

engine::Tween GondelThrowSteps::Shake(float delay, float seconds, float strength) {
    // Climbs from the slot to holder, panel and table; a missing link makes everything after it
    // null, so the one check below covers the whole chain before any shake starts.
    engine::Transform* holder = m_slot->Parent();
    engine::Transform* panel = holder != nullptr ? holder->Parent() : nullptr;
    engine::Transform* table = panel != nullptr ? panel->Parent() : nullptr;
    engine::Transform* background = table != nullptr ? table->FindChild("BG") : nullptr;
    if (panel == nullptr || background == nullptr)
        throw std::runtime_error(panel == nullptr
                                     ? "The throw's slot lies in no table panel to shake"
                                     : "The table panel has no \"BG\" beside it to shake");
    // Kept as Refs because EndShake may run after a wait, during which the table can be destroyed.
    m_panel = engine::Ref<engine::Transform>(panel);
    m_background = engine::Ref<engine::Transform>(background);
    constexpr float kRandomness = 10;
    engine::Tweens::ShakePosition(*panel, Seconds(seconds), strength, 35, kRandomness, false, true)
        .SetDelay(Seconds(delay));
    return engine::Tweens::ShakePosition(*background, Seconds(seconds), strength, 25, kRandomness,
                                         false, true)
        .SetDelay(Seconds(delay));
}

void GondelThrowSteps::EndShake() {
    // Zero is taken as the rest position, so both objects must be laid out at local position zero.
    // Before a Shake the Refs are empty and nothing moves.
    if (engine::Transform* panel = m_panel.Get())
        panel->SetLocalPosition(engine::Vector3::Zero());
    if (engine::Transform* background = m_background.Get())
        background->SetLocalPosition(engine::Vector3::Zero());
}

engine::Task<void> GondelThrowSteps::CommonThrow(std::shared_ptr<GondelThrowCardAnimationData> data,
                                                 engine::Ref<engine::ClipPlayer> clips, Look look) {
    if (!data)
        throw std::runtime_error("The throw has no record");
    // The steps object holds a reference to the record; the shared_ptr taken by value lives in the
    // coroutine's frame and keeps that record alive across the wait.
    GondelThrowSteps steps(*data);
    steps.SetTimeScale(look.timeScale);
    if (look.afterShadow)
        look.afterShadow();
    if (look.stopShadowTweens)
        engine::Tweens::Kill(steps.Shadow());
    steps.MoveShadow(look.shadowMove);
    steps.StopCardTweens();
    // Applied after the old tweens are stopped, as they could overwrite it. A table size of 1.2
    // with a head start of 0.3 puts the card at 1.5, from where it eases back to 1.2.
    if (look.scaleHeadStart != 0) {
        const float start = data->cardSizeOnTableMultiplier + look.scaleHeadStart;
        steps.Card().SetLocalScale({start, start, start});
    }
    steps.MoveIntoSlot();
    if (look.turn == Look::Turn::Random)
        steps.RandomTurn(look.turnFrom, look.turnTo);
    else if (look.turn == Look::Turn::Spin)
        steps.Spin();
    if (look.innerTurn)
        steps.InnerTurn();
    // A missing clip fails the throw here, after the moves have started but before anything is
    // waited for.
    const int32_t effect = steps.EffectMilliseconds(clips.Get());
    steps.PlayEffect(clips.Get(), look.timeScale);
    engine::Tween backgroundShake;
    if (look.shake) {
        constexpr float kShakeDelay = 0.05f;
        constexpr float kShakeSeconds = 0.15f;
        constexpr float kShakeStrength = 35;
        // With a duration of 0.4 s the shake starts at 0.45 s, just after the landing, and ends at
        // 0.6 s.
        backgroundShake =
            steps.Shake(steps.Duration() + kShakeDelay, kShakeSeconds, kShakeStrength);
    }
    if (look.wait == Look::Wait::EffectClip)
        co_await engine::Delay(std::chrono::milliseconds(effect));
    else if (look.wait == Look::Wait::BackgroundShake)
        co_await backgroundShake.Completion();
    if (look.shake)
        steps.EndShake();
}
