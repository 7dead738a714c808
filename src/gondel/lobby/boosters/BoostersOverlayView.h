#pragma once

#include <memory>

#include "cardgame/records/BoosterBarData.h"
#include "cardgame/records/Card.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
class Button;
class Template;
class Transform;
}  // namespace engine
class BaseCardPresenter;

// The booster bar's overlay: it shows the booster card that the full bar
// gives, at 1.5 scale, and the place to which the hand card that the player
// picks flies before the swap. Every opening makes a new booster card; the
// card of an earlier opening that never reached the hand is dropped then.
// Main thread only.
class BoostersOverlayView : public engine::Component {
public:
    static constexpr float CARD_MOVE_DURATION = 0.385f;
    static constexpr const char* CARD_APPEAR_SOUND = "BoosterCardAppear";

    // Set in the template.
    std::shared_ptr<engine::Template> _baseCardTemplate;
    engine::Ref<engine::Transform> _boosterParent;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Transform> _chosenCardPosition;
    float _cardSizeMultiplier = 1.5f;

    // The cancel button on, a new booster card under the booster parent, a
    // frame, the appear sound, then the card shows the booster face up.
    engine::Task<void> ShowOverlay();
    // The cancel button stops accepting clicks.
    void OnOverlayClose();
    // The picked card moves under the chosen-card place keeping its place
    // on screen, then flies there; source completes when it has arrived
    // (also when the card is gone meanwhile).
    engine::Task<void> CardRequested(BaseCardPresenter* card,
                                     std::shared_ptr<engine::TaskCompletionSource<void>> source);
    // The next opening shows the status's booster; an empty one keeps the
    // card shown before.
    void SetOverlayCard(const BoosterBarData& data);
    // The booster card on show; null before the first opening.
    BaseCardPresenter* GetBoosterBaseCardPresenter() const;
    const Card& GivenCard() const { return _givenCard; }

private:
    engine::Task<void> ShowOverlayTask();
    engine::Task<void> CardFlight(engine::Ref<BaseCardPresenter> card,
                                  std::shared_ptr<engine::TaskCompletionSource<void>> source);

    engine::Ref<BaseCardPresenter> _baseCardPresenter;
    Card _givenCard;
};
