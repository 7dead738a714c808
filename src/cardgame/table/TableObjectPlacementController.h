#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
class IPlayer;
namespace engine {
class RectTransform;
}

// The component that animates played objects onto the table and keeps the
// draw pile; the game derives its table's controller from it and sets it on
// the table template, where the table presenter holds it. The view director
// hands it out and forwards to it. Main thread only.
class TableObjectPlacementController : public engine::Component {
public:
    // A card placed on the table (its presenter, whether the client played
    // it). World-scoped, class-wide; the game's awards listen.
    static engine::Event<BaseCardPresenter*, bool>& OnTableObjectPlacement();
    // Raises OnTableObjectPlacement (nothing happens without subscribers).
    void InvokeOnTableObjectPlacement(BaseCardPresenter* cardPresenter, bool isClient);

    // Puts a played object of player on the table (obj is the game's
    // placement request: a card presenter or a card with its throw
    // description); onObjectPlaced runs once it lies there.
    virtual engine::Task<void> PlaceObjectOnTable(const std::any& obj, IPlayer* player,
                                                  bool newCardPlaceOnTable,
                                                  std::function<void()> onObjectPlaced) = 0;
    // Where player's played objects go.
    virtual engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer* player) = 0;
    virtual void AddConsumableObject(BaseCardPresenter* obj) = 0;
    // The draw pile's next object, or null.
    virtual BaseCardPresenter* GetConsumableObject() = 0;
    virtual engine::RectTransform* GetConsumableObjectDeckPosition() = 0;
    // Clears the table toward the winning seat, then calls callback; dto is
    // the round's record.
    virtual engine::Task<void> DisposeObjectsFromTable(IPlayer* winnerPosition,
                                                       std::function<void()> callback,
                                                       std::shared_ptr<DTO> dto) = 0;
    virtual void DestroyTableObjects() = 0;
    // Rebuilds the table from a reconnect record.
    virtual void Reconnect(std::shared_ptr<ReconnectCommandDTO> dto,
                           const std::vector<IPlayer*>& players) = 0;
    // The draw pile object, or null.
    virtual engine::Component* GetConsumableDeck() = 0;
    // Whether GetConsumableDeck's object is the game's draw pile component,
    // which the framework cannot name; false here, so the view director
    // hands out no pile unless the game's controller says so.
    virtual bool IsConsumeCardDeck() const { return false; }
};
