/*
 * Gives the seat a PlayerModel and logs an Error line for each view refresh; Start runs the base
 * start first, then one refresh of its own.
 */
#include "cardgame/players/GAMEPlayerPresenter.h"

#include <memory>

#include "cardgame/messages/DebugLogUtils.h"

void GAMEPlayerPresenter::Start() {
    AbstractPresenter::Start();
    UpdateViewOnModelChanged();
}

void GAMEPlayerPresenter::InitModel() {
    Model = std::make_shared<PlayerModel>();
}

void GAMEPlayerPresenter::UpdateViewOnModelChanged() {
    DebugLogUtils::Log("Not implemented", LoggingLevel::Error);
}
