#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Template;
}
class BattlePassModel;
class BattlePassStageView;
class BattlePassTierStepView;

// The pass popup's stage list: one row per step of the first tier, copied
// from the row template under this object, in stage order and never pooled.
// Remembers the rows of the model's current and old stages when built or
// re-initialised (not following later model changes), plays the bar chain
// from the old stage to the last row, and, when asked before an enabling,
// sets the rows up again at once and once more a frame later. Main thread
// only.
class BattlesPassStagesGenerator : public engine::Component, public IInitOnRequest {
public:
    // Template field: the row template (its root carries the row's
    // BattlePassStageView), instantiated once per stage.
    std::shared_ptr<engine::Template> _stageHolderViewComp;

    // Builds the rows (a second call appends a second set); completes at
    // once.
    engine::Task<void> Init() override;
    // Row by row from the old stage to the last, each over the given seconds.
    engine::Task<void> ShowProgressAnimation(float stageProgressBarFillDelay);
    // The old stage row's removal animation.
    engine::Task<void> DoOldStageCloseAnimation();
    void ReinitializeTiles();
    // After one frame, sets every row's tiles up again.
    engine::Task<void> TryUpdateTiles();
    void TryUpdateCurrentAndOldStages();
    void UpdateTilesInNextOnEnable() { _shouldCallUpdateTiles = true; }

    const std::vector<engine::Ref<BattlePassStageView>>& GetStagesHolder() const {
        return _stagesPassStageHoldersList;
    }
    BattlePassStageView* GetCurrentStage() const { return _currentBattlePassStageHolderComp.Get(); }
    BattlePassStageView* GetOldStage() const { return _oldBattlePassStageHolderComp.Get(); }
    // The row, or null when stageIndex is not a row's.
    BattlePassStageView* GetStage(int32_t stageIndex) const;
    // A copy of the first row's tiles (none without rows).
    std::vector<engine::Ref<BattlePassTierStepView>> GetFirstStageElements() const;

protected:
    void Enabled() override;

private:
    std::vector<engine::Ref<BattlePassStageView>> _stagesPassStageHoldersList;
    engine::Ref<BattlePassStageView> _currentBattlePassStageHolderComp;
    engine::Ref<BattlePassStageView> _oldBattlePassStageHolderComp;
    BattlePassModel* _model = nullptr;
    bool _shouldCallUpdateTiles = false;
};
