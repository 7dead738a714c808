#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/table/IViewDirector.h"
#include "cardgame/table/TablePresenter.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Owns the table of a match: loads the table template once, places it on the
// back canvas, hands its support-text presenter to the support-text service,
// and from then on is the one way to the table's anchors and its placement
// controller. Before a table is built (or when its template could not be
// loaded or has no presenter) the anchors and the controller read null and
// the controller's operations do nothing; a later InitTable tries again.
// Main thread only.
class ViewDirector : public engine::Component, public IViewDirector {
public:
    // The table's template, set in the match template.
    engine::AssetRef<engine::Template> _tableAsset;

    // Builds the table once per match (a later call completes at once); a
    // missing template is logged at Info ("Cant load table"), a template
    // without a TablePresenter at Debug, and the director stays without a
    // table. A null background keeps the template's own.
    engine::Task<void> InitTable(int32_t tableID,
                                 std::shared_ptr<engine::Sprite> background) override;
    // The presenter's end-of-round reset, as a Core task; nothing without a
    // table.
    engine::Task<void> ResetTableEndRound() override;
    engine::RectTransform* GetPlayerPosition() override;
    engine::RectTransform* GetOtherPlayerPosition(int32_t index) override;
    // The controller's placement, as a General task
    // "_tableObjectPlacementController.PlaceObjectOnTable"; without a table
    // a Warn line and nothing placed.
    engine::Task<void> PlaceTableObject(const std::any& obj, IPlayer* player,
                                        bool newCardPlaceOnTable,
                                        std::function<void()> onObjectPlaced) override;
    engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer* player) override;
    // Destroys what lies on the table, then the table itself.
    void DestroyTable() override;
    void ReconnectTable(std::shared_ptr<ReconnectCommandDTO> dto,
                        const std::vector<IPlayer*>& players) override;
    BaseCardPresenter* GetConsumableObject() override;
    void AddConsumableObject(BaseCardPresenter* obj) override;
    engine::RectTransform* GetConsumableObjectDeckRect() override;
    // The controller's pile only when the controller says it is the game's
    // draw pile component; null otherwise.
    engine::Component* GetConsumableDeck() override;
    ::TableObjectPlacementController* TableObjectPlacementController() override;
    engine::RectTransform* GetTableRect() override;
    engine::RectTransform* GetPlayerDeckPosition() override;
    engine::RectTransform* GetBoostersRect() override;
    engine::RectTransform* GetPhasesRect() override;

    // Destroys the table presenter component (not the table object).
    virtual void DisposeTable();
    // Starts the controller's clearing of the table without awaiting it.
    virtual void DisposeObjectFromTable(IPlayer* winningPlayer, std::function<void()> callback,
                                        std::shared_ptr<DTO> endTrickDTO);
    virtual engine::RectTransform* GetGlobalTimerPosition();
    virtual engine::RectTransform* GetInventoryRect();
    virtual engine::RectTransform* GetInventoryCometStartRect();

    // The table's object and presenter; null before the table is built.
    engine::GameObject* TableObject() const { return _tablePresenterObject.Get(); }
    TablePresenter* Table() const { return _tablePresenter.Get(); }

protected:
    engine::Ref<engine::GameObject> _tablePresenterObject;
    engine::Ref<TablePresenter> _tablePresenter;

private:
    engine::Task<void> InitTableBody(int32_t tableID, std::shared_ptr<engine::Sprite> background);
    engine::Task<std::shared_ptr<engine::Template>> LoadTableTemplate();
    ::TableObjectPlacementController* Controller() const;
};
