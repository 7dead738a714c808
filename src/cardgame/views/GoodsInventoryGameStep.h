#pragma once

#include <memory>
#include <optional>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameDataProvider;
class GoodsInventoryView;
class IGameDataProvider;

// The match step that puts the goods bag on the table. Its start loads the
// bag's template under the table's default canvas, fills it from the match
// record's last in-game inventory and plays its entry after the bag's delay;
// it has no gate and runs the same during a reconnect. Goods the server
// reports ("GJ") replace the bag's goods of their kinds; the booster overlay
// hides the bag while it is open; the end of the game ("G5") plays its exit.
//
// An inventory message before the bag exists is dropped: the bag starts
// from the record. A template that does not load leaves the match without a
// bag, and later messages do nothing. The step never destroys the bag, and
// a reconnect leaves it as it is. Main thread only.
class GoodsInventoryGameStep : public GameStep {
public:
    // The bag's template, set in the step's template.
    engine::AssetRef<engine::Template> _inventoryAssetRef;

    // Subscribes to the end of the game ("G5"), the in-game inventory
    // ("GJ") and the booster overlay; keeps the context only when it is the match's
    // GameDataProvider.
    void InitStep(IGameDataProvider* context) override;
    // Builds the bag (above); completes once it is built, or without a bag
    // after the Error line "Failed to load goods inventory.". Owned by the
    // component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;

    // "GJ": an inventory record with goods replaces the bag's goods of their
    // kinds; anything else, or no bag, changes nothing.
    virtual void OnInGameInventoryCommandReceived(std::shared_ptr<DTO> obj);
    // The booster overlay opened (exit) or closed (entry without its delay);
    // the same state twice acts once, the first report always.
    void OnBoosterStatusChanged(bool isOpen);
    // "G5": drops its own subscription and plays the bag's exit.
    void OnEndGameReceivedFromServer(std::shared_ptr<DTO> obj);

    // The bag, or null.
    ::GoodsInventoryView* InventoryView() const { return _inventoryView.Get(); }
    engine::GameObject* InventoryObject() const { return _inventoryViewGo.Get(); }

protected:
    // Removes every subscription; the bag stays.
    void Destroyed() override;

    GameDataProvider* _gameDataProvider = nullptr;
    // The last overlay state acted on; empty until the first report.
    std::optional<bool> _inventoryLastState;
    engine::Ref<engine::GameObject> _inventoryViewGo;
    engine::Ref<::GoodsInventoryView> _inventoryView;

private:
    engine::Task<void> StartBody();
};
