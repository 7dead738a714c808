#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "gondel/presentation/animations/DrawAnimationController.h"

class BaseCardPresenter;
class GondelCardPresenter;
class IPlayer;

// The table's presentation of the client's drawn cards: they land in the
// middle of the table, a single playable card waits between Play and Keep,
// and then they go into the hand. It also runs the opponent's draw of a
// card. The draw-card step drives it; the motions are the draw controller's.
// It owns no card. Main thread only.
class DrawAndPlayView : public engine::Component {
public:
    static constexpr float DELAY_BETWEEN_CARDS_TO_DECK = 0.06f;

    // The player's choice: (true, false) Play, (false, true) Keep.
    engine::Event<bool, bool> ActionPerformed;

    // Set in the template.
    engine::Ref<engine::RectTransform> _drawAndPlayParent;
    engine::Ref<engine::RectTransform> _drawParent;
    engine::Ref<DrawAnimationController> _drawAnimationController;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _playClickArea;
    engine::Ref<engine::Button> _KeepButton;
    engine::Ref<engine::Button> _keepClickArea;
    float _spread = 0;
    engine::Ref<engine::GameObject> _visuals;

    void ToggleVisuals(bool isActive);
    // The four buttons become interactable, then Play and Keep show.
    void SetSelection();
    // Presents one drawn card of numberOfCards: on the play spot when
    // isPlayable, else on the draw spot, spread by arrival order. A single
    // waiting card starts its idle motion until the choice. A card of
    // another kind is logged and skipped.
    engine::Task<void> AddCardToDeck(BaseCardPresenter* baseCardPresenter, int numberOfCards,
                                     bool isPlayable);
    // Sends every presented card into the player's hand, 60 ms apart;
    // completes when the last one has arrived and been received.
    engine::Task<void> MoveCardToDeck(IPlayer& player);
    engine::Task<void> AnimateOpponentCard(GondelCardPresenter* card, engine::Transform* parent,
                                           DrawAnimationController::OnCardDone onComplete);

    // Bound to the buttons; nothing while nobody listens to ActionPerformed.
    void Play();
    void Pass();

    void ToggleButtons(bool isActive);
    void SetButtonInteractivity(bool isInteractable);

    // The presented cards, in order of arrival.
    const std::deque<engine::Ref<BaseCardPresenter>>& IdleCards() const { return _idleCards; }

protected:
    void Created() override;

private:
    void OnActionPerformed();
    engine::Task<void> Present(engine::Ref<GondelCardPresenter> card, int numberOfCards,
                               bool isPlayable);
    engine::Task<void> SendToHand(IPlayer* player);

    std::deque<engine::Ref<BaseCardPresenter>> _idleCards;
    bool _didConfirmedLastCard = false;
};
