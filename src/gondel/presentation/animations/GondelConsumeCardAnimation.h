#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "gondel/presentation/animations/GondelConsumeAnimationSoundController.h"

class BaseCardPresenter;

// The draw penalty on the draw pile: a floating "+N" grows in the middle of
// the table and flies onto the floating deck beside the pile while the
// penalty cards slide onto that deck one by one; at the end the cards slide
// back and the number shrinks away. The draw pile owns the cards and moves
// them between its decks before it calls. A card missing its bottom or side
// shadow moves without it, with a Warn naming the path. Main thread only.
class GondelConsumeCardAnimation : public engine::Component {
public:
    static constexpr const char* SINGLE_CARD_RETURN_TO_DECK_AUDIO_CLIP = "SingleCardReturnToDeck";
    static constexpr float END_OF_MOVE_CARD_TO_FLOATING_DELAY = 0.2f;
    static constexpr const char* SHADOW_BOTTOM_PATH = "CardView/Holder/Shadow_Bottom";
    static constexpr const char* SHADOW_SIDE_PATH = "CardView/Holder/Shadow_Side";
    // Every card from the eighth on takes the last slot.
    static constexpr int MAX_SLOT_INDEX = 7;

    // Set in the template.
    engine::Ref<engine::RectTransform> deckPosition;
    engine::Ref<engine::RectTransform> floatingDeckPosition;
    engine::Ref<engine::RectTransform> templateOfFloatingDeck;
    // Inactive; copied for every number shown.
    engine::Ref<engine::RectTransform> floatingNumberTemplate;
    // Its first three children are the bursts A, B and C.
    engine::Ref<engine::ParticleSystem> plusTwoVFX;
    engine::Ref<GondelConsumeAnimationSoundController> soundController;
    float _cardSpeedFloating = 0.3f;
    float _cardShadowScale = 0.9f;
    engine::AnimationCurve _cardAnimCurveFloating;
    engine::AnimationCurve _cardScaleCurveFloating;
    engine::AnimationCurve _cardRotationCurveFloating;
    engine::AnimationCurve _cardShadowMoveCurveFloating;
    engine::AnimationCurve _cardDeckMoveCurve;
    engine::AnimationCurve _cardDeckScaleCurve;
    float _floatingNumberScale = 3.2f;
    float _floatingNumberSpeed = 0.5f;
    float _delayFloatingNumberBeforeMove = 0.6f;

    // Filled when the component is created.
    float _floatingNumberMoveDuration = 0.3f;
    float _floatingNumberFadeDuration = 0.2f;
    std::vector<engine::Ref<engine::RectTransform>> deckPlusTwoSlots;
    engine::Ref<engine::RectTransform> centralPosition;

    engine::Ref<engine::RectTransform> currentFloatingNumber;
    int32_t currentNumber = 0;

    // The cards were just moved onto the floating deck; N is the penalty's
    // total. Done about 1.5 s in, while the cards may still be arriving.
    engine::Task<void> PlusTwoAnimation(std::vector<BaseCardPresenter*> cards,
                                        int32_t plusTwoNumber, bool fromReconnect);
    engine::Task<void> DiscardPlusTwoAnimation(bool shouldAnimate);
    void Clear();
    void ChangeFloatingNumberViewState(bool dontShow);
    void DestroyFloatingNumberInstance();
    engine::Task<void> TwoCardsFromDeck(std::vector<BaseCardPresenter*> cards);
    engine::Task<void> CardFloatingFromDeck(engine::RectTransform* card,
                                            engine::RectTransform* newPosition,
                                            engine::RectTransform* parent);
    engine::Task<void> CardFloatingToDeck(engine::RectTransform* card,
                                          engine::RectTransform* newPosition,
                                          engine::RectTransform* parent);
    // Spreads the five oldest cards of the floating deck away from the slot
    // each was laid in and shows every other bottom shadow.
    void DeckCardsUpdateAnimation(float time);
    void MoveCardAtDeck(engine::RectTransform* card, engine::RectTransform* newPosition, float time,
                        float movePower, float scaleIndex);
    void PlayPlusTwoVfx(int32_t number);

protected:
    void Created() override;

private:
    // Where a card lies: anchored position, signed angles, local scale.
    struct Pose {
        engine::Vector2 position;
        engine::Vector3 angles;
        engine::Vector3 scale;
    };
    static Pose PoseOf(const engine::RectTransform& rect);
    void MoveCardAtPose(engine::RectTransform& card, const Pose& reference, float time,
                        float movePower, float scaleIndex);
    // The pose of the slot the card was laid in (its own pose when it came
    // some other way), so the spread never grows on itself.
    Pose LaidPose(engine::RectTransform& card);
    void ForgetLaid(const engine::RectTransform& card);
    engine::Transform* Part(engine::Transform& card, const char* path) const;
    engine::ParticleSystem* Burst(int index) const;

    engine::Task<void> Penalty(std::vector<engine::Ref<BaseCardPresenter>> cards,
                               int32_t plusTwoNumber, bool fromReconnect);
    engine::Task<void> Discard(bool shouldAnimate);
    engine::Task<void> CardsFromDeck(std::vector<engine::Ref<BaseCardPresenter>> cards);
    engine::Task<void> FromDeck(engine::Ref<engine::RectTransform> card,
                                engine::Ref<engine::RectTransform> newPosition,
                                engine::Ref<engine::RectTransform> parent);
    engine::Task<void> ToDeck(engine::Ref<engine::RectTransform> card,
                              engine::Ref<engine::RectTransform> newPosition,
                              engine::Ref<engine::RectTransform> parent);
    engine::Task<void> ShrinkAway(engine::Ref<engine::RectTransform> number);

    std::vector<std::pair<engine::Ref<engine::RectTransform>, Pose>> _laid;
};
