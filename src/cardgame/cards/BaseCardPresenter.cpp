/*
 * Passes calls made on a card to its view and turns the view's gesture events into class-wide
 * events that carry the presenter. Created subscribes to the view and makes an empty model;
 * InitView later hands a card to both. Highlighting works from the stored rest pose that
 * SetOriginalPosition supplies, with defaults for a card not yet laid out. The view is tested
 * before each use, so without one the commands skip it and the queries answer false or zero.
 */
#include "cardgame/cards/BaseCardPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tween/Tweens.h"

namespace {

// Each empty tag makes a separate WorldScoped instantiation. The events all have the same type, so
// two accessors with one tag would share one event and its listeners.
struct PointerDownTag {};
struct StaticInteractedTag {};
struct PlayedTag {};
struct ClickTag {};
struct StartDragTag {};
struct EndDragTag {};

template <typename Tag>
BaseCardPresenter::CardEvent& CardEventOf() {
    // Looked up on every call instead of being kept in a static reference, because the event
    // belongs to a world and a kept reference would go on pointing at the one it was first taken
    // from.
    return engine::WorldScoped<BaseCardPresenter::CardEvent, Tag>::GetOrCreate();
}

}  // namespace

BaseCardPresenter::CardEvent& BaseCardPresenter::OnCardPointerDown() {
    return CardEventOf<PointerDownTag>();
}
BaseCardPresenter::CardEvent& BaseCardPresenter::OnStaticCardInteractedStatic() {
    return CardEventOf<StaticInteractedTag>();
}
BaseCardPresenter::CardEvent& BaseCardPresenter::OnCardPlayed() {
    return CardEventOf<PlayedTag>();
}
BaseCardPresenter::CardEvent& BaseCardPresenter::OnCardClick() {
    return CardEventOf<ClickTag>();
}
BaseCardPresenter::CardEvent& BaseCardPresenter::OnStartDrag() {
    return CardEventOf<StartDragTag>();
}
BaseCardPresenter::CardEvent& BaseCardPresenter::OnEndDrag() {
    return CardEventOf<EndDragTag>();
}

void BaseCardPresenter::Created() {
    BaseCardView* view = View.Get();
    // The view is tested here and again below because the steps between them must run without a
    // view too: the flag gets its starting value and the model exists either way.
    if (view != nullptr)
        view->OnCardPointerDown.Add(this, &BaseCardPresenter::CardHasPointerDown);
    SetCardInteraction(false);
    InitModel();
    if (view == nullptr)
        return;
    view->OnStartDrag.Add(this, &BaseCardPresenter::OnDragStarted);
    view->OnEndedDrag.Add(this, &BaseCardPresenter::OnDragEnded);
    // Two handlers on one event, in this order: a click of an interactable
    // card raises OnCardPlayed, then OnCardClick.
    view->OnCardClicked.Add(this, &BaseCardPresenter::OnCardMoved);
    view->OnCardClicked.Add(this, &BaseCardPresenter::OnCardClicked);
    view->OnStaticCardInteracted.Add(this, &BaseCardPresenter::StaticCardInteracted);
}

void BaseCardPresenter::Destroyed() {
    if (BaseCardView* view = View.Get()) {
        view->OnCardPointerDown.Remove(this, &BaseCardPresenter::CardHasPointerDown);
        view->OnStartDrag.Remove(this, &BaseCardPresenter::OnDragStarted);
        view->OnEndedDrag.Remove(this, &BaseCardPresenter::OnDragEnded);
    }
    AbstractPresenter::Destroyed();
}

// Puts a fresh, empty model in place. A pointer taken from Card() earlier belongs to the previous
// model and must not be used after this.
void BaseCardPresenter::InitModel() {
    Model = std::make_shared<BaseCardModel>();
}

const ::Card* BaseCardPresenter::Card() const {
    // Points into the optional itself. Giving the model another card assigns over the held value,
    // so this address stays the same while the contents change.
    return Model && Model->Card ? &*Model->Card : nullptr;
}

float BaseCardPresenter::GetPlayCardScreenPortion() const {
    const BaseCardView* view = View.Get();
    return view != nullptr ? view->GetPlayCardScreenPortion() : 0.0f;
}

engine::RectTransform* BaseCardPresenter::Rect() const {
    if (engine::RectTransform* rect = RectTransform.Get())
        return rect;
    return GameObject().RectTransformOrNull();
}

void BaseCardPresenter::InitView(const ::Card& card) {
    // The card is wrapped in a std::any for the call, and the model accepts exactly that type.
    // Passing a pointer or a derived record instead would leave the model's card unchanged without
    // an error.
    if (Model)
        Model->InitModel(card);
    if (BaseCardView* view = View.Get())
        view->InitializeView(card);
}

void BaseCardPresenter::SetCardInteraction(bool isInteractable) {
    // Kept here as well as in the view: the view's hit area stops the pointer, while this flag
    // stops OnCardMoved and OnCardClicked, which can also be reached without a pointer.
    m_isInteractable = isInteractable;
    if (BaseCardView* view = View.Get())
        view->SetCardInteraction(isInteractable);
}

void BaseCardPresenter::RevealCard() {
    if (BaseCardView* view = View.Get())
        view->RevealCard();
}

engine::Task<void> BaseCardPresenter::RevealCardWithAnimation() {
    RevealCard();
    // The task is already complete, so a caller that awaits it has nothing to wait for.
    return engine::CompletedTask();
}

void BaseCardPresenter::TweenPose(engine::Vector3 rotation, engine::Vector3 scale,
                                  engine::Vector2 position, bool relative) {
    engine::RectTransform* rect = Rect();
    if (rect == nullptr)
        return;
    // Tweens from an earlier pose must go first, or they would keep writing the same rotation,
    // scale and position as the new ones.
    engine::Tweens::Kill(*rect);
    const engine::Duration time = engine::Seconds(_cardHighlightAnimTime);
    const bool curved = _cardHighlightAnimCurve.Length() > 0;
    engine::Tween tweens[] = {engine::Tweens::LocalRotate(*rect, rotation, time),
                              engine::Tweens::Scale(*rect, scale, time),
                              engine::Tweens::AnchorPos(*rect, position, time)};
    // Index 2 is the anchored position, so the order of the array matters. Rotation and scale are
    // end values in both modes; only the position can be an offset.
    tweens[2].SetRelative(relative);
    if (curved)
        for (engine::Tween& tween : tweens)
            tween.SetEase(_cardHighlightAnimCurve);
}

void BaseCardPresenter::HighLightCard() {
    BaseCardView* view = View.Get();
    if (_isHighlighted || view == nullptr ||
        !BaseCardView::Has(view->AvailableBaseCardGesturesFlag,
                           AvailableCardGesturesFlag::Highlight))
        return;
    const engine::Vector3 rotation = m_originalRotation.value_or(engine::Vector3::Zero());
    const engine::Vector3 scale = m_originalScale.value_or(engine::Vector3::One());
    // The stored position itself is raised. From (100, 20) with a factor of 40 it becomes (100,
    // 60), and the view receives (100, 60, 0) as its base position.
    m_originalPosition = m_originalPosition.value_or(engine::Vector2::Zero()) +
                         engine::Vector2{0, 1} * _cardHighlightFactor;
    view->SetOriginalPosition(engine::Vector3{*m_originalPosition, 0});
    // Passed as a relative offset, so the rectangle rises from wherever it stands now, even if a
    // tween that was just killed left it short of its place.
    TweenPose(rotation, scale, engine::Vector2{0, _cardHighlightFactor}, true);
    _isHighlighted = true;
    view->HighlightCard(true);
}

void BaseCardPresenter::UnHighLightCard() {
    const engine::Vector3 rotation = m_originalRotation.value_or(engine::Vector3::Zero());
    const engine::Vector3 scale = m_originalScale.value_or(engine::Vector3::One());
    TweenPose(rotation, scale, m_originalPosition.value_or(engine::Vector2::Zero()), false);
    // The sibling index is set at once, while the pose is still being tweened, so the card takes
    // its place among its neighbours before it has finished moving.
    if (engine::RectTransform* rect = Rect())
        rect->SetSiblingIndex(_sortingIndex);
    _isHighlighted = false;
    if (BaseCardView* view = View.Get())
        view->HighlightCard(false);
}

void BaseCardPresenter::ShowLogo(bool) {}

// BaseCardView::FadeCard throws std::logic_error and nothing here catches it, so this needs a view
// that overrides it.
void BaseCardPresenter::FadeCard() {
    if (BaseCardView* view = View.Get())
        view->FadeCard();
}

void BaseCardPresenter::TintCard(bool shouldTint) {
    if (BaseCardView* view = View.Get())
        view->TintCard(shouldTint);
}

void BaseCardPresenter::CancelDrag() {
    if (BaseCardView* view = View.Get())
        view->CancelDrag();
}

void BaseCardPresenter::ShowHideCard(bool isVisible) {
    if (BaseCardView* view = View.Get())
        view->ShowHideCard(isVisible);
}

bool BaseCardPresenter::HasSwipe() const {
    const BaseCardView* view = View.Get();
    return view != nullptr && view->HasSwipe;
}

bool BaseCardPresenter::IsUnderPointer() const {
    const BaseCardView* view = View.Get();
    return view != nullptr && view->IsPointerOn;
}

bool BaseCardPresenter::IsDragging() const {
    const BaseCardView* view = View.Get();
    return view != nullptr && view->IsDragging;
}

void BaseCardPresenter::ForceSwipe() {
    if (BaseCardView* view = View.Get())
        view->ForceSwipe();
}

void BaseCardPresenter::ResetCardPosition() {
    if (BaseCardView* view = View.Get())
        view->ResetCard();
}

void BaseCardPresenter::ApplyRule(const std::any& obj) {
    // Card() is null until the model has a card, so an overriding view has to accept a null card.
    if (BaseCardView* view = View.Get())
        view->ApplyRule(Card(), obj);
}

engine::Vector3 BaseCardPresenter::GetViewCurrentBasePosition() const {
    const BaseCardView* view = View.Get();
    return view != nullptr ? view->OriginalPosition : engine::Vector3::Zero();
}

void BaseCardPresenter::HandleShadow(bool isActive, bool disableBoth) {
    if (BaseCardView* view = View.Get())
        view->HandleShadow(isActive, disableBoth);
}

void BaseCardPresenter::SetOriginalPosition(engine::Vector3 pos, engine::Vector3 rot,
                                            engine::Vector3 scale) {
    // Only x and y are kept for the anchored position tween; the view gets the whole vector, z
    // included.
    m_originalPosition = pos.XY();
    m_originalRotation = rot;
    m_originalScale = scale;
    if (BaseCardView* view = View.Get())
        view->SetOriginalPosition(pos);
}

void BaseCardPresenter::ResetCardsDragAndUnderPointerDown() {
    if (BaseCardView* view = View.Get())
        view->IsPointerOn = false;
}

void BaseCardPresenter::SetCardsGesturesFlag(AvailableCardGesturesFlag flags) {
    if (BaseCardView* view = View.Get())
        view->SetCardAvailableGestures(flags);
}

void BaseCardPresenter::DestroyCard() {
    engine::Tweens::Kill(GameObject());
    if (BaseCardView* view = View.Get()) {
        // The gestures are unwired before the view is marked, so later clicks and drags no longer
        // reach this presenter. The press handler stays until Destroyed.
        view->OnStartDrag.Remove(this, &BaseCardPresenter::OnDragStarted);
        view->OnEndedDrag.Remove(this, &BaseCardPresenter::OnDragEnded);
        view->OnCardClicked.Remove(this, &BaseCardPresenter::OnCardMoved);
        view->OnCardClicked.Remove(this, &BaseCardPresenter::OnCardClicked);
        view->OnStaticCardInteracted.Remove(this, &BaseCardPresenter::StaticCardInteracted);
        view->DestroyCard();
    }
}

void BaseCardPresenter::CardHasPointerDown() {
    // Presses are dropped until IsInitialized is set from outside, so listeners do not hear of a
    // card that is still on its way to its deck.
    if (IsInitialized)
        OnCardPointerDown().Invoke(this);
}

// Drag events do not look at m_isInteractable, unlike the two click handlers.
void BaseCardPresenter::OnDragStarted() {
    OnStartDrag().Invoke(this);
}

void BaseCardPresenter::OnDragEnded() {
    OnEndDrag().Invoke(this);
}

void BaseCardPresenter::OnCardMoved() {
    if (m_isInteractable)
        OnCardPlayed().Invoke(this);
}

void BaseCardPresenter::OnCardClicked() {
    // The flag is read again after OnCardPlayed has run for the same click. A listener there that
    // switches interaction off therefore also suppresses OnCardClick.
    if (m_isInteractable)
        OnCardClick().Invoke(this);
}

void BaseCardPresenter::StaticCardInteracted() {
    OnStaticCardInteracted.Invoke(this);
    OnStaticCardInteractedStatic().Invoke(this);
}
