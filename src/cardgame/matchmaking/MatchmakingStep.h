#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cardgame/records/DTO.h"
#include "cardgame/records/IllegalStatusData.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class IGameDataProvider;
class IMatchMakingPresenter;
class QuarloPlatformUserModel;
struct LobbyTableModel;

// The first step of a match: shows the matchmaking screen, sends the
// find-game request "L1" [user id, login token, table id, booster ids] and
// waits at its gate until the game starts (the game's step opens it), the
// player cancels, a reconnect arrives, or 20 s of frame time pass, which
// calls ReturnToLobby. It answers "L1": a found game lets the Game queue run
// on; "already in a game" (status 5) raises ReconnectRequested instead.
//
// The game's step calls the base StartStep, then SendFindGameCommand once
// its socket is connected (or the screen's presenter calls it through
// OnAwaitCancellationPhaseEnded). Its waits belong to the component. Main
// thread only.
class MatchmakingStep : public GameStep {
public:
    static constexpr float SECONDS_BEFORE_GOING_TO_LOBBY = 20;

    // World-scoped, class-wide: "L1" said the player is already in the game
    // the record names.
    static engine::Event<IllegalStatusData>& ReconnectRequested();

    // The pre-game boosters the next "L1" carries: takes the selected ids
    // and resets the selection. Set by the game's root; asked anew at each
    // "L1"; unset, the request carries none. World-scoped.
    using PreGameBoostersHook = std::function<std::vector<int32_t>()>;
    static PreGameBoostersHook& SelectedPreGameBoosters();

    // The matchmaking screen's template, set in the step's template.
    engine::AssetRef<engine::Template> _matchmakingState;

    // Unsubscribes first, keeps the match record, subscribes to "L1" and to
    // the presenter's cancel.
    void InitStep(IGameDataProvider* context) override;
    // Closes the gate, shows the screen, connects the presenter's
    // cancellation phase to SendFindGameCommand and awaits its
    // MatchMakingInit; it does not wait at the gate.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Opens the gate and clears the screen; completes at once.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // Sends "L1" and waits at the gate for at most 20 s of frame time;
    // without a selected table or a signed-in user it sends nothing, logs an
    // Error line and returns to the lobby.
    engine::Task<void> SendFindGameCommand();
    void OnGameFound(std::shared_ptr<DTO> dto);
    void OnCancelMatchMaking();

    virtual bool GetRelease() const { return Release; }
    IGameDataProvider* DataProvider() const { return _dataProvider; }
    engine::GameObject* MatchmakingMVPGO() const { return _matchmakingMVPGO.Get(); }
    IMatchMakingPresenter* MatchMakingPresenter() const { return _matchMakingPresenter; }

protected:
    bool IsConditionMet() const override { return GetRelease(); }
    // Destroys the screen when there is one and opens the gate.
    virtual void ClearKeyedAsset();
    // (the selected lobby table, the signed-in user) of the persistent root;
    // either may be null.
    virtual std::pair<std::shared_ptr<LobbyTableModel>, QuarloPlatformUserModel*>
    GetPlayerAndTableData();
    // Finds the presenter among the screen's components.
    virtual void GetDataFromMMGameItem();
    // Does nothing in the framework; the game's step leaves the match.
    virtual void ReturnToLobby();
    virtual void UnsubscribeEvents();
    virtual void SetRelease(bool value) { Release = value; }

    void Destroyed() override;

    IGameDataProvider* _dataProvider = nullptr;
    engine::Ref<engine::GameObject> _matchmakingMVPGO;
    IMatchMakingPresenter* _matchMakingPresenter = nullptr;

private:
    engine::Task<void> StartBody(IGameDataProvider* context);
    engine::Task<void> SendFindGameBody();
    engine::Task<engine::GameObject*> InstantiateMatchmakingMVP();
    // The presenter's component, to tell whether it is still alive.
    engine::Ref<engine::Component> m_presenterComponent;
};
