#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "cardgame/endgame/EndGameStep.h"
#include "cardgame/mock/SerializeableDictionaryPairs.h"
#include "cardgame/records/EndGameResultType.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

class EndGamePhase;
class EndGamePresenter;
struct EndGameCommandDTO;

// The Gondel match's end-game step, after the round step took "G5": it
// closes the match socket, reports the end of the match (in-app messages,
// analytics, the player's games stats), picks the phases of the client's
// result (with the level-up phase in front of the last one when "F2" says
// the player levelled up), then lets the framework show the screen and
// plays the phases one after another, one frame apart. A phase may insert
// another one mid-pass (AddPhase); the pass then restarts from the phase
// about to play. Offline (the table's mock configuration says
// UseMockSocket) nothing is asked of the in-app-message host.
//
// The result lists are the map's own vectors: finished phases leave the
// live list and the map's list together. Main thread only.
class GondelEndGameStep : public EndGameStep {
public:
    using EndGamePhaseList = std::vector<engine::Ref<EndGamePhase>>;
    using ResultsToPhases = SerializeableDictionaryPairs<EndGameResultType, EndGamePhaseList>;

    // Set in the template.
    ResultsToPhases _endGameResultsToEndGamePhases;
    engine::Ref<EndGamePhase> _levelupPopupPhase;
    engine::AssetRef<engine::Template> _betsEndGameAsset;

    // The step's start; the context is not read. Owned by the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Drops the two presenter handlers.
    void DestroyImmediate(const std::any& context) override;
    // The framework's set-up, then whether the match was a phase game for
    // the Gondel presenter.
    engine::Task<EndGamePresenter*> SetUpEndGamePresenter() override;
    engine::Task<void> PlayEndGamePhases(EndGamePresenter* presenter) override;
    // The bets screen at a bet table while bets are shown, else the regular.
    engine::AssetRef<engine::Template>& GetEndGameViewAssetReference() override;

    // Skips the phase that is playing (the live list's first); not awaited.
    void SkipRequested();
    // Inserts before index (0 <= index < count); appending is refused and
    // changes nothing, the restart flag included.
    void AddPhase(EndGamePhase* phase, int32_t index, bool shouldUpdateStepProcess);
    // In front of the last phase; without a phase, a Warn line and nothing.
    void AddLevelUpPhase(EndGamePhase* levelUpPopupPhase);
    // The result's list becomes the live list (the win variants use Win's,
    // TimedOut Lose's); a result without one leaves the live list empty.
    void GetEndGamePhases(EndGameResultType endGameResultType);
    void GoToLobbyClicked();
    void NewGameRequested();
    void CheckForBadEndGameData();
    void OnBadReconnect();

    // The selected table's bet multiplier through the framework's root; 1
    // without a root, table controller or selected table.
    static int32_t SelectedTableBetMultiplier();
    // Whether the table's mock configuration says UseMockSocket: an offline
    // match asks nothing of any host.
    static bool IsOfflineMatch();

    bool WasElementAdditionRequested() const { return _wasElementAdditionRequested; }
    const QuarloGoodsList* GoodsListFromPayout() const { return _goodsListFromPayout; }

protected:
    void Destroyed() override;

private:
    engine::Task<void> StartBody();
    engine::Task<EndGamePresenter*> SetUpEndGamePresenterBody();
    engine::Task<void> PlayEndGamePhasesBody(EndGamePresenter* presenter);
    engine::Task<void> FetchEndGameMessages(bool didPlayerLevel);
    // Keeps the map's list in step with the live one.
    void LiveListChanged();
    void RemoveFinishedPhase(EndGamePhase* phase);
    void ReleasePresenterHandlers();

    // The record's own rewarded-video payout list, without experience goods.
    QuarloGoodsList* _goodsListFromPayout = nullptr;
    std::shared_ptr<EndGameCommandDTO> _endGameRecord;
    EndGamePhaseList* _resultList = nullptr;
    bool _wasElementAdditionRequested = false;
};
