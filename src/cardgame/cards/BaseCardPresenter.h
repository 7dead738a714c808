#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/cards/BaseCardModel.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/records/Card.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

// The presenter of one card on the table, on the card's holder (the object
// a deck lays out), over the card's model and its view. It keeps the card's
// rest pose as the deck's layout gives it, lifts the card while highlighted,
// and republishes the view's gestures as class-wide events that the match's
// play-card logic listens to.
//
// The template sets View (and RectTransform) before the object becomes
// active: the view's events are wired when the presenter is created. A card
// starts non-interactable. The game's card presenter derives from this one.
// Main thread only.
class BaseCardPresenter : public AbstractPresenter<BaseCardModel, BaseCardView> {
public:
    using CardEvent = engine::Event<BaseCardPresenter*>;

    // Class-wide, per world; each carries the card's presenter.
    // A press of a card that reached its place in a deck.
    static CardEvent& OnCardPointerDown();
    // After the instance OnStaticCardInteracted.
    static CardEvent& OnStaticCardInteractedStatic();
    // A click of an interactable card, before OnCardClick.
    static CardEvent& OnCardPlayed();
    static CardEvent& OnCardClick();
    static CardEvent& OnStartDrag();
    static CardEvent& OnEndDrag();

    // This card's static interaction, before OnStaticCardInteractedStatic.
    CardEvent OnStaticCardInteracted;

    // Set in the template: the card's rectangle (the holder's own when left
    // empty) and the highlight motion (the tween library's default ease for
    // a curve without keys).
    engine::Ref<engine::RectTransform> RectTransform;
    engine::AnimationCurve _cardHighlightAnimCurve;
    float _cardHighlightAnimTime = 0.2f;
    float _cardHighlightFactor = 40;

    // Set by whoever plays the card without a gesture (a booster).
    bool IsNoneInteractionCardPlay = false;
    // The card reached its place in a deck.
    bool IsInitialized = false;

    // The rest pose the deck's layout gave, none before the first.
    const std::optional<engine::Vector2>& OriginalPosition() const { return m_originalPosition; }
    const std::optional<engine::Vector3>& OriginalRotation() const { return m_originalRotation; }
    const std::optional<engine::Vector3>& OriginalScale() const { return m_originalScale; }
    bool IsInteractable() const { return m_isInteractable; }
    // The model's card, or null when the card has none; the object is the
    // model's own, so its address stays the card's identity.
    const ::Card* Card() const;
    BaseCardModel* GetModel() const { return Model.get(); }
    float GetPlayCardScreenPortion() const;
    bool IsHighlighted() const { return _isHighlighted; }
    int32_t SortingIndex() const { return _sortingIndex; }
    // RectTransform, or the holder's own rectangle; null without either.
    engine::RectTransform* Rect() const;

    // The model takes the card, then the view.
    void InitView(const ::Card& card);
    void SetCardInteraction(bool isInteractable);
    void RevealCard();
    // Shows the face at once here; the game's presenter animates it.
    virtual engine::Task<void> RevealCardWithAnimation();
    // Lifts the card by _cardHighlightFactor; nothing when it is lifted
    // already or the view does not allow Highlight.
    virtual void HighLightCard();
    // Back to the rest pose and the sorting index. The lifted rest position
    // stays until the next layout.
    virtual void UnHighLightCard();
    // Nothing here; the game's presenter shows its logo side.
    virtual void ShowLogo(bool shouldShow);
    void FadeCard();
    void TintCard(bool shouldTint);
    void CancelDrag();
    void ShowHideCard(bool isVisible);
    bool HasSwipe() const;
    bool IsUnderPointer() const;
    bool IsDragging() const;
    void ForceSwipe();
    void ResetCardPosition();
    void ApplyRule(const std::any& obj);
    engine::Vector3 GetViewCurrentBasePosition() const;
    void HandleShadow(bool isActive, bool disableBoth);
    // The rest pose: position (x, y) and its z for the view's base position.
    void SetOriginalPosition(engine::Vector3 pos, engine::Vector3 rot, engine::Vector3 scale);
    void SetSorting(int32_t sorting) { _sortingIndex = sorting; }
    void ResetCardsDragAndUnderPointerDown();
    void SetCardsGesturesFlag(AvailableCardGesturesFlag flags);
    // Stops the card's tweens, unwires the gestures and marks the view as a
    // destroy candidate; the owner destroys the object.
    void DestroyCard();
    // Raises OnCardPlayed with the card while it is interactable: a click,
    // the end of a drag (bound in the card template) or a play made for the
    // player.
    void OnCardMoved();

protected:
    void Created() override;
    void Destroyed() override;
    void InitModel() override;
    void UpdateViewOnModelChanged() override {}

    // Kills the rectangle's tweens, then tweens its rotation, scale and
    // anchored position over _cardHighlightAnimTime with
    // _cardHighlightAnimCurve. Nothing without a rectangle.
    void TweenPose(engine::Vector3 rotation, engine::Vector3 scale, engine::Vector2 position,
                   bool relative);

    bool _isHighlighted = false;
    int32_t _sortingIndex = 0;

private:
    void CardHasPointerDown();
    void OnDragStarted();
    void OnDragEnded();
    void OnCardClicked();
    void StaticCardInteracted();

    bool m_isInteractable = false;
    std::optional<engine::Vector2> m_originalPosition;
    std::optional<engine::Vector3> m_originalRotation;
    std::optional<engine::Vector3> m_originalScale;
};
