#pragma once

#include <optional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/table/GondelCardPresenter.h"

class BaseCardPresenter;
class IPlayer;
class ILuckyDrawHandler;

// The lucky-draw overlay: a small spread from which a player picks one card.
// The client taps one of the face-up cards and the handler receives it; for
// the opponent one face-down card is picked at random on screen and revealed
// as the card the server names, and the awaiter receives it. The picked card
// survives the overlay's teardown; the caller takes it over. The other
// cards go with the overlay. Main thread only.
class LuckyDrawView : public engine::Component {
public:
    static constexpr const char* SELECTED_ANIMATION_TRIGGER = "SelectedTrigger";
    static constexpr const char* SELECTED_ANIMATION_INT = "Selected";
    static constexpr int PRE_REVEAL_DELAY_MIL = 250;
    static constexpr int AFTER_REVEAL_DELAY_MIL = 500;

    // Set in the template: the two spreads, their cards in on-screen order,
    // their animators, and the clip whose default clip times the client's
    // pick.
    engine::Ref<engine::GameObject> _clientHolder;
    engine::Ref<engine::GameObject> _opponentHolder;
    std::vector<engine::Ref<GondelCardPresenter>> _clientCards;
    std::vector<engine::Ref<GondelCardPresenter>> _opponentCards;
    engine::Ref<engine::Animator> _playerAnimator;
    engine::Ref<engine::Animator> _opponentAnimator;
    engine::Ref<engine::ClipPlayer> _playerSelectAnimation;

    // Shows the player's spread (the client's with cards, face up, to tap).
    // The handler is not owned and must outlive the pick. With fewer cards
    // than client slots the unused slots are hidden (a Warn line); cards
    // beyond the slots are ignored.
    void Init(IPlayer& player, const std::vector<Card>& cards, ILuckyDrawHandler* luckyDrawHandler);
    // The opponent's pick of selectedCard; completes after 750 ms with the
    // revealed card, having torn the overlay down. With no card left it
    // logs an Error, tears down and completes with null.
    engine::Task<BaseCardPresenter*> ShowOpponentSelect(Card selectedCard);
    // Tears the overlay down; a client pick in progress reports nothing.
    void DestroyView();

protected:
    void Destroyed() override;

private:
    void InitClient(const std::vector<Card>& cards);
    // Fire and forget: the client's pick of that card.
    void CardSelected(BaseCardPresenter* cardPresenter);
    engine::Task<void> PickClientCard(engine::Ref<GondelCardPresenter> card, int index);
    engine::Task<BaseCardPresenter*> PickOpponentCard(Card selectedCard);
    void UnsubscribeClick();
    void DestroyCards();

    ILuckyDrawHandler* _luckyDrawHandler = nullptr;
    std::optional<engine::CancellationTokenSource> _playerCancellationTokenSource;
};
