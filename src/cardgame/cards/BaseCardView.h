#pragma once

#include <any>
#include <cstdint>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/table/DirectionType.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

// The view of one card on the table: it turns the pointer into card
// gestures (press, click, drag with a lagging follow, swipe) and owns the
// card's visible parts (face, back, tint, shadows). It sits on a child of the
// card's holder, the object its presenter lays out; a drag moves the holder.
// Which gestures count is set per card (AvailableBaseCardGesturesFlag) and,
// globally, by SetCardInteraction, which switches the hit area.
//
// The drag follow runs once per frame from the view's update while a drag
// lasts, without allocating. The game's card view derives from this one and
// replaces the pointer handling; this is what it falls back on. Main thread
// only.
class BaseCardView : public AbstractView,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Raised by NotPlayableAlert: a card that cannot be played was tapped.
    // Per world.
    static engine::Event<>& NotValidCardClicked();

    engine::Event<> OnCardPointerDown;
    engine::Event<> OnCardClicked;
    engine::Event<> OnStaticCardInteracted;
    engine::Event<> OnStartDrag;
    engine::Event<> OnEndedDrag;

    // Set in the template.
    // The longest press, in milliseconds, that still counts as a click.
    int32_t _clickMillisecondsThreshold = 150;
    // The part of the screen height a drag must reach to play the card.
    float _draggableScreenPortion = 0.3f;
    engine::Ref<engine::Image> _hitArea;
    // The layer whose camera converts the pointer to world space.
    RenderModeType _renderLayer = RenderModeType::Default;
    engine::Ref<engine::GameObject> _activeShadow;
    engine::Ref<engine::GameObject> _disabledShadow;
    engine::Ref<engine::Image> _backImage;
    // How fast a dragged card catches up with the pointer, per second.
    float _dragDelaySpeed = 15;
    float _onClickScaleAnimTime = 0.1f;
    float _onClickScaleFactor = 1.1f;
    float _onReleaseScaleAnimTime = 0.1f;
    engine::Ref<engine::RectTransform> _rectTransform;
    // World units between pointer and card at the end of a drag above which
    // the drag is a swipe.
    float _swipeThreshold = 5;
    engine::Ref<engine::Image> _tint;
    engine::Ref<engine::GameObject> _visualHolder;

    bool IsPointerOn = false;
    bool IsDragging = false;
    bool HasSwipe = false;
    // The holder's base position: its rest pose, or where the last drag began.
    engine::Vector3 OriginalPosition;
    AvailableCardGesturesFlag AvailableBaseCardGesturesFlag = kAllGestures;

    // Does nothing, whatever the context (a Card, a bool, a record).
    void InitializeView(const std::any& context) override;
    // Not supported: throws std::logic_error.
    void UpdateView(const std::any& obj) override;

    virtual void SetOriginalPosition(engine::Vector3 position);
    // The hit area takes the pointer only while interactable; switching
    // interaction off also cancels a drag.
    virtual void SetCardInteraction(bool isInteractable);
    // Hides the back image: the face shows.
    virtual void RevealCard();
    // Not supported here (the game's view fades): throws std::logic_error.
    virtual void FadeCard();
    // Kept only when Highlight is an available gesture.
    virtual void HighlightCard(bool isHighlighted);
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    // The follow runs per frame (Drag), not per pointer move.
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Marks the view as a destroy candidate: a running drag stops at its next
    // frame. The owner destroys the object.
    virtual void DestroyCard();
    // Does nothing here; the game's view applies its rule (a text) to the card.
    virtual void ApplyRule(const ::Card* modelCard, const std::any& o);
    virtual void TintCard(bool shouldTint);
    virtual void CancelDrag();
    // Raises OnCardClicked when Click is an available gesture.
    virtual void CardClicked();
    // Whether a drag may go on; ends it (OnEndDrag) when false. True here.
    virtual bool CheckDragCondition();

    void ShowHideCard(bool isVisible);
    // Active shadow on = isActive and not shouldDisableBoth; disabled shadow
    // on = neither.
    void HandleShadow(bool isActive, bool shouldDisableBoth);
    // Back to the base position (world space) and sibling place, pointer and
    // drag flags cleared, the disabled shadow shown.
    void ResetCard();
    void NotPlayableAlert();
    void ResetCardsDragAndUnderPointerDown();
    void SetCardAvailableGestures(AvailableCardGesturesFlag flags) {
        AvailableBaseCardGesturesFlag = flags;
    }
    void ForceSwipe() { HasSwipe = true; }
    engine::Vector3 GetCurrentBasePosition() const { return OriginalPosition; }
    float GetPlayCardScreenPortion() const { return _draggableScreenPortion; }
    bool IsHighlighted() const { return _isHighlighted; }
    DirectionType Direction() const { return _direction; }
    bool IsDestroyCandidate() const { return _isDestroyCandidate; }
    // Whether the per-frame drag routine runs.
    bool IsDragRoutineRunning() const { return m_dragRoutine; }

    static constexpr AvailableCardGesturesFlag kAllGestures =
        static_cast<AvailableCardGesturesFlag>(
            static_cast<int32_t>(AvailableCardGesturesFlag::Click) |
            static_cast<int32_t>(AvailableCardGesturesFlag::Drag) |
            static_cast<int32_t>(AvailableCardGesturesFlag::Highlight));
    static bool Has(AvailableCardGesturesFlag flags, AvailableCardGesturesFlag gesture) {
        return (static_cast<int32_t>(flags) & static_cast<int32_t>(gesture)) != 0;
    }

protected:
    void Start() override;
    void Update() override;

    // One frame of the drag routine: the first frame takes the holder's
    // place and draws it on top; every frame moves it toward the pointer.
    // Returns whether the routine goes on.
    virtual bool Drag();
    // The card's holder: the view's parent (the view itself without one).
    engine::Transform& Holder() const;
    // A screen point in world space on _renderLayer (unchanged without the
    // table's camera service).
    engine::Vector3 PointerToWorld(engine::Vector2 screen) const;

    bool _isHighlighted = false;
    // The engine's real time at the last press.
    engine::Duration _startClickTime{0};
    DirectionType _direction = DirectionType::None;
    bool _isDestroyCandidate = false;
    engine::Vector3 _lastRecordedDragPosition;
    engine::Vector3 _originalScale = engine::Vector3::One();
    // The holder's sibling place for ResetCard; the game's view sets it.
    int32_t _siblingIndex = 0;

private:
    bool m_dragRoutine = false;
    bool m_dragFirstFrame = false;
    int64_t m_dragStartFrame = -1;
    // Where the dragging pointer was last seen, in screen pixels.
    engine::Vector2 m_pointerScreen;
};
