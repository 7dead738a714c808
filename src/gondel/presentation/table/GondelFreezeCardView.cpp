/*
 * Moves one card's overlay between frozen and free with two flags: m_isFrozen says the card is
 * frozen, _transitionedToFreeze that FreezeCard has played the change. FreezeCard subscribes to
 * the card events, and a click then leads through OnCardClicked to UnfreezeCard, which
 * unsubscribes and starts a delayed hide. That hide reads m_isFrozen again at its end, so a new
 * freeze in between wins.
 */
#include "gondel/presentation/table/GondelFreezeCardView.h"

#include <chrono>

#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"

namespace {

int32_t FreezeHash() {
    static const int32_t hash =
        engine::Animator::StringToHash(GondelFreezeCardView::FREEZE_CARD_IN_ANIM);
    return hash;
}

int32_t UnfreezeHash() {
    static const int32_t hash =
        engine::Animator::StringToHash(GondelFreezeCardView::FREEZE_CARD_OUT_ANIM);
    return hash;
}

void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

}  // namespace

void GondelFreezeCardView::FreezeCard() {
    GameObject().SetActive(true);
    // Both flags are needed: UpdateIsFrozenState can set m_isFrozen alone, and such a card still
    // gets its full freeze here, not the reject shake.
    if (m_isFrozen && _transitionedToFreeze) {
        PlayInvalidAnimation(nullptr);
        return;
    }
    Subscribe();
    _transitionedToFreeze = true;
    m_isFrozen = true;
    if (engine::Animator* animator = _animator.Get()) {
        // An unfreeze trigger still pending from before would otherwise compete with the freeze
        // set next.
        animator->ResetTrigger(UnfreezeHash());
        animator->SetTrigger(FreezeHash());
    }
    PlaySound(FREEZE_SOUND);
    QO::C().Haptics().PlayPreset(HapticPresetKind::MediumImpact);
}

void GondelFreezeCardView::UnfreezeCard() {
    // This comes before the frozen check, so the subscriptions end even when the flag was already
    // cleared through UpdateIsFrozenState.
    Unsubscribe();
    _transitionedToFreeze = false;
    if (!m_isFrozen)
        return;
    // Cleared before the hide starts, because HideAfterUnfreeze takes a true value at its end as a
    // new freeze.
    m_isFrozen = false;
    PlaySound(UNFREEZE_SOUND);
    QO::C().Haptics().PlayPreset(HapticPresetKind::SoftImpact);
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(UnfreezeHash());
    engine::Forget(Run(&GondelFreezeCardView::HideAfterUnfreeze, this),
                   "GondelFreezeCardView.UnfreezeCard");
}

engine::Task<void> GondelFreezeCardView::HideAfterUnfreeze() {
    // The trigger was only just set, so the frame lets the animator move on before the state's
    // length is read.
    co_await engine::NextFrame();
    co_await engine::Delay(
        std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(GetCurrentAnimLength())));
    // A card frozen again during the unfreeze keeps its overlay.
    if (!m_isFrozen)
        GameObject().SetActive(false);
}

void GondelFreezeCardView::PlayInvalidAnimation(BaseCardPresenter* presenter) {
    // FreezeCard passes null to mean this view itself; a presenter from the event has to match,
    // since touches of other cards arrive here too.
    if (presenter != nullptr && !IsCurrentObject(presenter))
        return;
    if (engine::ClipPlayer* clips = _animation.Get())
        clips->Play(_invalidPlay.name);
    PlaySound(REJECT_SOUND);
}

void GondelFreezeCardView::OnCardClicked(BaseCardPresenter* presenter) {
    if (IsCurrentObject(presenter) && m_isFrozen)
        UnfreezeCard();
}

bool GondelFreezeCardView::IsCurrentObject(const BaseCardPresenter* presenter) const {
    // The cast gives null for a null presenter as well as for another kind of card, so both count
    // as not this one.
    const auto* card = dynamic_cast<const GondelCardPresenter*>(presenter);
    if (card == nullptr)
        return false;
    const GondelFreezeCardView* view = card->FreezeCardView();
    return view != nullptr && &view->GameObject() == &GameObject();
}

engine::RectTransform* GondelFreezeCardView::GetFreezeCometTarget() const {
    if (engine::RectTransform* target = _freezeCometTarget.Get())
        return target;
    return GameObject().RectTransformOrNull();
}

float GondelFreezeCardView::GetCurrentAnimLength() const {
    const engine::Animator* animator = _animator.Get();
    return animator != nullptr ? animator->GetCurrentStateInfo(0).Length() : 0.0f;
}

void GondelFreezeCardView::Subscribe() {
    // Both events are shared by all cards, which is why the handlers filter with IsCurrentObject.
    BaseCardPresenter::OnStaticCardInteractedStatic().Resubscribe(
        this, &GondelFreezeCardView::PlayInvalidAnimation);
    BaseCardPresenter::OnCardClick().Resubscribe(this, &GondelFreezeCardView::OnCardClicked);
}

void GondelFreezeCardView::Unsubscribe() {
    BaseCardPresenter::OnStaticCardInteractedStatic().Remove(
        this, &GondelFreezeCardView::PlayInvalidAnimation);
    BaseCardPresenter::OnCardClick().Remove(this, &GondelFreezeCardView::OnCardClicked);
}

void GondelFreezeCardView::Destroyed() {
    Unsubscribe();
}
