/*
 * Sets up one stage row from the model and runs its animations as tasks. Init stores the step and
 * the model, which the tiles and the fill amount depend on, so it has to come first.
 * ShowBarAnimation moves the segment before the tiles show their looks; the stage line methods set
 * a trigger and return a wait as long as a named clip.
 */
#include "battlepass/views/BattlePassStageView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassStepProgressBarView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/QuarloLogger.h"

void BattlePassStageView::Init(int32_t stepId) {
    _stepId = stepId;
    _model = &BattlePassModel::Instance();
    InitTiles();
    if (!_progressBarView)
        return;
    // Steps count from 0 and the number shown from 1, so step 4 reads 5. InitStep has to precede
    // ShowBarFill, which moves the fill to the end value that InitStep stores.
    engine::Forget(_progressBarView->InitStep(stepId + 1, CalculateFillAmount()),
                   "BattlePassStepProgressBarView.InitStep");
    // Strictly below, whereas InitTiles includes the old stage itself: with OldStage 3, rows 0 to
    // 2 set their bar here, but rows 0 to 3 show their tile looks at once.
    if (stepId < _model->OldStage)
        engine::Forget(_progressBarView->ShowBarFill(false, 0),
                       "BattlePassStepProgressBarView.ShowBarFill");
}

void BattlePassStageView::UpdateTilesData() {
    InitTiles();
}

void BattlePassStageView::InitTiles() {
    for (std::size_t t = 0; t < _tiles.size(); ++t) {
        BattlePassTierStepView* tile = _tiles[t].Get();
        // Tiles and tiers pair up by index: with three tiles and two tiers the third tile is
        // skipped. Before Init there is no model and every tile is skipped.
        if (tile == nullptr || _model == nullptr || _model->Tiers.size() < t + 1)
            continue;
        const BattlePassTierModel& tier = _model->Tiers[t];
        // A tier shorter than the first has no step for this row: the tile
        // keeps its look rather than reading past the tier's steps.
        if (_stepId < 0 || static_cast<std::size_t>(_stepId) >= tier.Steps.size()) {
            QuarloLogger::Warn("Battle pass tier " + std::to_string(tier.Order) + " has no step " +
                               std::to_string(_stepId));
            continue;
        }
        const BattlePassStepModel& step = tier.Steps[static_cast<std::size_t>(_stepId)];
        tile->Init(ParseBattlePassTileStatus(step.Status), step.QuarloGoodsList, step.ID,
                   tier.Order, _model->OldStage >= _stepId);
    }
}

float BattlePassStageView::CalculateFillAmount() const {
    // With CurrentStage 5, step 4 gives 1 and step 5 gives 0.
    return _model != nullptr && _stepId < _model->CurrentStage ? 1.0f : 0.0f;
}

engine::Task<void> BattlePassStageView::ShowBarAnimation(float stageProgressBarFillDelay) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, while captures stay in the lambda object, which is gone after
    // this statement.
    return Run(
        [](BattlePassStageView* self, float duration) -> engine::Task<void> {
            if (self->_progressBarView) {
                auto fill = self->_progressBarView->ShowBarFill(true, duration);
                co_await fill;
            }
            for (const auto& tile : self->_tiles)
                if (tile)
                    tile->TriggerAnimatorStateFromStatus();
        },
        this, stageProgressBarFillDelay);
}

engine::Task<void> BattlePassStageView::ShowCurrentStageAnim(bool immediate) {
    if (!_animator)
        return engine::CompletedTask();
    if (immediate) {
        _animator->SetTrigger(_showStageLinesImmediate);
        return engine::CompletedTask();
    }
    _animator->SetTrigger(_showStageLines);
    PlayClip(_showStageLinesEntryAudioClip);
    return WaitClip(_showStageLinesClip);
}

engine::Task<void> BattlePassStageView::ShowExitCurrentStageAnim() {
    if (!_animator)
        return engine::CompletedTask();
    _animator->SetTrigger(_removeStageLines);
    PlayClip(_removeStageLinesAudioClip);
    return WaitClip(_showStageLinesExitClip);
}

engine::Task<void> BattlePassStageView::WaitClip(std::string clip) {
    // The length is looked up before the task starts, so the wait itself needs only a number and
    // no access to the row.
    return Run(
        [](float seconds) -> engine::Task<void> {
            auto wait = engine::Delay(engine::Seconds(seconds));
            co_await wait;
        },
        ClipLength(clip));
}

float BattlePassStageView::ClipLength(const std::string& clip) const {
    if (!_animator || !_animator->Controller())
        return 0;
    for (const engine::AnimationClip& authored : _animator->Controller()->clips)
        if (authored.name == clip)
            return authored.length;
    // A name the controller does not have gives a wait of zero seconds rather than an error.
    return 0;
}

void BattlePassStageView::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayClip(clip, false);
}
