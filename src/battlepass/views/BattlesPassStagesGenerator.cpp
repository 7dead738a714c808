/*
 * Builds the list of stage rows from one template and then drives it: refreshing tiles, playing
 * the progress bars in a chain and handing out single rows. A row's index in the list is its stage
 * index, and the lookups and loops here rest on that. Init has to come first, as it fills the list
 * and stores the model; before it, the refreshes find no rows and the row lookup gives null.
 */
#include "battlepass/views/BattlesPassStagesGenerator.h"

#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> BattlesPassStagesGenerator::Init() {
    _model = &BattlePassModel::Instance();
    if (_model->Tiers.empty())
        return engine::CompletedTask();
    for (int32_t i = 0; i < _model->GetStepsAmount(); ++i) {
        engine::GameObject* made =
            _stageHolderViewComp ? _stageHolderViewComp->Instantiate(&Transform()) : nullptr;
        BattlePassStageView* row =
            made != nullptr ? made->GetComponent<BattlePassStageView>() : nullptr;
        // The same template serves each step, so building stops at the first row without its view.
        // The rows already listed keep index equal to stage, and the lookups below still work on
        // the shorter list.
        if (row == nullptr) {
            QuarloLogger::Error("Battle pass stage row template is missing its stage view");
            break;
        }
        row->Init(i);
        _stagesPassStageHoldersList.emplace_back(row);
    }
    TryUpdateCurrentAndOldStages();
    return engine::CompletedTask();
}

void BattlesPassStagesGenerator::TryUpdateCurrentAndOldStages() {
    if (_model == nullptr)
        return;
    const auto count = static_cast<int64_t>(_stagesPassStageHoldersList.size());
    // A stage outside the list leaves the remembered row as it was. With 10 rows, stage 9 picks
    // the last one and stage 10 changes nothing.
    if (_model->OldStage >= 0 && _model->OldStage < count)
        _oldBattlePassStageHolderComp =
            _stagesPassStageHoldersList[static_cast<std::size_t>(_model->OldStage)];
    if (_model->CurrentStage >= 0 && _model->CurrentStage < count)
        _currentBattlePassStageHolderComp =
            _stagesPassStageHoldersList[static_cast<std::size_t>(_model->CurrentStage)];
}

void BattlesPassStagesGenerator::Enabled() {
    if (!_shouldCallUpdateTiles)
        return;
    // Cleared before the work, so one request serves one enabling and later ones leave the tiles
    // alone until asked again.
    _shouldCallUpdateTiles = false;
    engine::Forget(TryUpdateTiles(), "BattlesPassStagesGenerator.TryUpdateTiles");
    ReinitializeTiles();
}

engine::Task<void> BattlesPassStagesGenerator::TryUpdateTiles() {
    // The lambda captures nothing and takes the object as a parameter, because parameters are
    // copied into the coroutine's frame while captures would stay in the lambda object, which can
    // be gone when the coroutine resumes.
    return Run(
        [](BattlesPassStagesGenerator* self) -> engine::Task<void> {
            auto frame = engine::NextFrame();
            co_await frame;
            for (const auto& row : self->_stagesPassStageHoldersList)
                if (row)
                    row->UpdateTilesData();
        },
        this);
}

void BattlesPassStagesGenerator::ReinitializeTiles() {
    for (std::size_t i = 0; i < _stagesPassStageHoldersList.size(); ++i)
        if (BattlePassStageView* row = _stagesPassStageHoldersList[i].Get())
            row->Init(static_cast<int32_t>(i));
    TryUpdateCurrentAndOldStages();
}

engine::Task<void> BattlesPassStagesGenerator::ShowProgressAnimation(
    float stageProgressBarFillDelay) {
    return Run(
        [](BattlesPassStagesGenerator* self, float duration) -> engine::Task<void> {
            const BattlePassModel& model = BattlePassModel::Instance();
            // Starts at the model's present old stage, not at the remembered row. With 6 rows and
            // old stage 3, rows 3, 4 and 5 play one after another, as each bar is awaited before
            // the next starts. A negative or too large old stage plays nothing.
            for (auto i = static_cast<int32_t>(model.OldStage);
                 i >= 0 && static_cast<std::size_t>(i) < self->_stagesPassStageHoldersList.size();
                 ++i) {
                BattlePassStageView* row =
                    self->_stagesPassStageHoldersList[static_cast<std::size_t>(i)].Get();
                if (row == nullptr)
                    continue;
                auto bar = row->ShowBarAnimation(duration);
                co_await bar;
            }
        },
        this, stageProgressBarFillDelay);
}

engine::Task<void> BattlesPassStagesGenerator::DoOldStageCloseAnimation() {
    if (BattlePassStageView* old = _oldBattlePassStageHolderComp.Get())
        return old->ShowExitCurrentStageAnim();
    return engine::CompletedTask();
}

BattlePassStageView* BattlesPassStagesGenerator::GetStage(int32_t stageIndex) const {
    if (stageIndex < 0 ||
        static_cast<std::size_t>(stageIndex) >= _stagesPassStageHoldersList.size())
        return nullptr;
    return _stagesPassStageHoldersList[static_cast<std::size_t>(stageIndex)].Get();
}

std::vector<engine::Ref<BattlePassTierStepView>> BattlesPassStagesGenerator::GetFirstStageElements()
    const {
    if (_stagesPassStageHoldersList.empty() || !_stagesPassStageHoldersList[0])
        return {};
    return _stagesPassStageHoldersList[0]->GetTiles();
}
