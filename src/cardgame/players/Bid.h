#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/records/DTO.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;
class IPlayer;
class PlayerBidPresenter;

// A bidding stage for card games in which each player bids before play:
// a round or turn awaits StartBid, which shows the client's bid picker (or,
// while the opponent bids, a countdown), sends the client's bid as "T1"
// [{value}] and ends at its gate when the server's bid answer arrives
// (BidCommand's OnBidCommandReceivedFromServer) or DestroyBid is called.
// The value a bid answer blocks is handed to the next picker and cleared
// when the client sends a bid.
//
// Nothing in this game starts a bid. Main thread only.
class Bid : public engine::Component {
public:
    // The client's picker and the opponent's countdown, set in the template.
    engine::AssetRef<engine::Template> _playerBidAsset;
    engine::AssetRef<engine::Template> _opponentBidAsset;
    // The gate: false while a bid runs.
    bool Release = false;

    // Completes when the gate opens (a Core wait "Await Gate Bid").
    virtual engine::Task<void> StartBid(IPlayer* player, IGameDataProvider* gameDataProvider,
                                        std::shared_ptr<StartTurnCommandDTO> turnDto,
                                        int32_t bidTime, int32_t remainingTime);
    // The picker's choice: unsubscribes from the picker, then SendBid.
    virtual void BidSelected(int32_t value, IPlayer* player);
    // Sends "T1" and clears the blocked value.
    virtual void SendBid(int32_t value, IPlayer* player);
    // Stops following the answer, removes the shown object, opens the gate.
    virtual void DestroyBid();
    virtual bool IsConditionMet() const { return Release; }
    // The bidding player's animations; nothing here.
    virtual void CallPlayersActiveAnimations(IPlayer* player);
    // The bid answer: keeps its blocked value (none for -1), DestroyBid, and
    // releases the Game queue ("OnBidEnd").
    virtual void OnBidEnd(std::shared_ptr<DTO> dto);

    void SetBlockedBid(std::optional<int32_t> blockedBid) { _blockedBid = blockedBid; }
    std::optional<int32_t> BlockedBid() const { return _blockedBid; }
    // The picker or countdown shown now, or null.
    engine::GameObject* CurrentBidGameItem() const { return _currentBidGameItem.Get(); }

protected:
    void Destroyed() override;

private:
    engine::Task<void> HandleClientBid(IPlayer* player,
                                       std::shared_ptr<StartTurnCommandDTO> turnDto,
                                       std::shared_ptr<StartRoundCommandDTO> roundDto,
                                       int32_t bidTime, int32_t remainingTime);
    engine::Task<void> HandleOpponentBid(int32_t bidTime, int32_t remainingTime);
    engine::Task<engine::GameObject*> GetBidObject(engine::AssetRef<engine::Template> asset);
    void DestroyCurrentObject();

    IGameDataProvider* _gameDataProvider = nullptr;
    std::optional<int32_t> _blockedBid;
    engine::Ref<engine::GameObject> _currentBidGameItem;
    engine::Ref<PlayerBidPresenter> _playerBidPresenter;
};
