#include "gondel/presentation/table/GondelCardView.h"

#include "cardgame/services/AssetsService.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTweens.h"
#include "gondel/flow/match/GondelAssetResponseData.h"

void GondelCardView::InitializeView(const std::any& context) {
    BaseCardView::InitializeView(context);
    const ::Card* card = std::any_cast<::Card>(&context);
    if (card == nullptr)
        return;
    _card = *card;
    ServiceProvider* provider = ServiceProvider::Instance();
    ::AssetsService* assets = provider != nullptr ? provider->AssetsService.Get() : nullptr;
    if (assets == nullptr)
        return;
    const std::any answer = assets->GetGameAssets(*card);
    const auto* art = std::any_cast<GondelAssetResponseData>(&answer);
    if (art == nullptr)
        return;
    if (engine::Image* main = _mainImage.Get())
        main->SetSprite(art->MainSprite);
    if (engine::Image* icon = _iconImage.Get())
        icon->SetSprite(art->IconSprite);
    if (engine::Image* corner = _cornerImage.Get())
        corner->SetSprite(art->CornerSprite);
    if (engine::GameObject* vfx = GetVfx(*card))
        vfx->SetActive(true);
    if (engine::Image* main = _mainImage.Get())
        main->SetNativeSize();
}

engine::GameObject* GondelCardView::GetVfx(const ::Card& card) const {
    auto found = CardToVfx.find(card.Value);
    return found != CardToVfx.end() ? found->second.Get() : nullptr;
}

void GondelCardView::SetCardInteraction(bool isInteractable) {
    _isInteractable = isInteractable;
    if (engine::GameObject* outline = _outline.Get())
        outline->SetActive(isInteractable && Has(AvailableBaseCardGesturesFlag,
                                                 AvailableCardGesturesFlag::Highlight));
    if (!isInteractable)
        CancelDrag();
}

void GondelCardView::SetNotPlayableState() {
    if (engine::GameObject* overlay = _CardUnplayable.Get())
        overlay->SetActive(!_isInteractable);
}

void GondelCardView::ClearPlayableMarks() {
    if (engine::GameObject* overlay = _CardUnplayable.Get())
        overlay->SetActive(false);
    TintCard(false);
}

void GondelCardView::BrowseCard(bool) {
    SetNotPlayableState();
}

void GondelCardView::HighlightCard(bool isHighlighted) {
    if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Highlight))
        return;
    BaseCardView::HighlightCard(isHighlighted);
    SetNotPlayableState();
}

void GondelCardView::SetCardStaticState(bool isStatic) {
    IsStatic = isStatic;
    CancelDrag();
}

void GondelCardView::FadeCard() {
    engine::CanvasGroup* group = _cardImagesToFade.Get();
    if (group == nullptr)
        return;
    m_fade.Kill();
    m_fade = engine::Tweens::Fade(*group, CARD_FADE_VALUE, engine::Seconds(CARD_FADE_DURATION))
                 .SetEase(engine::Ease::InBack)
                 .SetDelay(engine::Seconds(CARD_FADE_DELAY));
}

void GondelCardView::DestroyCard() {
    m_fade.Kill();
    CancelDrag();
    BaseCardView::DestroyCard();
}

void GondelCardView::ForceResetCard() {
    if (IsDragging)
        ResetCard();
    CancelDrag();
}

void GondelCardView::CancelDrag() {
    StopListeningToPointerUp();
    BaseCardView::CancelDrag();
}

void GondelCardView::ApplyRule(const ::Card*, const std::any&) {}

bool GondelCardView::IsEngineGesture(const engine::PointerEventData& data) const {
    return data.PointerPress.Get() == &GameObject() || data.PointerDrag.Get() == &GameObject();
}

engine::PointerEventData GondelCardView::PointerNow() {
    engine::PointerEventData data;
    data.Position = engine::Input::PrimaryPointer().Position;
    return data;
}

void GondelCardView::OnPointerDown(engine::PointerEventData& data) {
    if (IsStatic) {
        // The only thing a static card reports: it was touched.
        OnStaticCardInteracted.Invoke();
        return;
    }
    _startClickTime = engine::World::Current().Times().realtimeSinceStartup;
    OnPointerEnter(data);
}

void GondelCardView::OnPointerEnter(engine::PointerEventData& data) {
    // A mouse passing over the card presses nothing: only a pointer that is
    // down browses it and begins its drag.
    if (IsStatic || IsPointerOn || !data.IsPressed)
        return;
    IsPointerOn = true;
    // The card under the finger holds the pointer until it is lifted: a
    // finger rising above the card toward the drag line must not leave it.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->CapturePointer(data.PointerId, GameObject());
    CardUnderPointer();
}

void GondelCardView::CardUnderPointer() {
    IsPointerOn = true;
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (HapticFeedbackWrapperService* haptics = provider->hapticFeedbackWrapperService.Get())
            haptics->PlaySelection();
    OnCardPointerDown.Invoke();
    if (!_isInteractable)
        return;
    CancelDrag();
    engine::PointerEventData now = PointerNow();
    OnBeginDrag(now);
}

void GondelCardView::OnPointerExit(engine::PointerEventData& data) {
    if (IsDragging) {
        // A lifted finger leaves the card too; that release is the global
        // pointer-up's to judge (a click or the end of the drag).
        if (!engine::Input::PrimaryPointer().IsDown)
            return;
        if (CheckDragCondition())
            return;
        BaseCardView::OnPointerExit(data);
        engine::PointerEventData now = PointerNow();
        OnEndDrag(now);
        return;
    }
    // The release of a tap also takes the pointer off the card, before the
    // global release that judges the click is heard.
    if (m_awaitingClickRelease && engine::Input::PrimaryWentUpThisFrame())
        return;
    StopListeningToPointerUp();
    IsPointerOn = false;
}

void GondelCardView::OnGlobalPointerUp() {
    engine::PointerEventData now = PointerNow();
    OnPointerUp(now);
    // A press that was no click and no drag has nothing more to hear.
    if (!IsDragging)
        StopListeningToPointerUp();
}

void GondelCardView::OnPointerUp(engine::PointerEventData& data) {
    if (IsEngineGesture(data))
        return;
    IsPointerOn = false;
    const engine::Duration held =
        engine::World::Current().Times().realtimeSinceStartup - _startClickTime;
    if (held <= std::chrono::milliseconds(_clickMillisecondsThreshold))
        CardClicked();
    else if (IsDragging)
        OnEndDrag(data);
}

void GondelCardView::OnBeginDrag(engine::PointerEventData& data) {
    if (IsEngineGesture(data))
        return;
    if (!_isInteractable || !Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag)) {
        CancelDrag();
        // The click is judged on the global release: a card that takes
        // clicks but no drag (a pick from the hand) would never hear it.
        if (_isInteractable &&
            Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Click)) {
            InputService::OnPointerUp().Resubscribe(this, &GondelCardView::OnGlobalPointerUp);
            m_listeningToPointerUp = true;
            m_awaitingClickRelease = true;
        }
        return;
    }
    InputService::OnPointerUp().Resubscribe(this, &GondelCardView::OnGlobalPointerUp);
    m_listeningToPointerUp = true;
    m_following = false;
    BaseCardView::OnBeginDrag(data);
    // Until the card lifts, a swipe is measured from where the finger began.
    _lastRecordedDragPosition = PointerToWorld(data.Position);
}

bool GondelCardView::Drag() {
    if (!m_following) {
        if (!IsDragging)
            return false;
        if (!CheckDragCondition())
            return true;
        if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag))
            return false;
        m_following = true;
    }
    return BaseCardView::Drag();
}

bool GondelCardView::CheckDragCondition() {
    float restY = OriginalPosition.y;
    if (ServiceProvider* provider = ServiceProvider::Instance())
        if (CameraService* cameras = provider->CameraService.Get())
            restY = cameras->WorldToScreenPoint(RenderModeType::Back, OriginalPosition).y;
    // The line is in the canvas's units, so it scales with the window as the
    // card does.
    float scale = 1;
    if (const engine::Canvas* canvas = engine::Canvas::Enclosing(GameObject()))
        scale = canvas->RootCanvas().ScaleFactor();
    return engine::Input::PrimaryPointer().Position.y > restY + _draggableScreenPortion * scale;
}

void GondelCardView::CardClicked() {
    if (!Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Click))
        return;
    // The press is over: the drag begun on it ends too, so that the waiting
    // follow cannot lift the card later without a finger on it.
    CancelDrag();
    if (!_isInteractable)
        return;
    ForceSwipe();
    OnCardClicked.Invoke();
}

void GondelCardView::OnEndDrag(engine::PointerEventData& data) {
    if (IsEngineGesture(data))
        return;
    StopListeningToPointerUp();
    if (!_isInteractable || !Has(AvailableBaseCardGesturesFlag, AvailableCardGesturesFlag::Drag)) {
        CancelDrag();
        return;
    }
    _onDragDone.Invoke();
    BaseCardView::OnEndDrag(data);
}

void GondelCardView::StopListeningToPointerUp() {
    m_awaitingClickRelease = false;
    // The hand's every spread makes each card static again: a removal that
    // finds nothing still costs the event's search keys on the heap.
    if (!m_listeningToPointerUp)
        return;
    m_listeningToPointerUp = false;
    InputService::OnPointerUp().Remove(this, &GondelCardView::OnGlobalPointerUp);
}

void GondelCardView::Destroyed() {
    // Whatever destroyed the card (its parent, a scene unload), the table's
    // global release must never reach it afterwards.
    StopListeningToPointerUp();
    m_fade.Kill();
    BaseCardView::Destroyed();
}
