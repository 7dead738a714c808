/*
 * Builds up a draw penalty on the table and takes it down again. Penalty grows a "+N" number at
 * the centre, flies it to the floating deck and meanwhile has the new cards laid there one by one;
 * Discard sends those cards away while counting the number down. Raw pointers are wrapped in Refs
 * before a coroutine is run, and the Refs are tested again after waits. currentFloatingNumber
 * decides whether a new number stays or merges into the shown one, and _laid keeps the cards' base
 * poses for spreading. Created has to run first: it gathers slots, centre and flight times.
 */
#include "gondel/presentation/animations/GondelConsumeCardAnimation.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

const engine::Vector3 kShadowOffset{-30, 10, 0};

engine::Task<bool> Wait(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

engine::Task<void> NamedWait(float seconds, const char* name) {
    co_await TaskUtils::DoTask(Wait(seconds), name, TaskType::Delay);
}

// Folds an angle into the range above -180 up to 180: 350 becomes -10, -190 becomes 170, and -180
// becomes 180. MoveCardAtPose multiplies angles, so the sign matters: -10 times 2.1 is a tilt of
// -21, while 350 times 2.1 is 735, which looks like 15.
float Signed(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180)
        wrapped -= 360;
    else if (wrapped <= -180)
        wrapped += 360;
    return wrapped;
}

engine::CanvasGroup* GroupOf(engine::RectTransform& number) {
    return number.GameObject().GetComponent<engine::CanvasGroup>();
}

// The number's text: its first child's.
engine::Text* TextOf(engine::RectTransform& number) {
    return number.ChildCount() > 0 ? number.GetChild(0)->GameObject().GetComponent<engine::Text>()
                                   : nullptr;
}

// The plus sign is put before whatever value comes, so a count of 0 reads "+0". A number without a
// text child is left as it is.
void SetNumberText(engine::RectTransform& number, int32_t value) {
    if (engine::Text* text = TextOf(number))
        text->SetText("+" + std::to_string(value));
}

}  // namespace

// Slots are kept in the template's child order, because CardsFromDeck picks them by index.
// Clearing first keeps a repeated call from doubling them.
void GondelConsumeCardAnimation::Created() {
    deckPlusTwoSlots.clear();
    if (engine::RectTransform* slots = templateOfFloatingDeck.Get())
        for (int i = 0; i < slots->ChildCount(); ++i)
            if (auto* slot = dynamic_cast<engine::RectTransform*>(slots->GetChild(i)))
                deckPlusTwoSlots.emplace_back(slot);
    // Null when the parent is no RectTransform; Penalty then ends before it creates a number.
    centralPosition = engine::Ref<engine::RectTransform>(
        dynamic_cast<engine::RectTransform*>(Transform().Parent()));
    if (engine::ParticleSystem* vfx = plusTwoVFX.Get(); vfx != nullptr && centralPosition)
        vfx->Transform().SetPosition(centralPosition->Position());
    // The two shares add up to the whole flight: at a speed value of 1 the fade waits 0.6 s and
    // lasts 0.4 s, ending together with the move. They are computed here once, so a later change
    // of _floatingNumberSpeed does not reach them.
    _floatingNumberMoveDuration = 0.6f * _floatingNumberSpeed;
    _floatingNumberFadeDuration = 0.4f * _floatingNumberSpeed;
}

engine::Transform* GondelConsumeCardAnimation::Part(engine::Transform& card,
                                                    const char* path) const {
    engine::Transform* part = card.FindByPath(path);
    if (part == nullptr)
        QuarloLogger::Warn("GondelConsumeCardAnimation: card " + card.GameObject().Name() +
                           " has no " + path + "; it moves without it");
    return part;
}

// Bursts are the children of plusTwoVFX, counted from 0. The result is null without the effect,
// with too few children, or when that child has no particle system, so callers test it.
engine::ParticleSystem* GondelConsumeCardAnimation::Burst(int index) const {
    engine::ParticleSystem* vfx = plusTwoVFX.Get();
    if (vfx == nullptr || vfx->Transform().ChildCount() <= index)
        return nullptr;
    return vfx->Transform().GetChild(index)->GameObject().GetComponent<engine::ParticleSystem>();
}

engine::Task<void> GondelConsumeCardAnimation::PlusTwoAnimation(
    std::vector<BaseCardPresenter*> cards, int32_t plusTwoNumber, bool fromReconnect) {
    // The cards may be destroyed during the waits that follow, so the coroutine gets Refs instead
    // of the caller's pointers.
    std::vector<engine::Ref<BaseCardPresenter>> held(cards.begin(), cards.end());
    return Run(&GondelConsumeCardAnimation::Penalty, this, std::move(held), plusTwoNumber,
               fromReconnect);
}

engine::Task<void> GondelConsumeCardAnimation::Penalty(
    std::vector<engine::Ref<BaseCardPresenter>> cards, int32_t plusTwoNumber, bool fromReconnect) {
    // Stored before the checks below, so the count is right for Discard even when no number can be
    // shown.
    currentNumber = plusTwoNumber;
    engine::RectTransform* numberTemplate = floatingNumberTemplate.Get();
    engine::RectTransform* deck = floatingDeckPosition.Get();
    if (numberTemplate == nullptr || deck == nullptr || !centralPosition)
        co_return;
    engine::GameObject* copy =
        engine::Instantiate(&numberTemplate->GameObject(), centralPosition.Get(), false);
    engine::RectTransform* created = copy != nullptr ? copy->RectTransformOrNull() : nullptr;
    if (created == nullptr)
        co_return;
    // Read before the assignment below, after which the reference is set in both cases. The first
    // number stays as the shown one; a later one is a temporary copy that flies in, fades and is
    // destroyed.
    const bool existed = static_cast<bool>(currentFloatingNumber);
    if (!existed)
        currentFloatingNumber = engine::Ref<engine::RectTransform>(created);
    engine::Ref<engine::RectTransform> number(created);

    engine::CanvasGroup* group = GroupOf(*created);
    if (group != nullptr)
        group->SetAlpha(0);
    SetNumberText(*created, plusTwoNumber);
    created->SetLocalScale(engine::Vector3::Zero());
    // Zeroed while still under centralPosition, which puts the number at the centre. SetParent
    // then keeps that world position but makes the number a sibling of the deck, so that the
    // deck's anchored position can serve as the target of its flight.
    created->SetLocalPosition(engine::Vector3::Zero());
    copy->SetActive(true);
    created->SetParent(deck->Parent(), engine::KeepWorld::Yes);
    if (group != nullptr)
        engine::Tweens::Fade(*group, 1, engine::Seconds(0.2));

    if (GondelConsumeAnimationSoundController* sounds = soundController.Get()) {
        // The card sound needs exactly four new cards outside a reconnect. Two new cards that
        // raise the penalty to 4 play the burst sound for 4 instead.
        if (cards.size() == 4 && !fromReconnect)
            sounds->PlayPlusFourCardSound();
        else
            sounds->PlayPlusTwoVFXSound(plusTwoNumber);
    }
    PlayPlusTwoVfx(plusTwoNumber);

    engine::Tween grow = engine::Tweens::Scale(*created, _floatingNumberScale, engine::Seconds(0.4))
                             .SetEase(engine::Ease::OutBack);
    co_await grow.Completion();
    co_await NamedWait(_delayFloatingNumberBeforeMove, "PlusTwoAnimation");

    std::vector<BaseCardPresenter*> arriving;
    // Cards destroyed during the waits go on as null, and CardsFromDeck skips them.
    for (const auto& card : cards)
        arriving.push_back(card.Get());
    // Not awaited, so the number flies while the cards are being laid. This task can therefore end
    // before the last card has landed.
    engine::Forget(TwoCardsFromDeck(std::move(arriving)),
                   "GondelConsumeCardAnimation.TwoCardsFromDeck");

    // Both ends of the flight are looked up again, since either may have gone during the waits
    // above.
    if (engine::RectTransform* flying = number.Get(); flying != nullptr && floatingDeckPosition) {
        engine::Tweens::Kill(*flying);
        engine::Tweens::AnchorPos(*flying, floatingDeckPosition->AnchoredPosition(),
                                  engine::Seconds(_floatingNumberSpeed))
            .SetEase(engine::Ease::InOutBack);
        // A merging copy fades out over the last part of its flight; a first number keeps its full
        // alpha.
        if (engine::CanvasGroup* fading = GroupOf(*flying))
            engine::Tweens::Fade(*fading, existed ? 0.0f : 1.0f,
                                 engine::Seconds(_floatingNumberFadeDuration))
                .SetDelay(engine::Seconds(_floatingNumberMoveDuration));
        engine::Tweens::Scale(*flying, existed ? 0.9f : 1.38f,
                              engine::Seconds(_floatingNumberMoveDuration))
            .SetEase(engine::Ease::InQuart);
    }
    // Waits for the move share only, so the shown number takes the new total just as the copy
    // begins to fade.
    co_await NamedWait(_floatingNumberMoveDuration, "PlusTwoAnimation");

    // Entered only when merging. The number that was already there takes the new total and pulses,
    // and the flown copy has done its work.
    if (engine::RectTransform* shown = existed ? currentFloatingNumber.Get() : nullptr) {
        SetNumberText(*shown, plusTwoNumber);
        // Totals from 9 up are shown smaller: +8 scales to 1.38, +10 to 1.01.
        engine::Tweens::Scale(*shown, plusTwoNumber < 9 ? 1.38f : 1.01f, engine::Seconds(0.05));
        if (shown->ChildCount() > 0) {
            // The copy is destroyed when this pulse ends. The callback holds a Ref by value, as it
            // may run after the coroutine has moved on or ended. Without a child there is no pulse
            // to wait for, so the copy goes at once.
            engine::Tweens::Scale(*shown->GetChild(0), 1.5f, engine::Seconds(0.15))
                .SetEaseWhenKeyed(_cardDeckScaleCurve)
                .OnComplete([number] {
                    if (number)
                        engine::Destroy(&number->GameObject());
                });
        } else if (number) {
            engine::Destroy(&number->GameObject());
        }
    }
    co_await NamedWait(END_OF_MOVE_CARD_TO_FLOATING_DELAY, "DelayMoveCardToFloatingDeck");
}

engine::Task<void> GondelConsumeCardAnimation::TwoCardsFromDeck(
    std::vector<BaseCardPresenter*> cards) {
    std::vector<engine::Ref<BaseCardPresenter>> held(cards.begin(), cards.end());
    return Run(&GondelConsumeCardAnimation::CardsFromDeck, this, std::move(held));
}

// Lays the cards strictly one after another. Each flight is awaited, so the deck's child count has
// grown by the time the next card chooses its slot.
engine::Task<void> GondelConsumeCardAnimation::CardsFromDeck(
    std::vector<engine::Ref<BaseCardPresenter>> cards) {
    for (const auto& card : cards) {
        engine::RectTransform* rect = card ? card->Rect() : nullptr;
        engine::RectTransform* deck = floatingDeckPosition.Get();
        // Without slots the index below would come out as -1, so such cards are skipped.
        if (rect == nullptr || deck == nullptr || deckPlusTwoSlots.empty())
            continue;
        // The deck's child count before this card joins is its slot index: with two cards lying
        // there it takes slot 2, unless a cap is lower. Once a cap is reached, further cards share
        // the last allowed slot.
        const int index = std::min(
            {deck->ChildCount(), MAX_SLOT_INDEX, static_cast<int>(deckPlusTwoSlots.size()) - 1});
        rect->SetAsFirstSibling();
        if (engine::Transform* bottom = Part(*rect, SHADOW_BOTTOM_PATH))
            bottom->GameObject().SetActive(true);
        if (engine::Transform* side = Part(*rect, SHADOW_SIDE_PATH))
            side->GameObject().SetActive(false);
        co_await CardFloatingFromDeck(rect, deckPlusTwoSlots[index].Get(), deck);
        // The presenter is fetched again through its Ref because the card may have been destroyed
        // in flight; the cast of null then gives null and the logo step is skipped.
        if (auto* gondel = dynamic_cast<GondelCardPresenter*>(card.Get()))
            gondel->ShowLogo(false);
        DeckCardsUpdateAnimation(0.1f);
    }
}

engine::Task<void> GondelConsumeCardAnimation::CardFloatingFromDeck(
    engine::RectTransform* card, engine::RectTransform* newPosition,
    engine::RectTransform* parent) {
    return Run(&GondelConsumeCardAnimation::FromDeck, this,
               engine::Ref<engine::RectTransform>(card),
               engine::Ref<engine::RectTransform>(newPosition),
               engine::Ref<engine::RectTransform>(parent));
}

// Moves a card into the floating deck and ends when it has landed. It does nothing if the card,
// the slot or the parent is gone.
engine::Task<void> GondelConsumeCardAnimation::FromDeck(
    engine::Ref<engine::RectTransform> card, engine::Ref<engine::RectTransform> newPosition,
    engine::Ref<engine::RectTransform> parent) {
    if (!card || !newPosition || !parent)
        co_return;
    const Pose slot = PoseOf(*newPosition);
    card->SetParent(parent.Get(), engine::KeepWorld::Yes);
    card->SetAsFirstSibling();
    // Earlier tweens would pull against the new flight, so they are stopped first. Dropping the
    // old entry before adding the new one leaves one base pose per card. That pose is the slot's
    // and not the card's current one, so a spread that starts in mid-flight still works from the
    // right place.
    engine::Tweens::Kill(*card);
    ForgetLaid(*card);
    _laid.emplace_back(card, slot);

    const engine::Duration duration = engine::Seconds(_cardSpeedFloating);
    if (engine::Transform* shadow = Part(*card, SHADOW_BOTTOM_PATH)) {
        engine::Tweens::LocalMove(*shadow, kShadowOffset, duration)
            .SetEaseWhenKeyed(_cardShadowMoveCurveFloating);
        engine::Tweens::Scale(*shadow, _cardShadowScale, duration)
            .SetEaseWhenKeyed(_cardShadowMoveCurveFloating);
    }
    engine::Tweens::Scale(*card, slot.scale, duration).SetEaseWhenKeyed(_cardScaleCurveFloating);
    engine::Tweens::AnchorPos(*card, slot.position, duration)
        .SetEaseWhenKeyed(_cardAnimCurveFloating);
    engine::Tween turn = engine::Tweens::LocalRotate(*card, slot.angles, duration)
                             .SetEaseWhenKeyed(_cardRotationCurveFloating);
    // All the tweens here share one duration, so the end of the turn stands for the end of the
    // whole move.
    co_await turn.Completion();
}

engine::Task<void> GondelConsumeCardAnimation::CardFloatingToDeck(
    engine::RectTransform* card, engine::RectTransform* newPosition,
    engine::RectTransform* parent) {
    return Run(&GondelConsumeCardAnimation::ToDeck, this, engine::Ref<engine::RectTransform>(card),
               engine::Ref<engine::RectTransform>(newPosition),
               engine::Ref<engine::RectTransform>(parent));
}

// The counterpart of FromDeck: the card goes last among its siblings instead of first, its base
// pose is dropped because it leaves the floating deck, and the ease is fixed instead of taken from
// curves.
engine::Task<void> GondelConsumeCardAnimation::ToDeck(
    engine::Ref<engine::RectTransform> card, engine::Ref<engine::RectTransform> newPosition,
    engine::Ref<engine::RectTransform> parent) {
    if (!card || !newPosition || !parent)
        co_return;
    const Pose target = PoseOf(*newPosition);
    card->SetParent(parent.Get(), engine::KeepWorld::Yes);
    card->SetAsLastSibling();
    engine::Tweens::Kill(*card);
    ForgetLaid(*card);
    engine::Transform* shadow = Part(*card, SHADOW_BOTTOM_PATH);
    if (shadow != nullptr)
        shadow->GameObject().SetActive(true);
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(SINGLE_CARD_RETURN_TO_DECK_AUDIO_CLIP);

    const engine::Duration duration = engine::Seconds(_cardSpeedFloating);
    if (shadow != nullptr) {
        engine::Tweens::LocalMove(*shadow, kShadowOffset, duration).SetEase(engine::Ease::InCubic);
        engine::Tweens::Scale(*shadow, _cardShadowScale, duration).SetEase(engine::Ease::InCubic);
    }
    engine::Tweens::Scale(*card, target.scale, duration).SetEase(engine::Ease::InCubic);
    engine::Tweens::AnchorPos(*card, target.position, duration).SetEase(engine::Ease::InCubic);
    engine::Tween turn =
        engine::Tweens::LocalRotate(*card, target.angles, duration).SetEase(engine::Ease::InCubic);
    co_await turn.Completion();
}

// Spreads the end of the deck after a card has landed. FromDeck inserts cards at the front, so the
// highest indices are the cards laid earliest.
void GondelConsumeCardAnimation::DeckCardsUpdateAnimation(float time) {
    engine::RectTransform* deck = floatingDeckPosition.Get();
    if (deck == nullptr)
        return;
    const int count = deck->ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* card = dynamic_cast<engine::RectTransform*>(deck->GetChild(i));
        if (card == nullptr)
            continue;
        // Only the last five cards move: of seven, those at indices 2 to 6. With five or fewer,
        // all do.
        if (i >= count - 5)
            MoveCardAtPose(*card, LaidPose(*card), time, 1.1f, 1);
        // Bottom shadows stay on for the first, last and third from last card, which for seven
        // cards are 0, 6 and 4. In a deck of two, count - 3 is -1 and matches none.
        if (engine::Transform* bottom = Part(*card, SHADOW_BOTTOM_PATH))
            bottom->GameObject().SetActive(i == 0 || i == count - 1 || i == count - 3);
    }
}

void GondelConsumeCardAnimation::MoveCardAtDeck(engine::RectTransform* card,
                                                engine::RectTransform* newPosition, float time,
                                                float movePower, float scaleIndex) {
    if (card != nullptr && newPosition != nullptr)
        MoveCardAtPose(*card, PoseOf(*newPosition), time, movePower, scaleIndex);
}

// Tweens the card to a scaled version of reference. Position and angles are multiplied by 1 +
// movePower, so 0 gives the pose itself and 1.1 turns an x of 100 into 210; scaleIndex multiplies
// the scale directly.
void GondelConsumeCardAnimation::MoveCardAtPose(engine::RectTransform& card, const Pose& reference,
                                                float time, float movePower, float scaleIndex) {
    engine::Tweens::Kill(card);
    const engine::Duration duration = engine::Seconds(time);
    engine::Tweens::Scale(card, reference.scale * scaleIndex, duration)
        .SetEaseWhenKeyed(_cardDeckScaleCurve);
    engine::Tweens::AnchorPos(card, reference.position * (1 + movePower), duration)
        .SetEaseWhenKeyed(_cardDeckMoveCurve);
    engine::Tweens::LocalRotate(card, reference.angles * (1 + movePower), duration)
        .SetEaseWhenKeyed(_cardDeckMoveCurve);
}

GondelConsumeCardAnimation::Pose GondelConsumeCardAnimation::PoseOf(
    const engine::RectTransform& rect) {
    const engine::Vector3 angles = rect.LocalEulerAngles();
    return Pose{rect.AnchoredPosition(),
                {Signed(angles.x), Signed(angles.y), Signed(angles.z)},
                rect.LocalScale()};
}

// Gives the fixed pose from which a card is spread. Reading the card's current pose each time
// would compound the factor: 100 would go to 210 and then to 441, whereas the stored pose gives
// 210 again. A card that FromDeck did not lay has its pose recorded at the first request.
GondelConsumeCardAnimation::Pose GondelConsumeCardAnimation::LaidPose(engine::RectTransform& card) {
    for (const auto& [laid, pose] : _laid)
        if (laid.Get() == &card)
            return pose;
    _laid.emplace_back(engine::Ref<engine::RectTransform>(&card), PoseOf(card));
    return _laid.back().second;
}

// Also sweeps out entries whose card has been destroyed, so the list does not keep growing with
// dead ones.
void GondelConsumeCardAnimation::ForgetLaid(const engine::RectTransform& card) {
    std::erase_if(_laid,
                  [&](const auto& entry) { return !entry.first || entry.first.Get() == &card; });
}

// Starts one burst for 4, two for 6 and three from 8 up; other totals, such as 2 or 7, start none.
// The particle limit is set on the first burst only, and before it plays.
void GondelConsumeCardAnimation::PlayPlusTwoVfx(int32_t number) {
    int playing = 0;
    if (number == 4) {
        playing = 1;
        if (engine::ParticleSystem* a = Burst(0))
            a->SetMaxParticles(5);
    } else if (number == 6 || number >= 8) {
        playing = number == 6 ? 2 : 3;
        if (engine::ParticleSystem* a = Burst(0))
            a->SetMaxParticles(7);
    }
    for (int i = 0; i < playing; ++i)
        if (engine::ParticleSystem* burst = Burst(i))
            burst->Play();
}

engine::Task<void> GondelConsumeCardAnimation::DiscardPlusTwoAnimation(bool shouldAnimate) {
    return Run(&GondelConsumeCardAnimation::Discard, this, shouldAnimate);
}

// Shrinks and fades the number over the same 0.2 s and ends with the shrink. It does not destroy
// the number; that is left to the caller.
engine::Task<void> GondelConsumeCardAnimation::ShrinkAway(
    engine::Ref<engine::RectTransform> number) {
    if (!number)
        co_return;
    if (engine::CanvasGroup* group = GroupOf(*number))
        engine::Tweens::Fade(*group, 0, engine::Seconds(0.2));
    engine::Tween shrink =
        engine::Tweens::Scale(*number, 0.0f, engine::Seconds(0.2)).SetEase(engine::Ease::InBack);
    co_await shrink.Completion();
}

engine::Task<void> GondelConsumeCardAnimation::Discard(bool shouldAnimate) {
    // The cards are collected first because sending one away reparents it, which would shift the
    // deck's child indices under a running loop.
    std::vector<engine::Ref<engine::RectTransform>> cards;
    if (engine::RectTransform* deck = floatingDeckPosition.Get()) {
        for (int i = 0; i < deck->ChildCount(); ++i) {
            auto* rect = dynamic_cast<engine::RectTransform*>(deck->GetChild(i));
            if (rect == nullptr)
                continue;
            cards.emplace_back(rect);
            if (auto* gondel = rect->GameObject().GetComponent<GondelCardPresenter>())
                gondel->ShowLogo(true);
        }
    }
    // Without animation the cards stay where they are with their logos back on; only the number
    // and the effect are ended.
    if (!shouldAnimate) {
        if (currentFloatingNumber) {
            co_await ShrinkAway(currentFloatingNumber);
            DestroyFloatingNumberInstance();
        }
        if (engine::ParticleSystem* vfx = plusTwoVFX.Get())
            vfx->Stop();
        co_return;
    }
    for (const auto& card : cards) {
        // Not awaited, so the cards leave in an overlapping stream, 0.15 s apart.
        engine::Forget(CardFloatingToDeck(card.Get(), deckPosition.Get(), deckPosition.Get()),
                       "GondelConsumeCardAnimation.CardFloatingToDeck");
        // Counts one down per card, whether or not a number is shown. With a penalty of 4 and four
        // cards the number reads 3, 2 and 1, then shrinks away at 0.
        --currentNumber;
        co_await Wait(0.15f);
        if (!currentFloatingNumber)
            continue;
        if (currentNumber > 0) {
            engine::Tweens::PunchScale(*currentFloatingNumber, engine::Vector3::One() * -0.3f,
                                       engine::Seconds(0.15), 0, 0);
        } else {
            co_await ShrinkAway(currentFloatingNumber);
        }
        // Looked up again, since ShrinkAway waits and the number may be gone by then.
        if (engine::RectTransform* number = currentFloatingNumber.Get())
            SetNumberText(*number, currentNumber);
    }
    // The count need not have reached 0 by itself: a penalty of 6 with four cards in the deck
    // stops at 2. Resetting here and removing the number ends the penalty in that case too.
    currentNumber = 0;
    DestroyFloatingNumberInstance();
    if (engine::ParticleSystem* vfx = plusTwoVFX.Get())
        vfx->Stop();
}

// Removes the number at once, without the shrink. The cards, the count and the particle effect are
// not touched.
void GondelConsumeCardAnimation::Clear() {
    DestroyFloatingNumberInstance();
}

// The flag is inverted: true hides the number. It is only deactivated, so the reference stays set
// and a later penalty still merges into it.
void GondelConsumeCardAnimation::ChangeFloatingNumberViewState(bool dontShow) {
    if (engine::RectTransform* number = currentFloatingNumber.Get())
        number->GameObject().SetActive(!dontShow);
}

void GondelConsumeCardAnimation::DestroyFloatingNumberInstance() {
    if (engine::RectTransform* number = currentFloatingNumber.Get())
        engine::Destroy(&number->GameObject());
    // Emptied right away, so the next Penalty sees no existing number and keeps its own, whenever
    // the destruction takes effect.
    currentFloatingNumber = {};
}
