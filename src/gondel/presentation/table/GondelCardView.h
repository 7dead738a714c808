#pragma once

#include <any>
#include <optional>
#include <string>

#include "cardgame/cards/BaseCardView.h"
#include "cardgame/records/Card.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/common/QuarloEvent.h"
#include "platform/common/SerializedDictionary.h"

// The view of one Gondel card: its face from the card art (three sprites and
// an optional effect object per card value), an outline while it may be
// played, a not-playable overlay, a fade, and the hand card's gestures. A
// press or a finger sliding onto the card browses it (OnCardPointerDown) and,
// when it may be played, begins a drag at once; the card under the finger
// holds the pointer until it is lifted (EventSystem::CapturePointer), so a
// finger rising off the card keeps its drag. A mouse passing over the card
// without its button does nothing. The card only lifts out of the hand once
// the pointer rises _draggableScreenPortion above its rest place (seen
// through the Back camera), in the units of the card's canvas, so that the
// line scales with the window as the card does; it falls back when the
// pointer drops below that line. The release comes from the table's global
// InputService::OnPointerUp, subscribed only while a drag is begun; a release
// within _clickMillisecondsThreshold of the press is a click, reported like a
// swipe. A static card (IsStatic) ignores the pointer: a press only reports
// the static interaction.
//
// Every subscription to class-wide events ends when the object is destroyed,
// by whatever path. Main thread only.
class GondelCardView : public BaseCardView {
public:
    static constexpr float CARD_FADE_DURATION = 0.3f;
    static constexpr float CARD_FADE_VALUE = 0.0f;
    // Seconds between FadeCard and the start of the fade.
    static constexpr float CARD_FADE_DELAY = 0.15f;

    // Set in the template.
    engine::Ref<engine::CanvasGroup> _cardImagesToFade;
    engine::Ref<engine::GameObject> _CardUnplayable;
    engine::Ref<engine::Image> _mainImage;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _cornerImage;
    engine::Ref<engine::GameObject> _outline;
    // Raised when an allowed drag ends, before the base end-drag.
    QuarloEvent _onDragDone;
    // Card value -> the effect object shown for cards of that value.
    SerializedDictionary<std::string, engine::Ref<engine::GameObject>> CardToVfx;

    bool IsStatic = false;

    // With a Card: keeps it and, when the table's asset table has art for it,
    // shows its three sprites (the main image at its sprite's native size)
    // and its value's effect object. Any other context, or a card without
    // art, keeps the images as they are.
    void InitializeView(const std::any& context) override;
    // The effect object for the card's value, or null.
    engine::GameObject* GetVfx(const ::Card& card) const;
    // The card shown, none before the first InitializeView with a Card.
    const std::optional<::Card>& ShownCard() const { return _card; }
    bool IsInteractable() const { return _isInteractable; }

    // The outline shows while interactable with Highlight allowed; switching
    // interaction off also cancels a drag.
    void SetCardInteraction(bool isInteractable) override;
    // The not-playable overlay shows exactly when the card is not interactable.
    void SetNotPlayableState();
    // Drops the hand's marks of playability (the not-playable overlay and the
    // tint): a card leaving the hand for the table shows its plain face.
    void ClearPlayableMarks();
    // Refreshes the not-playable overlay (the flag is not used).
    void BrowseCard(bool isBrowsing);
    // With Highlight allowed: the highlight flag, then the overlay refresh.
    void HighlightCard(bool isHighlighted) override;
    void SetCardStaticState(bool isStatic);
    // Fades the card's images out (CARD_FADE_VALUE over CARD_FADE_DURATION,
    // in-back) after CARD_FADE_DELAY.
    void FadeCard() override;
    // Stops the fade and the drag, then marks the view as a destroy candidate.
    void DestroyCard() override;
    // A dragged card goes back to its rest place; any drag is cancelled.
    void ForceResetCard();
    // Ends the global pointer-up subscription, then clears the drag flag.
    void CancelDrag() override;
    void ApplyRule(const ::Card* modelCard, const std::any& o) override;

    // The pointer steps. The engine routes the press, enter and exit here;
    // its own release, begin-drag and end-drag of this card are not used (an
    // event that the engine took for this card is ignored): the drag begins
    // on enter and the release comes from the table's global pointer-up.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    // The release: a click within the threshold, else the end of a drag.
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // With Click allowed: ends the drag and the global pointer-up; on an
    // interactable card, marks the swipe and raises OnCardClicked.
    void CardClicked() override;
    // The pointer is above the drag line.
    bool CheckDragCondition() override;

protected:
    void Destroyed() override;
    // Waits, frame by frame, for the pointer to cross the drag line, then
    // runs the base follow until the drag ends.
    bool Drag() override;

private:
    void CardUnderPointer();
    void OnGlobalPointerUp();
    void StopListeningToPointerUp();
    // Whether the engine delivered this event as the card's own press or drag.
    bool IsEngineGesture(const engine::PointerEventData& data) const;
    // The primary pointer now, as an event of no press.
    static engine::PointerEventData PointerNow();

    std::optional<::Card> _card;
    bool _isInteractable = false;
    // The base follow runs (the drag line was crossed in this drag).
    bool m_following = false;
    // Listening to the global release for a click on a card that takes no
    // drag.
    bool m_awaitingClickRelease = false;
    // Subscribed to the global release (since the last removal).
    bool m_listeningToPointerUp = false;
    engine::Tween m_fade;
};
