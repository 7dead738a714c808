/*
 * Wires a new match record to its two helpers, the hint controller and the card-dealer listener,
 * which both receive a reference back to it.
 */
#include "cardgame/table/GameDataProvider.h"

#include "cardgame/cards/HintController.h"

GameDataProvider::GameDataProvider(IPlayerDirector* playerDirector, IViewDirector* viewDirector,
                                   ::AwardsDirector* awardsDirector,
                                   ::HintController* hintController)
    : m_playerDirector(playerDirector),
      m_viewDirector(viewDirector),
      m_awardsDirector(awardsDirector),
      m_hintController(hintController) {
    if (m_hintController != nullptr)
        m_hintController->SetGameDataProvider(this);
    // Made after the hint controller has been handed this object, so CardDealerListener() still
    // returns null during that call.
    m_cardDealerListener = std::make_unique<::CardDealerListener>(*this);
}
