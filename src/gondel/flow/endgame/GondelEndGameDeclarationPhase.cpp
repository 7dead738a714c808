/*
 * Supplies the Gondel parts of the result declaration. The base phase's StartBody calls the
 * overrides here: first the level-up questions, which decide about the buttons, then
 * StartDeclarationPhase, which gives the presenter its data before the base declaration shows it.
 */
#include "gondel/flow/endgame/GondelEndGameDeclarationPhase.h"

#include <algorithm>
#include <memory>

#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/endgame/GondelEndGameRecords.h"
#include "gondel/flow/endgame/GondelEndGameStep.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"

engine::Task<void> GondelEndGameDeclarationPhase::SkipPhase(std::any /*context*/) {
    // The skip is only passed on to the presenter; a declaration task already running is not ended
    // here.
    if (EndGamePresenter* presenter = _endGamePresenter.Get())
        presenter->SkipRequested();
    co_return;
}

bool GondelEndGameDeclarationPhase::DidUserLeveledUp() {
    return GondelEndGameRecords::DidLevelUp(_gameDataProvider);
}

bool GondelEndGameDeclarationPhase::LevelUpPhaseStillToCome() {
    auto* step = GameObject().GetComponentInParent<GondelEndGameStep>();
    EndGamePhase* levelUp = step != nullptr ? step->_levelupPopupPhase.Get() : nullptr;
    if (levelUp == nullptr)
        return false;
    // The search starts at this phase's own place in the live list. With [declaration, level-up]
    // it finds the level-up phase and returns true; with [level-up, declaration] that phase is
    // already behind and the answer is false. If this phase is not in the list, the second search
    // covers an empty range and also gives false.
    const auto& live = step->EndGamePhases();
    const auto self = std::find_if(live.begin(), live.end(),
                                   [this](const auto& phase) { return phase.Get() == this; });
    return std::find_if(self, live.end(), [levelUp](const auto& phase) {
               return phase.Get() == levelUp;
           }) != live.end();
}

engine::Task<void> GondelEndGameDeclarationPhase::StartDeclarationPhase() {
    return Run(&GondelEndGameDeclarationPhase::DeclarationBody, this);
}

engine::Task<void> GondelEndGameDeclarationPhase::DeclarationBody() {
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    // Any other kind of presenter ends the phase here, before the base declaration as well.
    if (presenter == nullptr)
        co_return;
    if (_gameDataProvider != nullptr) {
        std::shared_ptr<EndGameCommandDTO> record = _gameDataProvider->EndGameData();
        const QuarloGoodsList* goodsList =
            record ? &record->PayoutDataFromServer().GoodsList : nullptr;
        // Stays empty unless the player won; the presenter still receives a valid pointer to the
        // empty list.
        QuarloGoodsList goodsListForRv;
        if (record && EndGameResultTypeProvider::DidPlayerWin(record->PlayerEndGameResultType))
            goodsListForRv = GetAccumulatedGoodsList(true);
        const QuarloGoodsList goodsPreMultiplication = GetAccumulatedGoodsList(false);
        // The last two pointers refer to locals of this block, so they must not be used after it
        // ends.
        presenter->SetDeclarationData(goodsList,
                                      GondelEndGameRecords::LevelAfterMatch(_gameDataProvider),
                                      &goodsListForRv, &goodsPreMultiplication);
    }
    // The qualified name calls the base version directly; a plain call would dispatch back to this
    // override and recurse.
    co_await TaskUtils::DoTask(EndGameDeclarationPhase::StartDeclarationPhase(),
                               "base.SetDeclarationPhaseData(endGameResultType)",
                               TaskType::General);
}

QuarloGoodsList GondelEndGameDeclarationPhase::GetAccumulatedGoodsList(bool postMultiplication) {
    return GondelEndGameRecords::AccumulatedGoods(_gameDataProvider, postMultiplication,
                                                  GetMultiplicationIndex(postMultiplication));
}

int32_t GondelEndGameDeclarationPhase::GetMultiplicationIndex(bool postMultiplication) {
    // With a selected table multiplier of 3, true gives 3 and false gives 1.
    return postMultiplication ? GondelEndGameStep::SelectedTableBetMultiplier() : 1;
}
