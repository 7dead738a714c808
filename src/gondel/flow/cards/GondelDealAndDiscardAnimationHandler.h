#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class ClipPlayer;
class GameObject;
class RectTransform;
}  // namespace engine

// A self-contained table animation: the deck slides in with its own clip,
// face-down cards fly alternately to the player's and the opponent's seat, a
// run of cards lands on the discard pile (each landing pulses the pile), and
// the in-game discard indicator enters and leaves. Nothing in code calls it:
// the clip events of its template call the operations below (registered as
// type-registry methods). Every card tween but the pile's pulse carries
// TWEENS_ANIMATIONS_ID, so that a reconnect stops them all at once.
//
// The token that stops the deal and the base wait never cancels until Init
// has made a source. Main thread only.
class GondelDealAndDiscardAnimationHandler : public engine::Component {
public:
    static constexpr const char* SLIDE_IN_SOUND = "Deal_1_Slide In";
    static constexpr const char* SHUFFLE_SOUND = "Deal_2_Shuffle";
    static constexpr const char* DEAL_SINGLE_SOUND = "Deal_3_Dealing Single";
    static constexpr const char* DISCARD_SINGLE_SOUND = "Deal_4_Discard Pile Single";
    static constexpr const char* DISCARD_INDICATOR_ENTRY_ANIM = "Entry_DiscardIndicator_Ingame";
    static constexpr const char* DISCARD_INDICATOR_EXIT_ANIM = "Exit_DiscardIndicator_Ingame";
    static constexpr const char* TWEENS_ANIMATIONS_ID = "DeckAnimations";

    // Set in the template. Seconds unless said; rotations in degrees about
    // the view axis.
    engine::Ref<engine::ClipPlayer> _animationComponent;  // its default clip slides in
    engine::Ref<engine::ClipPlayer> _discardIndicatorAnimComponent;
    float _shuffleTime = 0;
    float cardAnimationLenght = 0.3f;  // every card tween's duration
    // A card template whose root has a CanvasGroup (faded to fadeTo).
    std::shared_ptr<engine::Template> CardTemplate;
    engine::Ref<engine::RectTransform> deckPosition;
    engine::Ref<engine::RectTransform> playerPosition;
    engine::Ref<engine::RectTransform> opponentPosition;
    engine::Ref<engine::RectTransform> discardPile;
    int cardsToDeal = 0;
    int cardsToDiscard = 0;
    float delayBetweenCards = 0;
    float delayBetweenDiscardCards = 0;
    float delayBetweenPlayers = 0;
    float playerScaleAmount = 1;
    float opponentScaleAmount = 1;
    float discardCardScaleAmount = 1;
    float playerMinRotationOffset = 0;
    float playerMaxRotationOffset = 0;
    float opponentMinRotationOffset = 0;
    float opponentMaxRotationOffset = 0;
    float discardMinRotationOffset = 0;
    float discardMaxRotationOffset = 0;
    // Added to a player card's destination only.
    float xPositionOffest = 0;
    float yPositionOffest = 0;
    float fadeTo = 1;
    engine::AnimationCurve xPositionCurve;
    engine::AnimationCurve yPositionCurve;
    engine::AnimationCurve ScaleCurve;
    engine::AnimationCurve RotationCurve;
    engine::AnimationCurve FadeCurve;
    engine::AnimationCurve discardScaleCurve;

    // "Deal_1_Slide In" and the default clip, then, once the clip's length
    // has passed (or the token cancelled the wait), the object destroyed.
    // Not awaited.
    void PlayBaseAnimation();
    // Deals cardsToDeal pairs, player first, with delayBetweenPlayers
    // between the two seats; stops once the token is cancelled. Not awaited.
    void DealCards();
    // Flies one card from the deck to destination after `delay` seconds.
    void AnimateCard(bool isPlayerCard, engine::RectTransform* destination, float delay);
    // Throws cardsToDiscard cards at the pile, delayBetweenDiscardCards apart.
    void DiscardCards();
    // One card onto the pile; its landing pulses the pile (a tween without
    // the shared id, so a reconnect leaves it running).
    void AnimateDiscardCard(float delay);
    // Destroys every child of this object.
    void ResetCards();
    // Cancels the token, kills the shared-id tweens without completing them,
    // destroys the cards still flying (last first) and this object.
    void KillAnimationsOnReconnect();
    void PlayDiscardIndicatorEntry();
    void PlayDiscardIndicatorExit();
    void DestroySelf();
    // A new cancellation source; the rectangles are not kept.
    void Init(engine::RectTransform* clientPlayerRect, engine::RectTransform* opponentPlayerRect);

    float ShuffleTime() const { return _shuffleTime; }
    // Seconds: cardAnimationLenght × cardsToDiscard.
    float DiscardTime() const { return cardAnimationLenght * static_cast<float>(cardsToDiscard); }

    // The cards whose tweens still run, oldest first.
    std::vector<engine::GameObject*> CardsAnimated() const;

private:
    engine::Task<void> PlayBaseBody();
    engine::Task<void> DealBody();
    // Awaits ms of game time as a Delay task "delay {ms}"; false when the
    // token ended it.
    engine::Task<bool> Wait(int ms);
    engine::GameObject* MakeCard();
    void CardDone(engine::GameObject* card);
    static void PlaySound(const char* name);

    std::vector<engine::Ref<engine::GameObject>> _cardsAnimated;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::CancellationToken _token;
};
