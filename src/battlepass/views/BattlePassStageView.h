#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine
class BattlePassModel;
class BattlePassStepProgressBarView;
class BattlePassTierStepView;

// One row of the pass popup's stage list: a tile per tier (index 0 free,
// 1 premium) showing the row's step of that tier, a bar segment with the
// stage number, and the stage lines that mark the player's stage. Rows up to
// the old stage (the one shown at the last visit) show their looks at once;
// the others wait for the list's bar chain. Its waits belong to the row.
// Main thread only.
class BattlePassStageView : public engine::Component {
public:
    // Template fields. The clips are named in the row's animator controller:
    // their lengths are the waits after the show and the removal.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<BattlePassStepProgressBarView> _progressBarView;
    std::string _removeStageLines;
    std::shared_ptr<engine::AudioClip> _removeStageLinesAudioClip;
    std::string _showStageLines;
    std::string _showStageLinesClip;
    std::shared_ptr<engine::AudioClip> _showStageLinesEntryAudioClip;
    std::string _showStageLinesExitClip;
    std::string _showStageLinesImmediate;
    std::vector<engine::Ref<BattlePassTierStepView>> _tiles;

    // Sets the row up as stage stepId (from 0): its tiles and its segment.
    void Init(int32_t stepId);
    // Sets the tiles up again from the model.
    void UpdateTilesData();
    std::vector<engine::Ref<BattlePassTierStepView>> GetTiles() const { return _tiles; }
    // Fills the segment over the given seconds, then reveals every tile's
    // status look.
    engine::Task<void> ShowBarAnimation(float stageProgressBarFillDelay);
    engine::Task<void> ShowCurrentStageAnim(bool immediate);
    engine::Task<void> ShowExitCurrentStageAnim();
    // 1 when the row is below the current stage, else 0.
    float CalculateFillAmount() const;
    int32_t StepId() const { return _stepId; }

private:
    void InitTiles();
    engine::Task<void> WaitClip(std::string clip);
    float ClipLength(const std::string& clip) const;
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

    BattlePassModel* _model = nullptr;
    int32_t _stepId = 0;
};
