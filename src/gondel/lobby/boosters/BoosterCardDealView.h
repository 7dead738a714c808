#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}
class BaseCardPresenter;
class IPlayer;

// One layout of the pre-game booster deal, for as many cards as it has
// slots: the booster cards appear face up in their slots, the layout plays
// its entry, and the cards fly one after another into the client's hand.
// Each card is handed on (onCardArrivedToHand) as it lands, and every card
// is handed on exactly once even when the deal stops early (no slot or no
// card art for it, an error), so the hand always gets the whole deal.
// Main thread only.
class BoosterCardDealView : public engine::Component {
public:
    static constexpr const char* ANIM_ENTRY = "Entry";

    // Set in the template.
    engine::AssetRef<engine::Template> _cardAsset;
    std::vector<engine::Ref<engine::Transform>> _cardsHolder;
    float _delayBetweenCardsTween = 0.5f;
    float _moveToHandDuration = 0.5f;
    engine::AnimationCurve _moveToHandCurve;
    engine::AnimationCurve _rotateToHandCurve;

    // Shows the cards, then runs the entry and the flights. Owned by the
    // component; an error ends it after the cards not yet landed were
    // handed on.
    engine::Task<void> InitCards(IPlayer* clientPlayer, std::vector<Card> cards,
                                 std::function<void()> onCardArrivedToHand);
    engine::Task<void> StartAnimFlow(IPlayer* clientPlayer);
    // The layout's "Entry" and the length of the state it leads to.
    engine::Task<void> PlayEntryAnim();
    engine::Task<void> PlayMoveCardToHand(IPlayer* clientPlayer);
    // Flies the card to its place in the hand; on landing it is handed on
    // and its stand-in destroyed.
    engine::Task<void> AnimateCard(BaseCardPresenter* cardHolder, engine::Vector3 position,
                                   engine::Vector3 rotation);

private:
    engine::Task<void> InitCardsBody(IPlayer* clientPlayer, std::vector<Card> cards);
    engine::Task<void> StartAnimFlowBody(IPlayer* clientPlayer);
    engine::Task<void> PlayEntryAnimBody();
    engine::Task<void> PlayMoveCardToHandBody(IPlayer* clientPlayer);
    // Hands one card on, at most as many times as cards were dealt.
    void CardArrived();
    void HandOverTheRest();

    std::function<void()> _onCardArrivedToHand;
    std::size_t _cardsDealt = 0;
    std::size_t _cardsHandedOver = 0;
};
