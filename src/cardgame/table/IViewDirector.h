#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
class IPlayer;
namespace engine {
class Component;
class RectTransform;
class Sprite;
}  // namespace engine

// What the rest of a match sees of the table: its anchors, its placement
// controller and the draw pile. Anchors are the table's own (null before the
// table was built).
class IViewDirector {
public:
    virtual ~IViewDirector() = default;

    // Loads the table once; a null background keeps the template's own.
    virtual engine::Task<void> InitTable(int32_t tableID,
                                         std::shared_ptr<engine::Sprite> background) = 0;
    virtual engine::Task<void> ResetTableEndRound() = 0;
    // The anchor of the client's seat, and of the index-th other seat.
    virtual engine::RectTransform* GetPlayerPosition() = 0;
    virtual engine::RectTransform* GetOtherPlayerPosition(int32_t index) = 0;
    // Animates a played object (the game's placement request) onto the
    // table for the seat; onObjectPlaced runs when it lands.
    virtual engine::Task<void> PlaceTableObject(const std::any& obj, IPlayer* player,
                                                bool newCardPlaceOnTable,
                                                std::function<void()> onObjectPlaced) = 0;
    virtual engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer* player) = 0;
    virtual void DestroyTable() = 0;
    virtual void ReconnectTable(std::shared_ptr<ReconnectCommandDTO> dto,
                                const std::vector<IPlayer*>& players) = 0;
    // The draw pile's next card, or null.
    virtual BaseCardPresenter* GetConsumableObject() = 0;
    virtual void AddConsumableObject(BaseCardPresenter* obj) = 0;
    virtual engine::RectTransform* GetConsumableObjectDeckRect() = 0;
    // The draw pile component (the game's class), or null.
    virtual engine::Component* GetConsumableDeck() = 0;
    // Null before the table was built.
    virtual ::TableObjectPlacementController* TableObjectPlacementController() = 0;
    virtual engine::RectTransform* GetTableRect() = 0;
    virtual engine::RectTransform* GetPlayerDeckPosition() = 0;
    virtual engine::RectTransform* GetBoostersRect() = 0;
    virtual engine::RectTransform* GetPhasesRect() = 0;
};
