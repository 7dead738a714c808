/*
 * Turns pointer callbacks into gesture events and moves the card's holder during a drag.
 * OnBeginDrag runs the first step of the drag routine and Update runs one step in each later
 * frame, until Drag returns false. OnDrag only stores the pointer position, which the next step
 * reads. A click is judged by the time between press and release, a swipe by how far the lagging
 * card is from the pointer when the drag ends. The available gesture flags are tested when a
 * gesture happens, so changing them affects the next one.
 */
#include "cardgame/cards/BaseCardView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldScoped.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace {

struct NotValidCardClickedTag {};

// Press and release must both read this clock, since the click test subtracts one from the other.
engine::Duration Now() {
    return engine::World::Current().Times().realtimeSinceStartup;
}

}  // namespace

engine::Event<>& BaseCardView::NotValidCardClicked() {
    return engine::WorldScoped<engine::Event<>, NotValidCardClickedTag>::GetOrCreate();
}

void BaseCardView::InitializeView(const std::any&) {}

void BaseCardView::UpdateView(const std::any&) {
    throw std::logic_error("BaseCardView::UpdateView is not implemented");
}

void BaseCardView::Start() {
    // Start allows every gesture again, so a narrower set given before it runs is overwritten and
    // has to be set afterwards.
    AvailableBaseCardGesturesFlag = kAllGestures;
}

engine::Transform& BaseCardView::Holder() const {
    engine::Transform* parent = Transform().Parent();
    return parent != nullptr ? *parent : Transform();
}

engine::Vector3 BaseCardView::PointerToWorld(engine::Vector2 screen) const {
    const engine::Vector3 point{screen, 0};
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider == nullptr || !provider->CameraService)
        return point;
    return provider->CameraService->ScreenToWorldPoint(_renderLayer, point);
}

void BaseCardView::SetOriginalPosition(engine::Vector3 position) {
    OriginalPosition = position;
}

void BaseCardView::SetCardInteraction(bool isInteractable) {
    if (engine::Image* hitArea = _hitArea.Get())
        hitArea->SetRaycastTarget(isInteractable);
    if (!isInteractable)
        CancelDrag();
}

void BaseCardView::RevealCard() {
    if (engine::Image* back = _backImage.Get())
        back->GameObject().SetActive(false);
}

void BaseCardView::FadeCard() {
    throw std::logic_error("BaseCardView::FadeCard is not implemented");
}

void BaseCardView::HighlightCard(bool isHighlighted) {
    if (Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Highlight))
        _isHighlighted = isHighlighted;
}

void BaseCardView::OnPointerDown(engine::PointerEventData&) {
    // A second press during a drag must not restart the click timer or the holder's scale tween.
    if (IsDragging)
        return;
    IsPointerOn = true;
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (HapticFeedbackWrapperService* haptics = provider->hapticFeedbackWrapperService.Get())
            haptics->PlaySelection();
    _originalScale = Transform().LocalScale();
    engine::Transform& holder = Holder();
    engine::Tweens::Kill(holder);
    engine::Tweens::Scale(holder, _onClickScaleFactor, engine::Seconds(_onClickScaleAnimTime))
        .SetEase(engine::Ease::OutBack);
    HandleShadow(true, false);
    OnCardPointerDown.Invoke();
    // Taken after the listeners have run, so the time they use does not count toward the click
    // threshold.
    _startClickTime = Now();
}

void BaseCardView::OnPointerEnter(engine::PointerEventData&) {
    IsPointerOn = true;
}

void BaseCardView::OnPointerExit(engine::PointerEventData&) {
    IsPointerOn = false;
}

void BaseCardView::OnPointerUp(engine::PointerEventData&) {
    IsPointerOn = false;
    // The view's own scale, not the holder's that the press raised.
    engine::Tweens::Kill(GameObject());
    engine::Tweens::Scale(Transform(), 1.0f, engine::Seconds(_onReleaseScaleAnimTime))
        .SetEase(engine::Ease::OutBack);
    // The limit is inclusive: with 150, a release after exactly 150 ms is a click and one after
    // 151 ms is not. Only time is tested, not the distance moved.
    if (Now() - _startClickTime <= std::chrono::milliseconds(_clickMillisecondsThreshold))
        CardClicked();
}

void BaseCardView::OnBeginDrag(engine::PointerEventData& data) {
    if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag))
        return;
    IsDragging = true;
    HasSwipe = false;
    OriginalPosition = Holder().Position();
    m_pointerScreen = data.Position;
    m_dragFirstFrame = true;
    // A routine's first step runs at once; the next one in the next frame.
    m_dragStartFrame = engine::Time::FrameCount();
    // The first step runs before OnStartDrag is raised, so listeners find the holder already on
    // top of its siblings and its tweens stopped.
    m_dragRoutine = Drag();
    OnStartDrag.Invoke();
}

void BaseCardView::OnDrag(engine::PointerEventData& data) {
    m_pointerScreen = data.Position;
}

void BaseCardView::Update() {
    // Skips the frame in which the drag began. Its step has already run, and a second one would
    // move the card twice in that frame.
    if (m_dragRoutine && engine::Time::FrameCount() != m_dragStartFrame)
        m_dragRoutine = Drag();
}

bool BaseCardView::Drag() {
    engine::Transform& holder = Holder();
    if (m_dragFirstFrame) {
        m_dragFirstFrame = false;
        if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag))
            return false;
        OriginalPosition = holder.Position();
        _lastRecordedDragPosition = OriginalPosition;
        holder.SetAsLastSibling();
        // Tweens on the view and on the holder are both stopped, since either could otherwise go
        // on changing the card while the drag places it.
        engine::Tweens::Kill(GameObject());
        engine::Tweens::Kill(holder);
    }
    if (!IsDragging || _isDestroyCandidate)
        return false;
    if (!CheckDragCondition()) {
        // Builds an event from the last known pointer position, so a drag ended by the condition
        // goes through the same swipe test as one ended by a release.
        engine::PointerEventData data;
        data.Position = m_pointerScreen;
        OnEndDrag(data);
        return false;
    }
    const engine::Vector3 target = PointerToWorld(m_pointerScreen);
    // The share of the remaining gap covered in this frame. At speed 15, a frame of 0.02 s gives
    // 0.3, or 30 percent; one of 0.1 s gives 1.5, clamped to 1 so that the card lands on the
    // pointer instead of passing it.
    const float t = std::clamp(_dragDelaySpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 position = holder.Position();
    holder.SetPosition({position.x + (target.x - position.x) * t,
                        position.y + (target.y - position.y) * t, position.z - position.z * t});
    // The move above is in world space, so local z is then set to exactly 0 to keep the holder in
    // its parent's plane.
    const engine::Vector3 local = holder.LocalPosition();
    holder.SetLocalPosition({local.x, local.y, 0});
    _lastRecordedDragPosition = holder.Position();
    return true;
}

void BaseCardView::OnEndDrag(engine::PointerEventData& data) {
    if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag))
        return;
    IsPointerOn = false;
    // Raised before the swipe is worked out and while IsDragging is still true, so a listener
    // cannot yet read this drag's result from HasSwipe.
    OnEndedDrag.Invoke();
    const engine::Vector3 pointer = PointerToWorld(data.Position);
    const float dx = pointer.x - _lastRecordedDragPosition.x;
    const float dy = pointer.y - _lastRecordedDragPosition.y;
    // For a gap of dx = 6 and dy = -2 the length is about 6.3, above the default 5, and the larger
    // horizontal part makes it Right. Equal parts count as vertical. A shorter gap leaves
    // _direction as it was.
    if (std::sqrt(dx * dx + dy * dy) > _swipeThreshold) {
        if (std::abs(dx) > std::abs(dy))
            _direction = dx > 0 ? DirectionType::Right : DirectionType::Left;
        else
            _direction = dy > 0 ? DirectionType::Up : DirectionType::Down;
    }
    IsDragging = false;
    // A downward swipe is no swipe, and it stays recorded.
    if (_direction == DirectionType::Left || _direction == DirectionType::Right ||
        _direction == DirectionType::Up) {
        // HasSwipe stays set until the next OnBeginDrag clears it. The direction is reset here so
        // that a later short drag, which does not write it, is not taken for a swipe.
        HasSwipe = true;
        _direction = DirectionType::None;
    }
}

void BaseCardView::DestroyCard() {
    _isDestroyCandidate = true;
}

void BaseCardView::ApplyRule(const ::Card*, const std::any&) {}

void BaseCardView::TintCard(bool shouldTint) {
    if (engine::Image* tint = _tint.Get())
        tint->GameObject().SetActive(shouldTint);
}

// Only lowers the flag. The routine stops at its next step without raising OnEndedDrag, and the
// holder stays where it is.
void BaseCardView::CancelDrag() {
    IsDragging = false;
}

void BaseCardView::CardClicked() {
    if (Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Click))
        OnCardClicked.Invoke();
}

bool BaseCardView::CheckDragCondition() {
    return true;
}

void BaseCardView::ShowHideCard(bool isVisible) {
    if (engine::GameObject* holder = _visualHolder.Get())
        holder->SetActive(isVisible);
}

// At most one shadow shows: (true, false) gives the active one, (false, false) the disabled one,
// and a true second argument hides both.
void BaseCardView::HandleShadow(bool isActive, bool shouldDisableBoth) {
    if (engine::GameObject* active = _activeShadow.Get())
        active->SetActive(isActive && !shouldDisableBoth);
    if (engine::GameObject* disabled = _disabledShadow.Get())
        disabled->SetActive(!shouldDisableBoth && !isActive);
}

void BaseCardView::ResetCard() {
    IsPointerOn = false;
    IsDragging = false;
    engine::Transform& holder = Holder();
    holder.SetPosition(OriginalPosition);
    // With the default index 0 the holder becomes the first of its siblings.
    holder.SetSiblingIndex(_siblingIndex);
    HandleShadow(false, false);
}

void BaseCardView::NotPlayableAlert() {
    NotValidCardClicked().Invoke();
}

// Clears the same two flags as ResetCard but leaves the holder's position, its sibling place and
// the shadows alone.
void BaseCardView::ResetCardsDragAndUnderPointerDown() {
    IsPointerOn = false;
    IsDragging = false;
}
