#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/records/DTO.h"
#include "cardgame/records/InGameBoosterData.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "goods/QuarloGoodsList.h"

class HintController;
class IPlayer;
class IPlayerInGameBoosterPresenter;
struct PlayInGameBoosterCommandDTO;
struct StartTurnCommandDTO;

// The client's in-game boosters during a match: special cards the player
// throws onto the table from the booster panel while card play is open.
// "B4" announces them: the first status with a booster that is not hidden
// creates the panel (its template under the table's booster container,
// waited for up to TIMEOUT_FOR_GET_BOOSTERS_RECT seconds of game time), later
// ones update it. A click on a booster, or a purchase by direct exchange,
// sends "B5" with the booster's card; the "B5" reply (Game queue) sets the
// balances, the booster's stock, has the panel play the card and releases
// the Game queue ("PlayBoosterTask"). A refused reply (non-zero status)
// applies nothing, gives back the client's playable cards of the turn and
// the buttons, and releases the queue. "G5" removes the panel.
//
// The step has no gate: its start is the base one. The panel is reached
// through IPlayerInGameBoosterPresenter on the panel object; the game's
// panel implements it. Its subscriptions live from the first init until the
// component is destroyed. Main thread only.
class PlayerInGameBoosterGameStep : public GameStep {
public:
    static constexpr float TIMEOUT_FOR_GET_BOOSTERS_RECT = 5.0f;

    // World-scoped, class-wide. Raised with false when a "B5" reply arrives
    // while card play is closed: the play-card logic opens it again.
    static engine::Event<bool>& OnInGameBoostersPlayFromServer();
    // Raised when the client clicks a booster, before "B5" is sent.
    static engine::Event<>& OnInGameBoostersPlay();

    // The booster panel's template, set in the step's template.
    engine::AssetRef<engine::Template> _inGameBoostersViewAssetRef;

    // The first call only: keeps the record (null: an Error line and
    // nothing else), resets the booster buttons' entry tracking, subscribes
    // (SetEventListeners) and registers with the hint controller.
    void InitStep(IGameDataProvider* context) override;
    // The panel rebuilt from the record's booster data one frame later, and
    // the buttons available when the reconnect's playing seat is the
    // client's. Owned by the component.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // Each handler removed, then added; then SubscribeToLockUnlockEvents.
    virtual void SetEventListeners();
    // The play-card logic's StartPlayChosenCard locks, PlayCardAvailable
    // unlocks the buttons.
    virtual void SubscribeToLockUnlockEvents();
    // "G3": locks the buttons, whoever's turn it is.
    virtual void StartTurnCommandArrived(std::shared_ptr<DTO> dto);
    // Removes what the two operations above added.
    virtual void RemoveEventListeners();

    // SetBoosterGameStep on the record's hint controller, with the Info line
    // of the outcome.
    void RegisterWithHintController();
    // "B4" (above).
    void InGameBoosterStatusCommandArrived(std::shared_ptr<DTO> obj);
    // True when the record holds a booster that is not hidden.
    static bool ShouldCreateInGameBoosters(const DTO* statusRecord);
    // A click or a direct-exchange purchase: "B5" with the booster's card.
    void HandleInGameBoosterClicked(std::shared_ptr<InGameBoosterData> inGameBoosterData);
    // "B5" reply: PlayBoosterTask, not awaited; another record only logs.
    void HandleInGameBoosterResponse(std::shared_ptr<DTO> dto);
    // Sets the user's balances to the list's; false, with an Error line,
    // for a missing or empty list.
    bool TryUpdatePlayerBalance(const QuarloGoodsList* goodsList);
    // Goods added to the player: to the panel, and the hints restarted when
    // in-game items ("GI") came.
    void GoodsAdded(const QuarloGoodsList* goodsList);
    void LockButtonRequested();
    void UnLockButtonRequested();
    void LockUnlockButtonRequest(bool available);
    // "G5": ClearInGameBoosters.
    void EndGameCommandArrived(std::shared_ptr<DTO> obj);
    // The panel cleared and destroyed; the handlers stay subscribed.
    void ClearInGameBoosters();
    // The hint controller's booster hint: the panel's, when there is one,
    // for a non-empty id, a positive count and a live token.
    engine::Task<void> RunBoosterHintAnimation(std::string boosterID, int32_t times,
                                               ::HintController* hintController,
                                               engine::CancellationToken cancellationToken);

    IPlayerInGameBoosterPresenter* Presenter() const;
    engine::GameObject* PanelObject() const { return _inGameBoosterGo.Get(); }
    bool DidCreateBoostersMvp() const { return _didCreateBoostersMvp; }

protected:
    void Destroyed() override;

    // The creation of the panel; it may outlive the component, and then
    // destroys what it made.
    engine::Task<void> CreatePresenterAndLoadData(engine::CancellationToken ct);
    // The panel object under the booster container, or null.
    engine::Task<engine::GameObject*> InstantiateInGameBoosters(engine::CancellationToken ct);
    engine::Task<void> PlayBoosterTask(std::shared_ptr<PlayInGameBoosterCommandDTO> dto);

    IGameDataProvider* _gameDataProvider = nullptr;
    bool _didCreateBoostersMvp = false;
    IPlayerInGameBoosterPresenter* _playerInGameBoosterPresenter = nullptr;
    engine::Ref<engine::GameObject> _inGameBoosterGo;
    engine::Ref<IPlayer> _clientPlayer;

private:
    // A refused "B5": nothing applied, the turn's cards and the buttons given
    // back, the Game queue released.
    void RefusedBoosterPlay(const PlayInGameBoosterCommandDTO& dto);
    ::HintController* Hints() const;

    bool m_initialised = false;
    // False once the component is destroyed: the creation checks it after
    // each wait before it touches the step again.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    engine::CancellationTokenSource m_destroyed;
    engine::SubscriptionId m_goodsAdded;
};
