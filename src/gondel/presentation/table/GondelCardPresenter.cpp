/*
 * Moves and animates one card and passes state changes on to its view. Browse and push both
 * compute their target from the card's original position, so repeated moves do not add up. The
 * reveal, the colour change and the throw are coroutines: the caller gets the reveal and the throw
 * to await, while the colour change runs on its own.
 */
#include "gondel/presentation/table/GondelCardPresenter.h"

#include <chrono>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "platform/common/GeneralUtilities.h"

GondelCardView* GondelCardPresenter::CardView() const {
    return dynamic_cast<GondelCardView*>(View.Get());
}

void GondelCardPresenter::BrowseCard(int dir) {
    IsBeingBrowsed = true;
    if (GondelCardView* view = CardView())
        view->BrowseCard(true);
    engine::RectTransform* rect = Rect();
    if (rect == nullptr)
        return;
    const engine::Vector2 rest = OriginalPosition().value_or(engine::Vector2::Zero());
    const float aside = _superHighlightHeightAddition.x;
    // With rest x 100 and a distance of 30, dir 0 goes to 100, dir 1 to 70 and any other value to
    // 130.
    const engine::Vector2 target = dir == 0   ? rest
                                   : dir == 1 ? rest + engine::Vector2{-1, 0} * aside
                                              : rest + engine::Vector2{1, 0} * aside;
    engine::Tweens::Kill(*rect);
    engine::Tween move =
        engine::Tweens::AnchorPos(*rect, target, engine::Seconds(_cardHighlightAnimTime));
    // An empty curve is not set, so the tween then keeps the ease it was made with.
    if (_cardHighlightAnimCurve.Length() > 0)
        move.SetEase(_cardHighlightAnimCurve);
}

void GondelCardPresenter::PushCard(int dir) {
    const engine::Vector2 rest = OriginalPosition().value_or(engine::Vector2::Zero());
    // The sides are the reverse of BrowseCard's: with rest x 100 and _pushValue 40, dir 1 goes to
    // 140 and any other value, 0 included, to 60.
    const engine::Vector2 target = rest + engine::Vector2{dir == 1 ? 1.0f : -1.0f, 0} * _pushValue;
    TweenPose(OriginalRotation().value_or(engine::Vector3::Zero()),
              OriginalScale().value_or(engine::Vector3::One()), target, false);
    if (engine::RectTransform* rect = Rect())
        rect->SetSiblingIndex(_sortingIndex);
}

void GondelCardPresenter::UnHighLightCard() {
    if (GondelCardView* view = CardView())
        view->SetNotPlayableState();
    IsBeingBrowsed = false;
    BaseCardPresenter::UnHighLightCard();
}

void GondelCardPresenter::SetCardStaticState(bool isStatic) {
    if (GondelCardView* view = CardView())
        view->SetCardStaticState(isStatic);
}

void GondelCardPresenter::ForceResetCard() {
    if (GondelCardView* view = CardView())
        view->ForceResetCard();
}

void GondelCardPresenter::ShowLogo(bool show) {
    if (engine::Image* logo = _logo.Get())
        logo->SetEnabled(show);
}

engine::Task<void> GondelCardPresenter::RevealCardWithAnimation() {
    return Run(&GondelCardPresenter::Reveal, this);
}

engine::Task<void> GondelCardPresenter::Reveal() {
    GondelCardView* view = CardView();
    // Read before the next line overwrites it, so that a card already static before the reveal is
    // still static after it.
    const bool wasStatic = view != nullptr && view->IsStatic;
    SetCardStaticState(true);
    if (engine::ClipPlayer* clips = _animation.Get())
        clips->Play(_cardRevealAnim.name);
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(
                                   GeneralUtilities::ToMiliseconds(_cardRevealAnim.length))),
                               "Reveal Card animation length", TaskType::Animation, true);
    SetCardStaticState(wasStatic);
}

void GondelCardPresenter::PlayCardColorChangeAnimation(const ::Card& card) {
    engine::Forget(Run(&GondelCardPresenter::ChangeColour, this, card),
                   "GondelCardPresenter.PlayCardColorChangeAnimation");
}

// The card is taken by value: the caller's reference may be gone by the time the delay ends.
engine::Task<void> GondelCardPresenter::ChangeColour(::Card card) {
    if (engine::ClipPlayer* clips = _animation.Get())
        clips->Play(switchColorAnim.name);
    co_await engine::Delay(engine::Seconds(delayforChangeSprite));
    // Comes after the delay so that the clip starts on the old face; with the default of 0.15 the
    // new one appears 0.15 seconds in.
    InitView(card);
}

engine::Task<void> GondelCardPresenter::DoCardThrowAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    return Run(&GondelCardPresenter::Throw, this, std::move(animationData));
}

engine::Task<void> GondelCardPresenter::Throw(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    if (!animationData || !animationData->ThrowAnimationClassAbstract)
        co_return;
    // Held here: a later SetData on the shared record replaces the record's
    // object while this throw still runs.
    std::shared_ptr<GondelThrowCardsAnimationAbstract> animation =
        animationData->ThrowAnimationClassAbstract;
    // The clip player must be handed over before DoAnimation, which is passed only the record.
    animation->Init(_animation);
    co_await animation->DoAnimation(animationData);
}

void GondelCardPresenter::TurnOffCardVfx() {
    GondelCardView* view = CardView();
    const ::Card* card = Card();
    if (view == nullptr || card == nullptr)
        return;
    // Looked up by the value of the card held now; a value without an effect object gives null and
    // nothing is hidden.
    if (engine::GameObject* vfx = view->GetVfx(*card))
        vfx->SetActive(false);
}
