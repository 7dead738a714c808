#pragma once

#include <memory>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/Card.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

class GondelCardView;
class GondelFreezeCardView;
class GondelThrowCardAnimationData;

// The presenter of one Gondel card: the base card presenter with the hand's
// browse and push moves, the reveal and colour-change clips, the throw hook
// and the card's freeze overlay. Every move kills the rectangle's running
// tweens first, so a later browse, push or highlight replaces an earlier
// one. Forwarding operations do nothing when the view is not a
// GondelCardView. Main thread only.
class GondelCardPresenter : public BaseCardPresenter {
public:
    // Set in the template.
    // Plays the reveal and colour-switch clips; handed to throws.
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<GondelFreezeCardView> _freezeCardView;
    engine::Ref<engine::Image> _logo;
    // Sideways distance of a pushed card (anchored units).
    float _pushValue = 0;
    // Its x: the sideways distance of a browsed neighbour.
    engine::Vector2 _superHighlightHeightAddition;
    // Seconds from the start of the colour-switch clip to the face change.
    float delayforChangeSprite = 0.15f;
    engine::ClipInfo switchColorAnim;
    engine::ClipInfo _cardRevealAnim;

    // The card is the browsed one; cleared by UnHighLightCard.
    bool IsBeingBrowsed = false;

    // The view when it is the Gondel one, else null.
    GondelCardView* CardView() const;
    GondelFreezeCardView* FreezeCardView() const { return _freezeCardView.Get(); }

    // Marks the card browsed and moves it to its rest place (0), left of it
    // (1) or right of it (any other value) by _superHighlightHeightAddition.x.
    void BrowseCard(int dir);
    // Back to the rest rotation and scale, _pushValue right (1) or left of
    // the rest place, at its sorting index.
    void PushCard(int dir);
    void UnHighLightCard() override;
    void SetCardStaticState(bool isStatic);
    void ForceResetCard();
    // Enables or disables the logo; nothing without one.
    void ShowLogo(bool show) override;
    // Plays the reveal clip with the card static for its length, then gives
    // the card back its static state. A failure reaches the awaiter.
    engine::Task<void> RevealCardWithAnimation() override;
    // Fire and forget: the colour-switch clip, then after delayforChangeSprite
    // the new card's face and effect.
    void PlayCardColorChangeAnimation(const ::Card& card);
    // Hands the card's clip player to the record's throw, then awaits the
    // throw once. Completes at once without a throw object. A failure inside
    // the throw reaches the awaiter.
    engine::Task<void> DoCardThrowAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData);
    // Hides the view's effect object of the card.
    void TurnOffCardVfx();

private:
    engine::Task<void> Reveal();
    engine::Task<void> ChangeColour(::Card card);
    engine::Task<void> Throw(std::shared_ptr<GondelThrowCardAnimationData> animationData);
};
