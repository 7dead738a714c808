/*
 * Supplies the matchmaking view's defaults: writing the state message is the one operation with an
 * effect, while the others do nothing, complete at once or throw until a derived view overrides
 * them.
 */
#include "cardgame/matchmaking/MatchMakingView.h"

#include <stdexcept>

#include "engine/ui/Text.h"

void MatchMakingView::InitializeView(const std::any& /*context*/) {}

void MatchMakingView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("MatchMakingView::UpdateView is not implemented");
}

void MatchMakingView::UpdateStateMessage(const std::string& mainMessage) {
    if (engine::Text* text = stateMessage.Get())
        text->SetText(mainMessage);
}

engine::Task<void> MatchMakingView::ShowPlayersFound(float /*delay*/, int32_t /*opponentAvatarID*/,
                                                     std::string /*opponentNickname*/) {
    co_return;
}
