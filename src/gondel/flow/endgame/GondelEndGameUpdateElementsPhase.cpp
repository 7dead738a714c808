/*
 * StartPhase runs the leaderboard update and then the trail update on the end-game presenter, with
 * a frame between them, and stops early once the phase has timed out. Both updates read the
 * match's end-game record for themselves when they begin. After the trail is shown, the gained
 * experience is settled between the user model and the record, which ends up holding only what the
 * current level could not take.
 */
#include "gondel/flow/endgame/GondelEndGameUpdateElementsPhase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

engine::Task<void> GondelEndGameUpdateElementsPhase::SkipPhase(std::any /*context*/) {
    if (EndGamePresenter* presenter = _endGamePresenter.Get())
        presenter->SkipRequested();
    co_return;
}

engine::Task<void> GondelEndGameUpdateElementsPhase::StartPhase(std::any context) {
    return Run(&GondelEndGameUpdateElementsPhase::StartBody, this, std::move(context));
}

engine::Task<void> GondelEndGameUpdateElementsPhase::StartBody(std::any context) {
    // The base only keeps the presenter and is done at once.
    engine::Forget(EndGamePhase::StartPhase(std::move(context)), "EndGamePhase.StartPhase");
    if (_isTimeout)
        co_return;
    auto* presenter = dynamic_cast<GondelEndGamePresenter*>(_endGamePresenter.Get());
    // The helpers below use the presenter without a null check, so this is where a missing one, or
    // one of another type, ends the phase.
    if (presenter == nullptr || _gameDataProvider == nullptr || !_gameDataProvider->EndGameData())
        co_return;
    co_await TaskUtils::DoTask(TryUpdateLeaderBoard(presenter),
                               "TryUpdateLeaderBoard(gondelPlayerPresenter)", TaskType::General);
    co_await engine::NextFrame();
    // The time-out flag can be raised while the leaderboard is awaited, so it is tested again
    // here. Stopping now leaves out the trail and, with it, the carrying of the experience.
    if (_isTimeout)
        co_return;
    co_await TaskUtils::DoTask(TryUpdateAntTrail(presenter),
                               "TryUpdateAntTrail(gondelPlayerPresenter)", TaskType::General);
    co_await engine::NextFrame();
}

engine::Task<void> GondelEndGameUpdateElementsPhase::TryUpdateLeaderBoard(
    GondelEndGamePresenter* presenter) {
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    const bool didReceiveCoins = record && record->SpecificPhasePayoutData.Coins > 0;
    return TaskUtils::DoTask(presenter->ShowLeaderBoard(didReceiveCoins),
                             "gondelPlayerPresenter.ShowLeaderBoard()", TaskType::General);
}

engine::Task<void> GondelEndGameUpdateElementsPhase::TryUpdateAntTrail(
    GondelEndGamePresenter* presenter) {
    return Run(&GondelEndGameUpdateElementsPhase::TrailBody, this, presenter);
}

engine::Task<void> GondelEndGameUpdateElementsPhase::TrailBody(GondelEndGamePresenter* presenter) {
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    // Without a record -1 goes to the trail, which, like a payout of 0, counts as nothing gained;
    // 1 is the smallest amount that clears avoidUpdatingSteps.
    const int32_t expObtained = record ? record->SpecificPhasePayoutData.Exp : -1;
    const bool avoidUpdatingSteps = expObtained < 1;
    co_await TaskUtils::DoTask(presenter->ShowTrail(expObtained, avoidUpdatingSteps),
                               "gondelPlayerPresenter.ShowTrail(expObtained)", TaskType::General);
    if (!avoidUpdatingSteps)
        CarryExperience(expObtained);
}

void GondelEndGameUpdateElementsPhase::CarryExperience(int32_t expObtained) {
    std::shared_ptr<EndGameCommandDTO> record =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    QuarloPlatformUserModel* user = QO::M().User();
    if (!record || user == nullptr)
        return;
    const int64_t xpInLevel = user->GetXPInLevel();
    // With 80 of 100 in the level, a gain of 10 gives -10, so the user goes to 90 and the payout
    // to 0. A gain of 30 gives 10, which goes to the payout, and the user's experience is not
    // written here.
    int64_t leftover = int64_t{expObtained} + xpInLevel - user->GetLevelTotalXP();
    if (leftover < 0) {
        // The level is not completed: all of it stays in this level.
        user->SetXPInLevel(xpInLevel + expObtained, true);
        leftover = 0;
    }
    // From here on readers of Exp get the leftover and no longer the match's full gain, so the
    // trail must have taken its amount before this.
    record->SpecificPhasePayoutData.Exp =
        static_cast<int32_t>(std::min<int64_t>(leftover, std::numeric_limits<int32_t>::max()));
}
