#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/players/PlayerBidModel.h"
#include "cardgame/players/PlayerBidView.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class IPlayer;

// Drives the client's bid picker: sets it up for the bidding seat and,
// once the player confirmed a value, lets the view finish (PostBidViewUpdate)
// and raises OnBidSelected with the value and the seat, once per confirm.
class PlayerBidPresenter : public AbstractPresenter<PlayerBidModel, PlayerBidView> {
public:
    engine::Event<int32_t, IPlayer*> OnBidSelected;

    void SetupBidView(IPlayer* player, std::shared_ptr<StartTurnCommandDTO> turnDto,
                      std::shared_ptr<StartRoundCommandDTO> roundDto, int32_t bidTime,
                      int32_t remainingTime, std::optional<int32_t> blockedBid);
    // Fire and forget: the view's OnBidPressed handler.
    void OnBid(int32_t bid);

protected:
    void InitModel() override { Model = std::make_shared<PlayerBidModel>(); }
    void UpdateViewOnModelChanged() override {}
    void Destroyed() override;

private:
    engine::Task<void> OnBidBody(int32_t bid);
};
