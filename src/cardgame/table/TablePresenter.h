#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/mvp/AbstractPresenter.h"
#include "cardgame/supporttexts/SupportTextPresenter.h"
#include "cardgame/table/TableModel.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "cardgame/table/TableView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

// The presenter of the table template: it holds the table's placement
// controller, its support-text presenter and the anchors where the rest of
// the table is placed, and drives the table view. The cheats button object
// is deactivated when the presenter is created. Main thread only.
class TablePresenter : public AbstractPresenter<TableModel, TableView> {
public:
    // Set in the table's template.
    engine::Ref<::TableObjectPlacementController> _TableObjectPlacementController;
    engine::Ref<::SupportTextPresenter> SupportTextPresenter;
    engine::Ref<engine::RectTransform> _boostersPosition;
    engine::Ref<engine::RectTransform> _globalTimerPosition;
    engine::Ref<engine::RectTransform> _inventoryCometStartPosition;
    engine::Ref<engine::RectTransform> _inventoryPosition;
    engine::Ref<engine::RectTransform> _phasesPosition;
    engine::Ref<engine::RectTransform> _playerDeckRect;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::GameObject> _cheatsButton;

    // The anchors; null when unset (the seats' without a view).
    engine::RectTransform* GetPlayerPosition() const;
    engine::RectTransform* GetOtherPlayerPosition(int32_t index) const;
    engine::RectTransform* GetPLayerDeckRect() const { return _playerDeckRect.Get(); }
    engine::RectTransform* GetGlobalTimerPosition() const { return _globalTimerPosition.Get(); }
    engine::RectTransform* GetBoostersPosition() const { return _boostersPosition.Get(); }
    engine::RectTransform* GetPhasesPosition() const { return _phasesPosition.Get(); }
    engine::RectTransform* GetInventoryPosition() const { return _inventoryPosition.Get(); }
    engine::RectTransform* GetInventoryCometStartPosition() const {
        return _inventoryCometStartPosition.Get();
    }
    engine::RectTransform* TableRect() const { return _rectTransform.Get(); }
    ::TableObjectPlacementController* TableObjectPlacementController() const {
        return _TableObjectPlacementController.Get();
    }

    // The view shows the image; null keeps the current one.
    void SetBackgroundImage(std::shared_ptr<const engine::Sprite> backgroundImage);
    void SetTableID(int32_t tableId);
    // Destroys what lies on the table, then awaits the view's end-of-round
    // reset (a General task "View.ResetViewEndRound()").
    virtual engine::Task<void> ResetTableEndRound();

protected:
    void Created() override;
    void InitModel() override;
    // Not supported: throws std::logic_error.
    void UpdateViewOnModelChanged() override;
};
